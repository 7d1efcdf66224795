// tests/core/screen_driver_test.cpp -- the screen-state driver with a
// recording runner: which codes it runs and where it stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_main.h"

namespace {

std::vector<ScreenState> script;  // what the runner returns, in order
std::vector<ScreenState> ran;     // what the driver asked it to run

ScreenState recordingRunner(ScreenState code) {
    ran.push_back(code);
    if (ran.size() > script.size()) return ScreenState::Quit;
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
    EXPECT_EQ(drive(ScreenState::MainMenu,
                    {ScreenState::StartLevel, ScreenState::Difficulty, ScreenState::Play, ScreenState::EnterHighScore,
                     ScreenState::HighScores, ScreenState::MainMenu, ScreenState::Quit}),
              (std::vector<ScreenState>{ScreenState::MainMenu, ScreenState::StartLevel, ScreenState::Difficulty,
                                        ScreenState::Play, ScreenState::EnterHighScore, ScreenState::HighScores,
                                        ScreenState::MainMenu}));
    EXPECT_EQ(drive(ScreenState::Options,
                    {ScreenState::Language, ScreenState::Credits, ScreenState::Editor, ScreenState::Quit}),
              (std::vector<ScreenState>{ScreenState::Options, ScreenState::Language, ScreenState::Credits,
                                        ScreenState::Editor}));
}

ScreenState code(int number) { return static_cast<ScreenState>(number); }

// A code no screen answers to is a fault of the program: it ends the run at
// once with a message naming the code, wherever it turns up.
TEST(ScreenDriverDeathTest, CodesOutsideTheTableEndTheProgramWithAMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int number : {0, 2, 11, 16, -1}) {
        SCOPED_TRACE(number);
        const std::string message = "no screen answers to code " + std::to_string(number);
        EXPECT_DEATH(drive(ScreenState::MainMenu, {code(number), ScreenState::MainMenu}), message);
        EXPECT_DEATH(drive(code(number), {ScreenState::MainMenu}), message);
        EXPECT_DEATH(runScreen(code(number)), message);
        EXPECT_FALSE(isDriverScreen(code(number)));
    }
}

TEST(ScreenDriver, QuitEndsTheDriverWithoutRunningAScreen) {
    EXPECT_EQ(drive(ScreenState::MainMenu, {ScreenState::Quit, ScreenState::MainMenu}),
              std::vector<ScreenState>{ScreenState::MainMenu});
    EXPECT_TRUE(drive(ScreenState::Quit, {ScreenState::MainMenu}).empty());
    EXPECT_FALSE(isDriverScreen(ScreenState::Quit));
    EXPECT_FALSE(isDriverScreen(ScreenState::Stay));
}

TEST(ScreenDriver, EveryTableCodeIsRun) {
    for (int number : {1, 3, 4, 5, 6, 7, 8, 9, 10, 13}) EXPECT_TRUE(isDriverScreen(code(number))) << number;
}
