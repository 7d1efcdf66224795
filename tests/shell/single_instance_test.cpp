// tests/shell/single_instance_test.cpp -- one game per key: the first start
// runs, a later one is told another runs and wakes the first; neither a live
// holder in another process can be overrun, nor a crashed one's leftovers
// block the next start.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "shell/single_instance.h"

namespace {

QString uniqueKey(const char* test) {
    return QStringLiteral("test|%1|%2").arg(QString::fromLatin1(test)).arg(QCoreApplication::applicationPid());
}

QString lockPath(const QString& key) {
    return QDir(QDir::tempPath()).filePath(SingleInstance::serverName(key) + QStringLiteral(".lock"));
}

QString socketPath(const QString& key) { return QDir(QDir::tempPath()).filePath(SingleInstance::serverName(key)); }

// Lets Qt deliver socket traffic until the condition holds or a second passes.
template <typename Condition>
bool waitFor(Condition condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

TEST(SingleInstance, ALaterStartIsToldAnotherRunsAndRaisesTheFirst) {
    const QString key = uniqueKey("raise");
    SingleInstance first(key);
    int raised = 0;
    QObject::connect(&first, &SingleInstance::raiseRequested, [&raised] { ++raised; });
    EXPECT_FALSE(first.isRunning());
    EXPECT_FALSE(first.isRunning()) << "the answer does not change on asking again";

    SingleInstance second(key);
    EXPECT_TRUE(second.isRunning());
    EXPECT_TRUE(waitFor([&] { return raised > 0; }));

    SingleInstance other(uniqueKey("another key"));
    EXPECT_FALSE(other.isRunning()) << "another user or preferences folder is another game";
}

TEST(SingleInstance, TheKeyIsFreeAgainWhenTheFirstEnds) {
    const QString key = uniqueKey("ends");
    {
        SingleInstance first(key);
        ASSERT_FALSE(first.isRunning());
    }
    SingleInstance next(key);
    EXPECT_FALSE(next.isRunning());
}

// Another process holds the key, then dies by SIGKILL leaving its lock file
// and a socket file behind, as a crash would.
TEST(SingleInstance, ALiveHolderWinsAndACrashedOneBlocksNothing) {
    const QString key = uniqueKey("crash");
    const QByteArray lock = QFile::encodeName(lockPath(key));
    const QByteArray socket = QFile::encodeName(socketPath(key));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int fd = ::open(lock.constData(), O_RDWR | O_CREAT, 0600);
        const bool locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        const int leftover = ::open(socket.constData(), O_RDWR | O_CREAT, 0600);
        if (leftover >= 0) ::close(leftover);
        const char answer = locked ? 'y' : 'n';
        if (::write(ready[1], &answer, 1) != 1) _exit(1);
        for (;;) pause();
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    {
        SingleInstance whileAlive(key);
        EXPECT_TRUE(whileAlive.isRunning());
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_TRUE(QFile::exists(QString::fromLocal8Bit(socket))) << "the crash left its socket behind";

    SingleInstance afterCrash(key);
    int raised = 0;
    QObject::connect(&afterCrash, &SingleInstance::raiseRequested, [&raised] { ++raised; });
    EXPECT_FALSE(afterCrash.isRunning());
    SingleInstance later(key);
    EXPECT_TRUE(later.isRunning());
    EXPECT_TRUE(waitFor([&] { return raised > 0; })) << "the new first instance listens";
}

}  // namespace
