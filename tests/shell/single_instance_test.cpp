// tests/shell/single_instance_test.cpp -- one game per preferences file: the
// first start runs, a later one on the same file (however its path is
// spelt) is told another runs and wakes the first; a crashed holder's files
// block nothing; a planted link or a file of another user is refused; the
// lock and the socket go at the end and never into a shared folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "shell/single_instance.h"

namespace {

// Lets Qt deliver socket traffic until the condition holds or a second passes.
template <typename Condition>
bool waitFor(Condition condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

bool exists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath("config"));
        ASSERT_TRUE(QDir(dir.path()).mkpath("runtime"));
        ASSERT_EQ(chmod(path("runtime").c_str(), 0700), 0);
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        savedRuntime = runtime != nullptr ? runtime : "";
        hadRuntime = runtime != nullptr;
        setenv("XDG_RUNTIME_DIR", path("runtime").c_str(), 1);
    }
    void TearDown() override {
        if (hadRuntime)
            setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }
    std::string path(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }
    std::string prefs() const { return path("config/com.example.pref"); }

    QTemporaryDir dir;
    std::string savedRuntime;
    bool hadRuntime = false;
};

}  // namespace

TEST_F(SingleInstanceTest, ALaterStartIsToldAnotherRunsAndRaisesTheFirst) {
    SingleInstance first(prefs());
    int raised = 0;
    QObject::connect(&first, &SingleInstance::raiseRequested, [&raised] { ++raised; });
    EXPECT_EQ(first.check(), InstanceCheck::First);
    EXPECT_EQ(first.check(), InstanceCheck::First) << "the answer does not change on asking again";
    EXPECT_TRUE(exists(SingleInstance::socketPathFor(prefs())));
    EXPECT_EQ(SingleInstance::socketPathFor(prefs()).rfind(path("runtime") + "/", 0), 0u);

    SingleInstance second(prefs());
    EXPECT_EQ(second.check(), InstanceCheck::AnotherRuns);
    EXPECT_TRUE(waitFor([&] { return raised > 0; }));

    SingleInstance other(path("config/other.pref"));
    EXPECT_EQ(other.check(), InstanceCheck::First) << "another preferences file is another game";
}

// The rule is about the file: a linked folder, a doubled or trailing slash,
// a dot in the path all reach the same one.
TEST_F(SingleInstanceTest, EverySpellingOfThePathIsTheSameGame) {
    ASSERT_EQ(symlink(path("config").c_str(), path("linked").c_str()), 0);
    SingleInstance first(prefs());
    ASSERT_EQ(first.check(), InstanceCheck::First);
    for (const std::string& spelling : {path("linked/com.example.pref"), path("config//com.example.pref"),
                                        path("config/./com.example.pref"), path("config/com.example.pref/")}) {
        SCOPED_TRACE(spelling);
        SingleInstance again(spelling);
        EXPECT_EQ(again.check(), InstanceCheck::AnotherRuns);
        EXPECT_EQ(SingleInstance::lockPathFor(spelling), SingleInstance::lockPathFor(prefs()));
    }
}

// The lock sits beside the preferences; both it and the socket go at the
// end, and the next start is the first again.
TEST_F(SingleInstanceTest, TheLockAndTheSocketGoWhenTheFirstEnds) {
    const std::string lock = SingleInstance::lockPathFor(prefs());
    const std::string socket = SingleInstance::socketPathFor(prefs());
    EXPECT_EQ(lock, prefs() + ".lock");
    {
        SingleInstance first(prefs());
        ASSERT_EQ(first.check(), InstanceCheck::First);
        EXPECT_TRUE(exists(lock));
        EXPECT_TRUE(exists(socket));
    }
    EXPECT_FALSE(exists(lock));
    EXPECT_FALSE(exists(socket));
    SingleInstance next(prefs());
    EXPECT_EQ(next.check(), InstanceCheck::First);
}

