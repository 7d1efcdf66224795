// tests/gameplay/attract_recording_test.cpp -- the recording shipped for the
// idle main menu (assets/replays/attract.fwreplay): a game of the first
// shipped levels played by the autopilot. It must play to its own figures on
// today's rules and hold today's levels; with FERROWICK_RECORD_GOLDEN=1 it is
// played and written anew (`make golden`, beside the golden runs).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/identity.h"
#include "tests/gameplay/game_recording.h"

namespace {

const std::filesystem::path kAttract = FERROWICK_SOURCE_DIR "/assets/replays/attract.fwreplay";
// Enough levels for a minute or two of play, a clean run of each.
constexpr int kAttractLevels = 4;
constexpr int kAttractDifficulty = 1;
constexpr uint64_t kAttractSeed = 2027;

void recordAttract() {
    const std::string made = kAttract.string() + ".new";
    replays::playShippedGame(
        kAttractLevels, kAttractDifficulty, kAttractSeed, made, [](const LevelRunRecorder&, const PlayState&) {},
        kProductVersion);
    std::filesystem::rename(made, kAttract);
}

TEST(AttractRecording, TheShippedRecordingPlaysToItsFiguresOnTodaysLevels) {
    const char* home = std::getenv("XDG_DATA_HOME");
    const std::string keptHome = home ? home : "";
    // The best runs the recording's levels offer go nowhere the player keeps.
    const std::filesystem::path scratch =
        std::filesystem::path(::testing::TempDir()) / ("attract_recording_" + std::to_string(getpid()));
    setenv("XDG_DATA_HOME", scratch.c_str(), 1);
    replays::putShippedLevels();
    if (const char* record = std::getenv("FERROWICK_RECORD_GOLDEN"); record && std::string(record) == "1")
        recordAttract();
    if (home)
        setenv("XDG_DATA_HOME", keptHome.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(scratch);
    const std::vector<uint8_t> levels = serializeLevels(levelSet);
    Replay replay;
    std::string why;
    ASSERT_TRUE(loadReplay(kAttract.string(), replay, why))
        << "the shipped attract recording is refused (" << why << "): run `make golden` to record it again";
    EXPECT_TRUE(replay.start.levelBytes == levels)
        << "the shipped attract recording was made on other levels: run `make golden` to record it again";
    ReplayFigures reached;
    EXPECT_TRUE(verifyReplay(replay, reached, why))
        << "the shipped attract recording is stale (" << why << "): run `make golden` to record it again";
    const double minutes = replay.coveredSteps * kStepMs / 60000.0;
    EXPECT_GE(minutes, 0.75);
    EXPECT_LE(minutes, 2.5);
}

}  // namespace
