// tests/core/start_up_test.cpp -- start-up failures: a missing or damaged
// data file ends the process with status -1, silently, and writes no
// preferences.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <unistd.h>
#include <csignal>
#include <filesystem>

#include <cstdlib>
#include <fstream>
#include <string>

#include "base/files.h"
#include "base/persistent_state.h"
#include "core/game_main.h"
#include "host/host_signals.h"

namespace {

class StartUpTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "test_core";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance()) static QGuiApplication app(argc, argv);
    }
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        setenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit().constData(), 1);
        setenv("XDG_DATA_HOME", (dir.path() + "/data").toLocal8Bit().constData(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_TRUE(QDir(dir.path()).mkpath("Resources"));
        setResourceFolderForTesting((dir.path() + "/Resources").toStdString());
    }
    void TearDown() override { setResourceFolderForTesting(""); }

    bool preferencesWritten() const { return QFile::exists(dir.path() + "/config/com.pellanor.Ferrowick.pref"); }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(StartUpTest, MissingDataFilesEndTheStartWithOneLine) {
    EXPECT_EXIT(gameMain(0, nullptr), ::testing::ExitedWithCode(255),
                "^ferrowick: language.dat missing; looked in: [^\n]*/Resources\n$");
    EXPECT_FALSE(preferencesWritten());
}

TEST_F(StartUpTest, DamagedLanguageFileEndsTheStart) {
    std::ofstream(dir.filePath("Resources/language.dat").toStdString(), std::ios::binary) << "\x00\x29\x00";
    std::ofstream(dir.filePath("Resources/sprites.dat").toStdString(), std::ios::binary) << "";
    EXPECT_EXIT(gameMain(0, nullptr), ::testing::ExitedWithCode(255),
                "^ferrowick: language.dat refused \\(empty\\): [^\n]*; looked in: [^\n]*\n$");
    EXPECT_FALSE(preferencesWritten());
}

// The shipped resources with one file taken away or damaged: each start
// ends with status 255 and one line that names the file and what was wrong.
// (The sounds are looked up only once a device opens: the sound manager's
// tests cover them.)
TEST_F(StartUpTest, EachMissingOrRefusedResourceIsNamedInOneLine) {
    const QString shipped = QStringLiteral(FERROWICK_BUILD_DIR "/Resources");
    if (!QFile::exists(shipped + "/sprites.dat")) GTEST_SKIP() << "no generated resources in this build";
    // A returning player: no language page waits for a key.
    applyDefaultPreferences();
    persistentState.language = 0;
    savePreferences();
    const std::string resources = (dir.path() + "/Resources").toStdString();
    struct Case {
        const char* file;
        bool present;
        std::string content;
        const char* line;  // the report's regular expression, after "ferrowick: "
    };
    const Case cases[] = {
        {"sprites.dat", false, {}, "sprites.dat missing; looked in: "},
        {"sprites.dat", true, std::string("\x00\x05\x00", 3),
         "sprites.dat refused \\(sprite 0: count past the file\\): "},
        {"language.dat", true, std::string("\x00\x28\x00\x15\x00\x01", 6),
         "language.dat refused \\(bad magic[^)]*\\): "},
        {"levels.dat", false, {}, "levels.dat missing; looked in: "},
        {"levels.dat", true, std::string("\x00\x07\x00\x00", 4), "levels.dat refused \\(count past the file\\): "},
        {"movies/railway.mov", false, {}, "movies/railway.mov missing; looked in: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QDir(dir.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(resources) + "/Sounds"));
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(resources) + "/movies"));
        savePreferences();
        QDirIterator files(shipped, QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString from = files.next();
            if (!files.fileInfo().isFile()) continue;
            const QString name = QDir(shipped).relativeFilePath(from);
            if (name == QLatin1String(c.file)) continue;
            QDir().mkpath(QFileInfo(QString::fromStdString(resources) + "/" + name).path());
            ASSERT_TRUE(QFile::link(from, QString::fromStdString(resources) + "/" + name)) << name.toStdString();
        }
        if (c.present)
            std::ofstream(resources + "/" + c.file, std::ios::binary)
                .write(c.content.data(), static_cast<std::streamsize>(c.content.size()));
        // A missing movie is found once the game runs: the status comes
        // back from gameMain after the clean-up.
        EXPECT_EXIT(std::exit(gameMain(0, nullptr)), ::testing::ExitedWithCode(255),
                    std::string("(^|\n)ferrowick: ") + c.line + "[^\n]*\n$");
    }
}
namespace {

const std::filesystem::path kBuiltResources = std::filesystem::path(FERROWICK_BUILD_DIR) / "Resources";

// The built resources, linked into the test's folder; the language picture
// files are copied, cut to `keep` bytes (all of them: whichever the first
// language names).
void linkBuiltResources(const QString& folder, long keep) {
    for (const auto& entry : std::filesystem::directory_iterator(kBuiltResources)) {
        const std::filesystem::path to = std::filesystem::path(folder.toStdString()) / entry.path().filename();
        const std::string name = entry.path().filename().string();
        if (name.rfind("lang_", 0) == 0 && keep >= 0) {
            std::filesystem::copy_file(entry.path(), to);
            std::filesystem::resize_file(to, static_cast<uintmax_t>(keep));
        } else {
            std::filesystem::create_symlink(entry.path(), to);
        }
    }
}

}  // namespace

// An empty or cut-short picture file of the chosen language used to start
// the game with every sign blank; it is refused like the other data files.
TEST_F(StartUpTest, AnEmptyOrTruncatedLanguagePictureFileEndsTheStart) {
    if (!std::filesystem::exists(kBuiltResources / "language.dat")) GTEST_SKIP() << "no generated resources";
    for (const long keep : {0L, 100L, 5000L}) {
        SCOPED_TRACE(keep);
        QTemporaryDir resources;
        linkBuiltResources(resources.path(), keep);
        setResourceFolderForTesting(resources.path().toStdString());
        applyDefaultPreferences();
        persistentState.language = 0;
        savePreferences();
        EXPECT_EXIT(gameMain(0, nullptr), ::testing::ExitedWithCode(255), "lang_[a-z]+\\.dat refused");
    }
}

// Closing the window or SIGTERM on the first start's language page ends the
// program: no opening movie, no main menu with blank signs; the preferences
// are written with no language, so the next start asks again.
TEST_F(StartUpTest, AQuitOnTheFirstStartLanguagePageEndsTheProgram) {
    if (!std::filesystem::exists(kBuiltResources / "language.dat")) GTEST_SKIP() << "no generated resources";
    setResourceFolderForTesting(kBuiltResources.string());
    EXPECT_EXIT(
        {
            alarm(60);  // the old way went on to the movie and the menu, for ever
            hostCatchEndSignals();
            std::raise(SIGTERM);  // noted now, seen by the language page's first poll
            std::exit(gameMain(0, nullptr));
        },
        ::testing::ExitedWithCode(0), "");
    ASSERT_TRUE(preferencesWritten());
    QFile file(dir.path() + "/config/com.pellanor.Ferrowick.pref");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    PersistentState record{};
    ASSERT_EQ(file.read(reinterpret_cast<char*>(&record), sizeof record), static_cast<qint64>(sizeof record));
    EXPECT_EQ(record.language, -1);
}
