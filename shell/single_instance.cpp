// shell/single_instance.cpp -- the lock file that says an instance runs and
// the local socket a second start uses to wake it.
//
// The lock, not the socket, decides: a crashed game leaves its socket file
// behind, but the system drops a flock() with the process that held it, so
// the next start takes the lock and then removes the old socket.
#include "shell/single_instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>

#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kWriteTimeoutMs = 1000;
const char kRaiseMessage[] = "raise\n";

}  // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent), key_(key) {}

SingleInstance::~SingleInstance() {
    if (server_) server_->close();
    if (lockFd_ >= 0) ::close(lockFd_);
}

QString SingleInstance::defaultKey() {
    QString user = QString::fromLocal8Bit(qgetenv("USER"));
    if (user.isEmpty()) user = QString::number(static_cast<qulonglong>(getuid()));
    // One game per user and preferences folder: two games would overwrite
    // each other's preferences file.
    const QString preferences = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return user + QLatin1Char('|') + QCoreApplication::applicationName() + QLatin1Char('|') + preferences;
}

QString SingleInstance::serverName(const QString& key) {
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(20);
    return QStringLiteral("ferrowick-") + QString::fromLatin1(hash);
}

bool SingleInstance::isRunning() {
    if (decided_) return running_;
    decided_ = true;
    const QString name = serverName(key_);
    const QByteArray lockPath = QFile::encodeName(QDir(QDir::tempPath()).filePath(name + QStringLiteral(".lock")));
    lockFd_ = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        running_ = true;
        ::close(lockFd_);
        lockFd_ = -1;
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(kConnectTimeoutMs)) {
            socket.write(kRaiseMessage);
            socket.waitForBytesWritten(kWriteTimeoutMs);
            socket.disconnectFromServer();
        }
        return true;
    }
    QLocalServer::removeServer(name);  // whatever a crashed instance left
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    server_->listen(name);
    return false;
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
