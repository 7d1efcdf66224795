// base/files.cpp -- resource lookup in the build or installed tree, the
// reports of missing and refused resources, the player's folders, and
// whole-file reads and writes, each failure said with its file and reason.
#include "base/files.h"

#include "base/resource_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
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

// Opens path for reading without waiting: a named pipe or a device behind
// a resource's name must not stall the start. -1 with errno set, EINVAL
// standing for "not a regular file".
int openRegular(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

std::string openFault(int error) {
    return error == EINVAL ? std::string("not a regular file") : std::string(std::strerror(error));
}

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
    // A replaced file keeps the mode its owner gave it, as long as that
    // lets the owner read and write it; otherwise (a new file, one made
    // unreadable) the umask decides, so an unreadable copy never spreads.
    struct stat previous;
    if (stat(target.c_str(), &previous) == 0 && (previous.st_mode & (S_IRUSR | S_IWUSR)) == (S_IRUSR | S_IWUSR))
        fchmod(fd, previous.st_mode & 07777);
    FILE* file = fdopen(fd, "wb");
    if (!file) {
        const int saved = errno;
        close(fd);
        unlink(temporary.c_str());
        errno = saved;
    }
    return file;
}

// Says in one line which file could not be written and the system's reason,
// and drops the temporary (if any); errno keeps the failure's reason for the
// caller, whatever the clean-up and the report itself do to it.
bool failWrite(const std::string& target, const std::string& temporary) {
    const int saved = errno;
    std::fprintf(stderr, "ferrowick: %s could not be written: %s\n", target.c_str(), std::strerror(saved));
    if (!temporary.empty()) unlink(temporary.c_str());
    errno = saved;
    return false;
}

// The same report, closing the half-written temporary first.
bool abandonWrite(FILE* file, const std::string& target, const std::string& temporary) {
    const int saved = errno;
    std::fclose(file);
    errno = saved;
    return failWrite(target, temporary);
}

// A name the system cannot take: the target's own, or the temporary's,
// which is longer by ".tmp" and the process id.
bool nameTooLong(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
    return path.size() >= PATH_MAX || last.size() > NAME_MAX;
}

// Syncs the folder that holds path, so that a rename into it survives a
// power cut: the file's own sync does not cover its new name.
bool syncFolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // Some file systems cannot sync a folder and say so; theirs is not a fault.
    const bool synced = fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
    const int saved = errno;
    close(fd);
    errno = saved;
    return synced;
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
    const std::string program = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    const char* dataFolders = std::getenv("XDG_DATA_DIRS");
    const std::string system = dataFolders != nullptr ? dataFolders : "";
    const std::string player = userDataFolder();
    // Every lookup asks; the answer changes only with its inputs.
    static std::string lastKey;
    static ResourceFolderList last;
    const std::string key = program + '\n' + system + '\n' + player;
    if (key != lastKey) {
        lastKey = key;
        last = listResourceFolders(program, system, player);
        // An older install into the player's own prefix left the game's data
        // where the editor saves: said once, and that data is not used.
        static bool told = false;
        if (!told && !last.playerFolderLeftOut.empty() && isRegularFile(last.playerFolderLeftOut + "/language.dat")) {
            told = true;
            std::fprintf(stderr,
                         "ferrowick: %s holds the game's data of an older install but is the player's own folder; "
                         "the data is not taken from there\n",
                         last.playerFolderLeftOut.c_str());
        }
    }
    return last.folders;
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
        reportRefusedResource(name, path, "cannot be opened: " + openFault(errno));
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

namespace {

bool failFolder(const std::string& folder) {
    const int saved = errno;
    std::fprintf(stderr, "ferrowick: the folder %s could not be made: %s\n", folder.c_str(), std::strerror(saved));
    errno = saved;
    return false;
}

}  // namespace

bool makeFolders(const std::string& folder) {
    // Each step in turn, so that the report carries the system's reason for
    // the step that failed (a parent that is a regular file, a full disk).
    for (size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string step = folder.substr(0, end);
        if (!step.empty() && mkdir(step.c_str(), 0777) != 0 && errno != EEXIST) return failFolder(step);
        if (end == std::string::npos) break;
    }
    struct stat info;
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return failFolder(folder);
    }
    return true;
}

