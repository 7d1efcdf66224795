// tests/base/files_test.cpp -- resource paths and the whole-file reader and
// writer: block sizes, exact bytes, and failures that keep the old file.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cerrno>

#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/files.h"

namespace {

std::vector<unsigned char> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<unsigned char> pattern(int length, unsigned seed) {
    std::vector<unsigned char> bytes(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) bytes[static_cast<size_t>(i)] = static_cast<unsigned char>((i * 31 + seed) & 0xFF);
    return bytes;
}

std::vector<std::string> folderEntries(const QString& folder) {
    std::vector<std::string> names;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        names.push_back(name.toStdString());
    return names;
}

class FilesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string path(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }
};

}  // namespace

// A missing resource, and one that is there but cannot serve, each give an
// empty path after one line naming it and the folders looked in; the caller
// ends the program its own way.
TEST_F(FilesTest, MissingOrUnusableResourceIsSaidInOneLineAndGivesNoPath) {
    setResourceFolderForTesting(dir.path().toStdString());
    const std::string folder = dir.path().toStdString();
    ASSERT_TRUE(QDir(dir.path()).mkpath("levels.dat"));
    const struct {
        const char* name;
        std::string line;
    } cases[] = {
        {"sprites.dat", "ferrowick: sprites.dat missing; looked in: " + folder + "\n"},
        {"Sounds/clic.wav", "ferrowick: Sounds/clic.wav missing; looked in: " + folder + "\n"},
        {"levels.dat",
         "ferrowick: levels.dat refused (not a regular file): " + folder + "/levels.dat; looked in: " + folder + "\n"},
    };
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(resourcePath(c.name), "") << c.name;
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line);
    }
}

// The build tree's folder beside the program comes first, then the
// installed tree's share folders, from the program's own folder, then the
// system's data folders.
TEST_F(FilesTest, ResourcesAreLookedForBesideTheProgramThenInItsShareFolders) {
    setResourceFolderForTesting("");
    const QByteArray saved = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", "/opt/a/share:/opt/b/share/");
    const std::vector<std::string> folders = resourceFolders();
    const std::string binary = QCoreApplication::applicationDirPath().toStdString();
    const auto clean = [](const std::string& path) {
        return QDir::cleanPath(QString::fromStdString(path)).toStdString();
    };
    EXPECT_EQ(folders, (std::vector<std::string>{binary + "/Resources", clean(binary + "/../share/games/ferrowick"),
                                                 clean(binary + "/../share/ferrowick"), "/opt/a/share/games/ferrowick",
                                                 "/opt/b/share/games/ferrowick"}));
    if (saved.isNull())
        qunsetenv("XDG_DATA_DIRS");
    else
        qputenv("XDG_DATA_DIRS", saved);
}

TEST_F(FilesTest, ResourcePathFindsAPresentFileInTheFolder) {
    setResourceFolderForTesting(dir.path().toStdString());
    ASSERT_TRUE(QDir(dir.path()).mkpath("Sounds"));
    std::ofstream(path("Sounds/clic.wav")) << "x";
    EXPECT_EQ(resourcePath("Sounds/clic.wav"), path("Sounds/clic.wav"));
    EXPECT_TRUE(fileExists(path("Sounds/clic.wav")));
    EXPECT_FALSE(fileExists(path("Sounds/none.wav")));
}

TEST_F(FilesTest, AFileThatCannotBeOpenedIsSaidAndReadAsNothing) {
    std::unique_ptr<unsigned char[]> buffer;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(readWholeFile(path("absent"), buffer), -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "ferrowick: " + path("absent") + " cannot be opened: No such file or directory\n");
    EXPECT_EQ(buffer, nullptr);
}

// Every size around the 512-byte block: the file holds exactly the bytes
// given, and reading it back gives them and their count.
TEST_F(FilesTest, WritesAndReadsBackEveryBlockSize) {
    for (int length : {0, 1, 511, 512, 513, 1024, 1500}) {
        SCOPED_TRACE(length);
        const std::vector<unsigned char> data = pattern(length, static_cast<unsigned>(length));
        ASSERT_TRUE(writeWholeFile(path("out.bin"), data.data(), length));
        EXPECT_EQ(fileBytes(path("out.bin")), data);
        std::unique_ptr<unsigned char[]> buffer;
        ASSERT_EQ(readWholeFile(path("out.bin"), buffer), length);
        ASSERT_NE(buffer, nullptr);  // even an empty file hands out its one spare byte
        EXPECT_TRUE(std::equal(data.begin(), data.end(), buffer.get()));
    }
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"out.bin"});
}

