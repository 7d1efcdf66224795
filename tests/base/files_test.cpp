// tests/base/files_test.cpp -- resource paths and the whole-file reader and
// writer: block sizes, exact bytes, and failures that keep the old file.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cerrno>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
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
// installed tree's share folder, from the program's own folder.
TEST_F(FilesTest, ResourcesAreLookedForBesideTheProgramThenInItsShareFolder) {
    setResourceFolderForTesting("");
    const std::vector<std::string> folders = resourceFolders();
    const std::string binary = QCoreApplication::applicationDirPath().toStdString();
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0], binary + "/Resources");
    EXPECT_EQ(folders[1], QDir::cleanPath(QString::fromStdString(binary + "/../share/ferrowick")).toStdString());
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

TEST_F(FilesTest, WriteIntoAFolderThatCannotExistFailsWithFopen) {
    std::ofstream(path("plain")) << "not a folder";
    const std::vector<unsigned char> data = pattern(10, 2);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writeWholeFile(path("plain/inside.bin"), data.data(), 10));
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(report.rfind("fopen: ", 0), 0u) << report;
    EXPECT_EQ(fileBytes(path("plain")),
              std::vector<unsigned char>({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'l', 'd', 'e', 'r'}));
}

// A write cut short by the file size limit (which binds even the superuser)
// reports "fwrite" and leaves the previous file whole, with no temporary.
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
    EXPECT_EQ(report.rfind("fwrite: ", 0), 0u) << report;
    EXPECT_EQ(fileBytes(path("prefs")), old);
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"prefs"});
}

TEST_F(FilesTest, ReplacingAFileKeepsItsPermissions) {
    const std::vector<unsigned char> data = pattern(20, 5);
    ASSERT_TRUE(writeWholeFile(path("levels.dat"), data.data(), 20));
    ASSERT_EQ(chmod(path("levels.dat").c_str(), 0640), 0);
    ASSERT_TRUE(writeWholeFile(path("levels.dat"), data.data(), 10));
    struct stat info;
    ASSERT_EQ(stat(path("levels.dat").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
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
