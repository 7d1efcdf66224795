// tests/core/start_up_test.cpp -- start-up failures: a missing or damaged
// data file ends the process with status -1, silently, and writes no
// preferences.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>

#include "base/files.h"
#include "base/persistent_state.h"
#include "core/game_main.h"

namespace {

class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        setenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit().constData(), 1);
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

TEST_F(StartUpTest, MissingDataFilesEndTheStartNamingTheFile) {
    EXPECT_EXIT(gameMain(0, nullptr), ::testing::ExitedWithCode(255), "missing resource .*language\\.dat\n");
    EXPECT_FALSE(preferencesWritten());
}

TEST_F(StartUpTest, DamagedLanguageFileEndsTheStart) {
    std::ofstream(dir.filePath("Resources/language.dat").toStdString(), std::ios::binary) << "\x00\x29\x00";
    std::ofstream(dir.filePath("Resources/sprites.dat").toStdString(), std::ios::binary) << "";
    EXPECT_EXIT(gameMain(0, nullptr), ::testing::ExitedWithCode(255), "pictures .* could not be loaded\n");
    EXPECT_FALSE(preferencesWritten());
}