bool isRegularFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool fileExists(const std::string& path) {
    const int fd = openRegular(path);
    if (fd < 0) return false;
    close(fd);
    return true;
}

FileReadResult readRegularFile(const std::string& path, std::unique_ptr<unsigned char[]>& buffer, int& length,
                               std::string& reason) {
    length = 0;
    const int fd = openRegular(path);
    if (fd < 0) {
        if (errno == ENOENT) return FileReadResult::Missing;
        reason = openFault(errno);
        return FileReadResult::Refused;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || info.st_size >= INT_MAX) {
        reason = info.st_size >= INT_MAX ? std::string("too large") : std::string(std::strerror(errno));
        close(fd);
        return FileReadResult::Refused;
    }
    const size_t size = static_cast<size_t>(info.st_size);
    buffer.reset(new unsigned char[size + 1]);
    if (fileReadObserver) fileReadObserver();
    // A file that shrank since it was sized hands out only what was read, so
    // no caller ever looks at bytes that were never filled.
    size_t got = 0;
    while (got < size) {
        const ssize_t n = read(fd, buffer.get() + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            reason = std::strerror(errno);
            close(fd);
            buffer.reset();
            return FileReadResult::Refused;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    close(fd);
    length = static_cast<int>(got);
    return FileReadResult::Read;
}

FILE* openRegularStream(const std::string& path, std::string& reason) {
    const int fd = openRegular(path);
    if (fd < 0) {
        reason = openFault(errno);
        return nullptr;
    }
    FILE* file = fdopen(fd, "rb");
    if (file == nullptr) {
        reason = std::strerror(errno);
        close(fd);
    }
    return file;
}

int readWholeFile(const std::string& path, std::unique_ptr<unsigned char[]>& buffer) {
    int length = 0;
    std::string reason;
    const FileReadResult read = readRegularFile(path, buffer, length, reason);
    if (read == FileReadResult::Read) return length;
    const int error = read == FileReadResult::Missing ? ENOENT : errno;
    if (read == FileReadResult::Missing) reason = std::strerror(ENOENT);
    buffer.reset();
    std::fprintf(stderr, "ferrowick: %s cannot be opened: %s\n", path.c_str(), reason.c_str());
    errno = error;
    return -1;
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
    if (!file) {
        if (errno != ENAMETOOLONG || !nameTooLong(temporary) || nameTooLong(path)) return failWrite(path, "");
        std::fprintf(stderr, "ferrowick: %s could not be written: the name of its temporary %s is too long\n",
                     path.c_str(), temporary.c_str());
        errno = ENAMETOOLONG;
        return false;
    }
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    int remaining = length > 0 ? length : 0;
    while (remaining > 0) {
        const int block = remaining > kWriteBlockSize ? kWriteBlockSize : remaining;
        if (std::fwrite(bytes, 1, static_cast<size_t>(block), file) != static_cast<size_t>(block))
            return abandonWrite(file, path, temporary);
        bytes += block;
        remaining -= block;
    }
    // The stream buffers: a full disk shows only when the buffer goes out.
    if (std::fflush(file) != 0 || fsync(fileno(file)) != 0) return abandonWrite(file, path, temporary);
    if (std::fclose(file) != 0) return failWrite(path, temporary);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) return failWrite(path, temporary);
    // The file is in place; only its survival of a power cut is in doubt.
    if (!syncFolderOf(path))
        std::fprintf(stderr, "ferrowick: the folder of %s could not be synced: %s\n", path.c_str(),
                     std::strerror(errno));
    return true;
}

void settleHomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return;
    // Without HOME every folder of the player's would be built on "/": the
    // account's own home is in the password database.
    const passwd* account = getpwuid(getuid());
    if (account != nullptr && account->pw_dir != nullptr && *account->pw_dir != '\0')
        setenv("HOME", account->pw_dir, 1);
}