TEST_F(FilesTest, LineFeedsAndCarriageReturnsPassUnchanged) {
    const std::vector<unsigned char> data = {10, 13, 10, 0, 10, 26, 10, 10};
    ASSERT_TRUE(writeWholeFile(path("lf.bin"), data.data(), static_cast<int>(data.size())));
    std::unique_ptr<unsigned char[]> buffer;
    ASSERT_EQ(readWholeFile(path("lf.bin"), buffer), static_cast<int>(data.size()));
    EXPECT_TRUE(std::equal(data.begin(), data.end(), buffer.get()));
}

TEST_F(FilesTest, NegativeLengthLeavesAnEmptyFile) {
    const std::vector<unsigned char> old = pattern(100, 1);
    ASSERT_TRUE(writeWholeFile(path("f"), old.data(), 100));
    ASSERT_TRUE(writeWholeFile(path("f"), old.data(), -5));
    EXPECT_TRUE(fileBytes(path("f")).empty());
}

TEST_F(FilesTest, WriteIntoAFolderThatCannotExistNamesTheFileAndTheReason) {
    std::ofstream(path("plain")) << "not a folder";
    const std::vector<unsigned char> data = pattern(10, 2);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writeWholeFile(path("plain/inside.bin"), data.data(), 10));
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(report, "ferrowick: " + path("plain/inside.bin") + " could not be written: Not a directory\n");
    EXPECT_EQ(fileBytes(path("plain")),
              std::vector<unsigned char>({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'l', 'd', 'e', 'r'}));
}

// A write cut short by the file size limit (which binds even the superuser)
// names the file and the reason and leaves the previous file whole, with no
// temporary.
TEST_F(FilesTest, ShortWriteKeepsThePreviousFile) {
    const std::vector<unsigned char> old = pattern(700, 3);
    ASSERT_TRUE(writeWholeFile(path("prefs"), old.data(), 700));

    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 600;
    void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::vector<unsigned char> fresh = pattern(1024, 4);
    testing::internal::CaptureStderr();
    const bool written = writeWholeFile(path("prefs"), fresh.data(), 1024);
    const std::string report = testing::internal::GetCapturedStderr();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(report, "ferrowick: " + path("prefs") + " could not be written: File too large\n");
    EXPECT_EQ(fileBytes(path("prefs")), old);
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"prefs"});
}

// A replaced file keeps the mode its owner gave it; one its owner could not
// read and write, and a new one, take the umask's, so an unreadable mode is
// never handed on.
TEST_F(FilesTest, AReplacedFileKeepsAUsableModeAndANewOneTakesTheUmask) {
    const std::vector<unsigned char> data = pattern(20, 5);
    const mode_t mask = umask(022);
    const struct {
        bool there;
        mode_t before;
        mode_t after;
    } cases[] = {{true, 0640, 0640}, {true, 0600, 0600}, {false, 0, 0644},
                 {true, 0000, 0644}, {true, 0400, 0644}, {true, 0200, 0644}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.there ? c.before : 07777);
        std::remove(path("levels.dat").c_str());
        if (c.there) {
            std::ofstream(path("levels.dat")) << "old";
            ASSERT_EQ(chmod(path("levels.dat").c_str(), c.before), 0);
        }
        ASSERT_TRUE(writeWholeFile(path("levels.dat"), data.data(), 10));
        struct stat info;
        ASSERT_EQ(stat(path("levels.dat").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.after);
    }
    umask(mask);
}

// A path whose temporary, longer by ".tmp" and the process id, passes what
// the system takes: said as such, not as the system's bare "too long".
TEST_F(FilesTest, ATemporaryNameTooLongIsSaid) {
    const std::string name(NAME_MAX - 2, 'p');
    const std::vector<unsigned char> data = pattern(4, 7);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writeWholeFile(path(name.c_str()), data.data(), 4));
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("could not be written: the name of its temporary"), std::string::npos) << report;
    EXPECT_NE(report.find("is too long"), std::string::npos) << report;
    EXPECT_EQ(errno, ENAMETOOLONG);
}

