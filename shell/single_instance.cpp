// shell/single_instance.cpp -- the lock file beside the preferences that says
// a game runs on them, and the local socket a second start uses to wake it.
//
// The lock, not the socket, decides: a crashed game leaves its files behind,
// but the system drops a flock() with the process that held it, so the next
// start takes the lock over and then replaces the old socket. The lock is
// keyed on the file the preferences resolve to, so no spelling of the path
// (a linked folder, a trailing slash, another user name in the environment)
// makes a second game on the same file. Nothing goes in a shared temporary
// folder, where another user could plant or hold the name first.
#include "shell/single_instance.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLocalSocket>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kWriteTimeoutMs = 1000;
// Each round loses only to a holder that removed the file between our open
// and our lock; a few rounds settle any honest race.
constexpr int kLockRounds = 8;
const char kRaiseMessage[] = "raise\n";
const char kLockSuffix[] = ".lock";
const char kRuntimeFolderName[] = "ferrowick-runtime";

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return path.substr(0, slash == 0 ? 1 : slash);
}

std::string lastPart(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string resolved(const std::string& path) {
    std::string out;
    if (char* real = realpath(path.c_str(), nullptr)) {
        out = real;
        std::free(real);
    }
    return out;
}

// The preferences file as the writer reaches it: through links to the file
// named, in a folder spelt once.
std::string resolvedPreferences(const std::string& file) {
    std::string trimmed = file;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    if (std::string whole = resolved(trimmed); !whole.empty()) return whole;
    const std::string folder = resolved(folderOf(trimmed));
    if (folder.empty()) return trimmed;
    return (folder == "/" ? std::string() : folder) + "/" + lastPart(trimmed);
}

// A folder only this user can enter.
bool isPrivateFolder(const std::string& folder) {
    struct stat info;
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & 077) == 0;
}

}  // namespace

SingleInstance::SingleInstance(const std::string& preferencesFile, QObject* parent)
    : QObject(parent), preferencesFile_(preferencesFile) {}

SingleInstance::~SingleInstance() { release(); }

std::string SingleInstance::lockPathFor(const std::string& preferencesFile) {
    return resolvedPreferences(preferencesFile) + kLockSuffix;
}

std::string SingleInstance::runtimeFolderFor(const std::string& preferencesFile) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/' && isPrivateFolder(runtime)) return runtime;
    return folderOf(resolvedPreferences(preferencesFile)) + "/" + kRuntimeFolderName;
}

std::string SingleInstance::socketPathFor(const std::string& preferencesFile) {
    const QByteArray key = QByteArray::fromStdString(resolvedPreferences(preferencesFile));
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(20);
    return runtimeFolderFor(preferencesFile) + "/ferrowick-" + hash.toStdString();
}

InstanceCheck SingleInstance::check() {
    if (decided_) return answer_;
    decided_ = true;
    answer_ = takeLock();
    if (answer_ == InstanceCheck::First) {
        listen();
    } else if (answer_ == InstanceCheck::AnotherRuns) {
        QLocalSocket socket;
        socket.connectToServer(QFile::decodeName(QByteArray::fromStdString(socketPathFor(preferencesFile_))));
        if (socket.waitForConnected(kConnectTimeoutMs)) {
            socket.write(kRaiseMessage);
            socket.waitForBytesWritten(kWriteTimeoutMs);
            socket.disconnectFromServer();
        }
    }
    return answer_;
}

InstanceCheck SingleInstance::refuse(const std::string& path, const std::string& reason) {
    refusal_ = "ferrowick: the lock " + path + " cannot be taken (" + reason + "); the game does not start";
    return InstanceCheck::Refused;
}

InstanceCheck SingleInstance::takeLock() {
    const std::string path = lockPathFor(preferencesFile_);
    for (int round = 0; round < kLockRounds; ++round) {
        // Never through a link, so a planted one cannot make us create a file
        // where it points.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) return refuse(path, errno == ELOOP ? "it is a symbolic link" : std::strerror(errno));
        struct stat held {};
        if (fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || held.st_uid != geteuid()) {
            const bool regular = S_ISREG(held.st_mode);
            ::close(fd);
            return refuse(path, regular ? "it belongs to another user" : "it is not a regular file");
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) return InstanceCheck::AnotherRuns;
            return refuse(path, std::strerror(error));
        }
        // The holder before us removes its file as it ends; a lock on the
        // file it removed guards nothing, so the name must still be ours.
        struct stat named;
        if (lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
            lockFd_ = fd;
            lockPath_ = path;
            return InstanceCheck::First;
        }
        ::close(fd);
    }
    return refuse(path, "another start keeps replacing it");
}

void SingleInstance::listen() {
    const std::string folder = runtimeFolderFor(preferencesFile_);
    const std::string socketPath = socketPathFor(preferencesFile_);
    if (!isPrivateFolder(folder)) {
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            std::fprintf(stderr,
                         "ferrowick: the folder %s could not be made (%s); a later start cannot raise this window\n",
                         folder.c_str(), std::strerror(errno));
            return;
        }
        if (!isPrivateFolder(folder)) {
            std::fprintf(stderr,
                         "ferrowick: %s is not a private folder of this user; a later start cannot raise this window\n",
                         folder.c_str());
            return;
        }
    }
    sockaddr_un address;
    if (socketPath.size() >= sizeof address.sun_path) {
        std::fprintf(stderr, "ferrowick: the socket name %s is too long; a later start cannot raise this window\n",
                     socketPath.c_str());
        return;
    }
    const QString name = QFile::decodeName(QByteArray::fromStdString(socketPath));
    // We hold the lock: whatever is there was left by a crashed game.
    QLocalServer::removeServer(name);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    if (!server_->listen(name)) {
        std::fprintf(stderr,
                     "ferrowick: the socket %s could not be made (%s); a later start cannot raise this window\n",
                     socketPath.c_str(), server_->errorString().toLocal8Bit().constData());
        server_.reset();
    }
}

void SingleInstance::release() {
    // The server removes its socket file as it closes.
    if (server_) {
        server_->close();
        server_.reset();
    }
    if (lockFd_ >= 0) {
        // Removed while still locked: a start waiting on this file then sees
        // that its name has gone and makes a new one.
        ::unlink(lockPath_.c_str());
        ::close(lockFd_);
        lockFd_ = -1;
    }
}

void SingleInstance::acceptConnections() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // Any message from a later start means "show yourself"; the socket
        // goes when its sender hangs up.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            socket->readAll();
            emit raiseRequested();
        });
        if (socket->bytesAvailable() > 0) {
            socket->readAll();
            emit raiseRequested();
        }
    }
}
