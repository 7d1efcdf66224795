// base/files.cpp -- resource lookup in the build or installed tree, the
// reports of missing and refused resources, the player's data folder, and
// whole-file reads and writes, reported in the style of perror.
#include "base/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kWriteBlockSize = 512;

FileReadObserver fileReadObserver = nullptr;

std::string& resourceFolderOverride() {
    static std::string folder;
    return folder;
}

// Opens a fresh temporary file beside the target, so that the target is only
// ever replaced by a complete copy. The name carries the process id so that
// two writers of the same file never share one temporary.
FILE* openTemporaryBeside(const std::string& target, std::string& temporary) {
    temporary = target + ".tmp" + std::to_string(static_cast<long>(getpid()));
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) {
        // A temporary left by an earlier crash of this same process id.
        unlink(temporary.c_str());
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    }
    if (fd < 0) return nullptr;
    struct stat previous;
    if (stat(target.c_str(), &previous) == 0) fchmod(fd, previous.st_mode & 07777);
    FILE* file = fdopen(fd, "wb");
    if (!file) {
        const int saved = errno;
        close(fd);
        unlink(temporary.c_str());
        errno = saved;
    }
    return file;
}

// Reports a failed step as perror does and drops the temporary (if any);
// errno keeps the failure's reason for the caller, whatever the clean-up
// and the report itself do to it.
bool failWrite(const char* step, const std::string& temporary) {
    const int saved = errno;
    std::perror(step);
    if (!temporary.empty()) unlink(temporary.c_str());
    errno = saved;
    return false;
}

// Reports "fwrite", drops the temporary and leaves the target as it was.
bool abandonWrite(FILE* file, const std::string& temporary) {
    const int saved = errno;
    std::fclose(file);
    errno = saved;
    return failWrite("fwrite", temporary);
}

}  // namespace

namespace {

// The process id in a temporary's name, or -1 when the rest of the name is
// not one.
long temporaryOwner(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
    long pid = 0;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9' || pid > 99999999) return -1;
        pid = pid * 10 + (name[i] - '0');
    }
    return pid;
}

bool processIsGone(long pid) {
    // Our own id: a temporary of ours cannot be in progress before we write.
    if (pid == static_cast<long>(getpid())) return true;
    return pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

void removeStaleTemporaries(const std::string& requested) {
    std::string target = requested;
    if (char* resolved = realpath(requested.c_str(), nullptr)) {
        target = resolved;
        std::free(resolved);
    }
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
    const std::string prefix = (slash == std::string::npos ? target : target.substr(slash + 1)) + ".tmp";
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) {
        const long pid = temporaryOwner(entry->d_name, prefix);
        if (pid < 0 || !processIsGone(pid)) continue;
        unlink((folder + "/" + entry->d_name).c_str());
    }
    closedir(dir);
}

bool isOtherThanRegularFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

std::vector<std::string> resourceFolders() {
    const std::string& folder = resourceFolderOverride();
    if (!folder.empty()) return {folder};
    const QString binary = QCoreApplication::applicationDirPath();
    return {QFile::encodeName(binary + QStringLiteral("/Resources")).toStdString(),
            QFile::encodeName(QDir::cleanPath(binary + QStringLiteral("/../share/ferrowick"))).toStdString()};
}

void setResourceFolderForTesting(const std::string& folder) { resourceFolderOverride() = folder; }

void setFileReadObserver(FileReadObserver observer) { fileReadObserver = observer; }

namespace {

std::string encodedName(const std::string& name) {
    return QFile::encodeName(QString::fromLatin1(name.c_str())).toStdString();
}

// The first path of that name that exists at all, so that a directory or an
// unreadable file in the first folder is reported rather than passed over.
bool findResource(const std::string& name, std::string& found) {
    for (const std::string& folder : resourceFolders()) {
        const std::string path = folder + "/" + encodedName(name);
        struct stat info;
        if (stat(path.c_str(), &info) == 0) {
            found = path;
            return true;
        }
    }
    return false;
}

std::string foldersLookedIn() {
    std::string list;
    for (const std::string& folder : resourceFolders()) {
        if (!list.empty()) list += ", ";
        list += folder;
    }
    return list;
}

}  // namespace