// Another process holds the lock, then dies by SIGKILL leaving its lock file
// and a socket file behind, as a crash would: they are taken over.
TEST_F(SingleInstanceTest, ALiveHolderWinsAndACrashedOneBlocksNothing) {
    const std::string lock = SingleInstance::lockPathFor(prefs());
    const std::string socket = SingleInstance::socketPathFor(prefs());
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0600);
        const bool locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        const int leftover = ::open(socket.c_str(), O_RDWR | O_CREAT, 0600);
        if (leftover >= 0) ::close(leftover);
        const char answer = locked ? 'y' : 'n';
        if (::write(ready[1], &answer, 1) != 1) _exit(1);
        for (;;) pause();
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    {
        SingleInstance whileAlive(prefs());
        EXPECT_EQ(whileAlive.check(), InstanceCheck::AnotherRuns);
    }
    EXPECT_TRUE(exists(lock)) << "a start that lost does not remove the holder's lock";
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);

    SingleInstance afterCrash(prefs());
    int raised = 0;
    QObject::connect(&afterCrash, &SingleInstance::raiseRequested, [&raised] { ++raised; });
    EXPECT_EQ(afterCrash.check(), InstanceCheck::First);
    SingleInstance later(prefs());
    EXPECT_EQ(later.check(), InstanceCheck::AnotherRuns);
    EXPECT_TRUE(waitFor([&] { return raised > 0; })) << "the new first instance listens on the old socket's name";
}

// A link planted where the lock goes is never followed (nothing is made
// where it points) and a file of another user is not taken: either is
// said in one line naming the lock, and the game does not start.
TEST_F(SingleInstanceTest, APlantedLinkOrAnotherUsersFileIsRefused) {
    const std::string lock = SingleInstance::lockPathFor(prefs());
    ASSERT_EQ(symlink(path("elsewhere").c_str(), lock.c_str()), 0);
    {
        SingleInstance planted(prefs());
        EXPECT_EQ(planted.check(), InstanceCheck::Refused);
        EXPECT_NE(planted.refusal().find(lock), std::string::npos) << planted.refusal();
        EXPECT_NE(planted.refusal().find("symbolic link"), std::string::npos) << planted.refusal();
        EXPECT_EQ(planted.refusal().find('\n'), std::string::npos);
    }
    EXPECT_FALSE(exists(path("elsewhere"))) << "the link was followed";
    EXPECT_TRUE(exists(lock)) << "a refused start removes nothing";
    ASSERT_EQ(unlink(lock.c_str()), 0);

    if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs the superuser";
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    ASSERT_EQ(chown(lock.c_str(), 65534, 65534), 0);
    SingleInstance foreign(prefs());
    EXPECT_EQ(foreign.check(), InstanceCheck::Refused);
    EXPECT_NE(foreign.refusal().find("another user"), std::string::npos) << foreign.refusal();
}

// Without a runtime folder of the player's own (unset, or open to others),
// the socket goes to a private folder beside the preferences; nothing of
// the game's goes to the shared temporary folder.
TEST_F(SingleInstanceTest, WithoutAPrivateRuntimeFolderTheSocketStaysWithThePlayer) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("tmp"));
    const char* savedTmp = std::getenv("TMPDIR");
    const std::string keptTmp = savedTmp != nullptr ? savedTmp : "";
    setenv("TMPDIR", path("tmp").c_str(), 1);
    ASSERT_EQ(chmod(path("runtime").c_str(), 0755), 0);
    for (bool unset : {false, true}) {
        SCOPED_TRACE(unset ? "unset" : "open to others");
        if (unset) unsetenv("XDG_RUNTIME_DIR");
        const std::string folder = SingleInstance::runtimeFolderFor(prefs());
        EXPECT_EQ(folder, path("config/ferrowick-runtime"));
        SingleInstance first(prefs());
        ASSERT_EQ(first.check(), InstanceCheck::First);
        struct stat info;
        ASSERT_EQ(lstat(folder.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_TRUE(exists(SingleInstance::socketPathFor(prefs())));
        SingleInstance second(prefs());
        EXPECT_EQ(second.check(), InstanceCheck::AnotherRuns);
    }
    EXPECT_TRUE(QDir(QString::fromStdString(path("tmp"))).isEmpty());
    if (savedTmp != nullptr)
        setenv("TMPDIR", keptTmp.c_str(), 1);
    else
        unsetenv("TMPDIR");
}
