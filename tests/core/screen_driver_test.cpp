// tests/core/screen_driver_test.cpp -- the screen-state driver with a
// recording runner: which codes it runs and where it stops.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_main.h"

namespace {

std::vector<ScreenState> script;  // what the runner returns, in order
std::vector<ScreenState> ran;     // what the driver asked it to run

ScreenState recordingRunner(ScreenState code) {
    ran.push_back(code);
    if (ran.size() > script.size()) return ScreenQuit;
    return script[ran.size() - 1];
}

std::vector<ScreenState> drive(ScreenState first, std::vector<ScreenState> results) {
    script = std::move(results);
    ran.clear();
    runDriver(first, recordingRunner);
    return ran;
}

}  // namespace

TEST(ScreenDriver, RunsEachReturnedCodeUntilQuit) {
    EXPECT_EQ(drive(ScreenMainMenu, {ScreenStartLevel, ScreenDifficulty, ScreenPlay, ScreenEnterHighScore,
                                     ScreenHighScores, ScreenMainMenu, ScreenQuit}),
              (std::vector<ScreenState>{ScreenMainMenu, ScreenStartLevel, ScreenDifficulty, ScreenPlay,
                                        ScreenEnterHighScore, ScreenHighScores, ScreenMainMenu}));
    EXPECT_EQ(drive(ScreenOptions, {ScreenLanguage, ScreenCredits, ScreenEditor, ScreenQuit}),
              (std::vector<ScreenState>{ScreenOptions, ScreenLanguage, ScreenCredits, ScreenEditor}));
}

// Codes no screen answers to end the driver exactly as ScreenQuit does.
TEST(ScreenDriver, CodesOutsideTheTableEndLikeQuit) {
    for (ScreenState code : {0, 2, 11, 14, -1, 12}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(drive(ScreenMainMenu, {code, ScreenMainMenu}), std::vector<ScreenState>{ScreenMainMenu});
        EXPECT_TRUE(drive(code, {ScreenMainMenu}).empty());
        EXPECT_FALSE(isDriverScreen(code));
    }
}

TEST(ScreenDriver, EveryTableCodeIsRun) {
    for (ScreenState code : {1, 3, 4, 5, 6, 7, 8, 9, 10, 13}) EXPECT_TRUE(isDriverScreen(code)) << code;
}
