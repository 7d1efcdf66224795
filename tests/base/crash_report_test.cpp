// tests/base/crash_report_test.cpp -- what a crash leaves: a report of the
// version, the cause, the screen and a backtrace for a fatal signal and for
// an exception that ends the program, and the next start's look for a
// report it has not told of yet.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "base/crash_report.h"

namespace {

class CrashReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* saved = std::getenv("XDG_STATE_HOME");
        savedState = saved != nullptr ? saved : "";
        setenv("XDG_STATE_HOME", state.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override { setenv("XDG_STATE_HOME", savedState.c_str(), 1); }

    QStringList reports() const {
        return QDir(state.filePath(QStringLiteral("ferrowick")))
            .entryList({QStringLiteral("crash-*.txt")}, QDir::Files, QDir::Name);
    }
    QString report(const QString& name) const {
        QFile file(state.filePath(QStringLiteral("ferrowick/") + name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir state;
    std::string savedState;
};

[[noreturn]] void crashBy(int number) {
    installCrashReport();
    noteCrashScreen(ScreenState::Play);
    std::raise(number);
    std::_Exit(0);
}

[[gnu::noinline]] void throwBoardFault() { throw std::runtime_error("the board has no start"); }

void throwPastNoexcept() noexcept { throwBoardFault(); }

}  // namespace

TEST_F(CrashReportTest, TheFolderFollowsTheStateHome) {
    EXPECT_EQ(crashReportFolder(), state.path().toStdString() + "/ferrowick");
    setenv("XDG_STATE_HOME", "relative/state", 1);  // not absolute: ignored
    const char* home = std::getenv("HOME");
    EXPECT_EQ(crashReportFolder(), std::string(home != nullptr ? home : "") + "/.local/state/ferrowick");
}

// The sanitizers keep SIGSEGV, SIGBUS and SIGFPE for themselves; SIGILL and
// SIGABRT go through the same handler.
TEST_F(CrashReportTest, AFatalSignalWritesAReportAndStillEndsByTheSignal) {
    const struct {
        int number;
        const char* cause;
    } cases[] = {{SIGILL, "cause: signal 4 (ILL)"}, {SIGABRT, "cause: signal 6 (ABRT)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        EXPECT_EXIT(crashBy(c.number), ::testing::KilledBySignal(c.number),
                    "crashed; the report is in .*/ferrowick/crash-");
        const QStringList written = reports();
        ASSERT_EQ(written.size(), 1);
        const QString text = report(written.front());
        EXPECT_TRUE(text.startsWith(QStringLiteral("Ferrowick crash report\nversion: " FERROWICK_VERSION "\n")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.cause))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\nscreen: play\n"))) << text.toStdString();
        const QString trace = text.section(QStringLiteral("backtrace:\n"), 1);
        EXPECT_GE(trace.count(QLatin1Char('\n')), 3) << "a backtrace of several calls";
        QFile::remove(state.filePath(QStringLiteral("ferrowick/") + written.front()));
    }
}

// An exception past a noexcept ends in std::terminate: one report names it,
// and the abort that follows writes no second one.
TEST_F(CrashReportTest, AnUncaughtExceptionWritesOneReportNamingIt) {
    EXPECT_EXIT(
        {
            installCrashReport();
            throwPastNoexcept();
        },
        ::testing::KilledBySignal(SIGABRT), "crashed; the report is in");
    const QStringList written = reports();
    ASSERT_EQ(written.size(), 1);
    const QString text = report(written.front());
    EXPECT_TRUE(text.contains(QStringLiteral("cause: uncaught exception: the board has no start\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nscreen: start-up\n")));
}

TEST_F(CrashReportTest, TheNextStartTellsOfTheNewestReportOnce) {
    EXPECT_TRUE(takeNewCrashReport().empty()) << "no folder yet";
    const std::string first = writeExceptionReport("uncaught exception: one");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(takeNewCrashReport(), first);
    EXPECT_EQ(crashReportOfThisStart(), first);
    EXPECT_TRUE(takeNewCrashReport().empty()) << "told already";
    EXPECT_TRUE(crashReportOfThisStart().empty());
    // A later crash is new again; the one before it is not named.
    const std::string older = state.filePath(QStringLiteral("ferrowick/crash-20000101-000000-1.txt")).toStdString();
    ASSERT_TRUE(QFile(QString::fromStdString(first)).copy(QString::fromStdString(older)));
    struct timespec times[2] = {{946684800, 0}, {946684800, 0}};
    utimensat(AT_FDCWD, older.c_str(), times, 0);
    const std::string second = writeExceptionReport("uncaught exception: two");
    ASSERT_NE(second, first) << "a second report in the same second keeps the first";
    // The file system's clock may not have moved: push the new one later.
    struct timespec later[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
    utimensat(AT_FDCWD, second.c_str(), later, 0);
    EXPECT_EQ(takeNewCrashReport(), second);
}