std::string resourceFolder(const std::string& name) {
    std::string path;
    if (findResource(name, path)) return path.substr(0, path.size() - encodedName(name).size() - 1);
    return resourceFolders().front();
}

std::string resourceFilePath(const std::string& name) {
    std::string path;
    if (findResource(name, path)) return path;
    return resourceFolders().front() + "/" + encodedName(name);
}

std::string resourcePath(const std::string& name) {
    std::string path;
    if (!findResource(name, path)) {
        reportMissingResource(name);
        return {};
    }
    if (!isRegularFile(path)) {
        reportRefusedResource(name, path, "not a regular file");
        return {};
    }
    if (!fileExists(path)) {
        reportRefusedResource(name, path, std::string("cannot be opened: ") + std::strerror(errno));
        return {};
    }
    return path;
}

void reportMissingResource(const std::string& name) {
    std::fprintf(stderr, "ferrowick: %s missing; looked in: %s\n", name.c_str(), foldersLookedIn().c_str());
}

void reportRefusedResource(const std::string& name, const std::string& path, const std::string& reason) {
    std::fprintf(stderr, "ferrowick: %s refused (%s): %s; looked in: %s\n", name.c_str(), reason.c_str(), path.c_str(),
                 foldersLookedIn().c_str());
}

std::string userDataFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QFile::encodeName(data + QStringLiteral("/ferrowick")).toStdString();
}

std::string userLevelsPath() { return userDataFolder() + "/levels.dat"; }

bool makeFolders(const std::string& folder) {
    // Each step in turn, so that the report carries the system's reason for
    // the step that failed (a parent that is a regular file, a full disk).
    for (size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string step = folder.substr(0, end);
        if (!step.empty() && mkdir(step.c_str(), 0777) != 0 && errno != EEXIST) return failWrite("mkdir", "");
        if (end == std::string::npos) break;
    }
    struct stat info;
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return failWrite("mkdir", "");
    }
    return true;
}

bool isRegularFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool fileExists(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

int readWholeFile(const std::string& path, std::unique_ptr<unsigned char[]>& buffer) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        const int reason = errno;
        std::fprintf(stderr, "ferrowick: %s cannot be opened: %s\n", path.c_str(), std::strerror(reason));
        errno = reason;
        return -1;
    }
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
    if (length >= INT_MAX) errno = EFBIG;  // the length must fit the int we return
    if (length < 0 || length >= INT_MAX || std::fseek(file, 0, SEEK_SET) != 0) {
        std::perror("lseek");
        std::fclose(file);
        return -1;
    }
    buffer.reset(new unsigned char[static_cast<size_t>(length) + 1]);
    if (fileReadObserver) fileReadObserver();
    // A file that shrank since it was sized hands out only what was read, so
    // no caller ever looks at bytes that were never filled.
    const size_t got = std::fread(buffer.get(), 1, static_cast<size_t>(length), file);
    std::fclose(file);
    return static_cast<int>(got);
}

bool writeWholeFile(const std::string& requested, const void* data, int length) {
    // A link is written through, as a plain write would: the new file
    // replaces the one it points at, not the link.
    std::string path = requested;
    if (char* resolved = realpath(requested.c_str(), nullptr)) {
        path = resolved;
        std::free(resolved);
    }
    std::string temporary;
    FILE* file = openTemporaryBeside(path, temporary);
    if (!file) return failWrite("fopen", "");
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    int remaining = length > 0 ? length : 0;
    while (remaining > 0) {
        const int block = remaining > kWriteBlockSize ? kWriteBlockSize : remaining;
        if (std::fwrite(bytes, 1, static_cast<size_t>(block), file) != static_cast<size_t>(block))
            return abandonWrite(file, temporary);
        bytes += block;
        remaining -= block;
    }
    // The stream buffers: a full disk shows only when the buffer goes out.
    if (std::fflush(file) != 0 || fsync(fileno(file)) != 0) return abandonWrite(file, temporary);
    if (std::fclose(file) != 0) return failWrite("fwrite", temporary);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) return failWrite("rename", temporary);
    return true;
}