// A named pipe, a folder or a missing file where a whole file is read: the
// reader refuses at once (it never waits for a writer) and says why.
TEST_F(FilesTest, TheReaderTakesOnlyARegularFileAndNeverWaits) {
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0644), 0);
    ASSERT_EQ(mkdir(path("folder").c_str(), 0755), 0);
    std::ofstream(path("plain")) << "abc";
    std::unique_ptr<unsigned char[]> buffer;
    int length = -1;
    std::string why;
    EXPECT_EQ(readRegularFile(path("pipe"), buffer, length, why), FileReadResult::Refused);
    EXPECT_EQ(why, "not a regular file");
    EXPECT_EQ(readRegularFile(path("folder"), buffer, length, why), FileReadResult::Refused);
    EXPECT_EQ(readRegularFile(path("none"), buffer, length, why), FileReadResult::Missing);
    EXPECT_FALSE(fileExists(path("pipe")));
    ASSERT_EQ(readRegularFile(path("plain"), buffer, length, why), FileReadResult::Read);
    EXPECT_EQ(length, 3);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(readWholeFile(path("pipe"), buffer), -1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "ferrowick: " + path("pipe") + " cannot be opened: not a regular file\n");
    EXPECT_EQ(buffer, nullptr);
}

// With HOME unset or empty the player's folders come from the account's
// home in the password database, never from the root of the file system.
TEST_F(FilesTest, AnUnsetHomeIsTakenFromThePasswordDatabase) {
    const char* saved = std::getenv("HOME");
    const std::string kept = saved != nullptr ? saved : "";
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    for (bool empty : {false, true}) {
        if (empty)
            setenv("HOME", "", 1);
        else
            unsetenv("HOME");
        settleHomeFolder();
        ASSERT_NE(std::getenv("HOME"), nullptr);
        EXPECT_STREQ(std::getenv("HOME"), account->pw_dir);
    }
    setenv("HOME", "/somewhere/else", 1);
    settleHomeFolder();
    EXPECT_STREQ(std::getenv("HOME"), "/somewhere/else") << "a HOME that is set is the player's";
    if (saved != nullptr)
        setenv("HOME", kept.c_str(), 1);
    else
        unsetenv("HOME");
}

TEST_F(FilesTest, WritingThroughALinkReplacesItsTarget) {
    const std::vector<unsigned char> data = pattern(30, 6);
    ASSERT_TRUE(writeWholeFile(path("real"), data.data(), 10));
    ASSERT_EQ(symlink(path("real").c_str(), path("link").c_str()), 0);
    ASSERT_TRUE(writeWholeFile(path("link"), data.data(), 30));
    EXPECT_EQ(fileBytes(path("real")), data);
    struct stat info;
    ASSERT_EQ(lstat(path("link").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

namespace {

// The id of a process that has ended (and been reaped).
long endedProcessId() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return static_cast<long>(child);
}

}  // namespace

// A write killed half-way leaves "<file>.tmp<pid>"; the next start removes
// those whose process is gone, and nothing else.
TEST_F(FilesTest, StaleTemporariesOfEndedWritersAreRemoved) {
    const std::string target = path("com.example.pref");
    const std::string ended = target + ".tmp" + std::to_string(endedProcessId());
    const std::string running = target + ".tmp" + std::to_string(static_cast<long>(getppid()));
    const std::vector<std::string> kept = {
        running, target, target + ".tmpx12", target + ".tmp", path("other.tmp1"), target + ".bak"};
    for (const std::string& name : kept) std::ofstream(name) << "x";
    std::ofstream(ended) << "half a record";
    removeStaleTemporaries(target);
    struct stat info;
    EXPECT_NE(stat(ended.c_str(), &info), 0) << "the ended writer's temporary is gone";
    for (const std::string& name : kept) EXPECT_EQ(stat(name.c_str(), &info), 0) << name;
    // Through a link, the temporaries lie beside the file it names.
    const std::string link = path("link.pref");
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    std::ofstream(ended) << "again";
    removeStaleTemporaries(link);
    EXPECT_NE(stat(ended.c_str(), &info), 0);
    removeStaleTemporaries(path("missing-folder/x.pref"));  // nothing there: nothing happens
}
