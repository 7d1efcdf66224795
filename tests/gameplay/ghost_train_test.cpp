// tests/gameplay/ghost_train_test.cpp -- the ghost train: the best run of the
// level played beside a golden run leaves that run's every figure and hash as
// recorded, sets off with the player's train, goes its own way, and is drawn
// under the train.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "audio/sound_manager.h"
#include "gameplay/ghost_train.h"
#include "gameplay/play_hash.h"
#include "tests/gameplay/game_recording.h"
#include "tests/private_data_home.h"

namespace {

struct GhostTrainTest : PrivateDataHome {};

// The autopilot's game of the first shipped levels leaves their best runs.
void keepBestRuns(const std::filesystem::path& folder, int levels, int difficulty = 1) {
    replays::putShippedLevels();
    replays::playShippedGame(levels, difficulty, 91, (folder / "game.fwreplay").string(),
                             [](const LevelRunRecorder&, const PlayState&) {});
}

TEST_F(GhostTrainTest, AGoldenRunWithTheGhostBesideItEndsOnItsRecordedFigures) {
    std::string text;
    const golden::Run run = replays::goldenRun("001", text);
    keepBestRuns(folder, 1, run.difficulty);
    // The golden run is played on its level alone, as the best run's level is.
    golden::startRun(run, text);
    const golden::Figures alone = golden::replay(run, text);
    golden::startRun(run, text);
    GhostTrain ghost;
    beginGhost(ghost, 0, run.difficulty);
    ASSERT_TRUE(ghost.active) << "the first level has a best run";
    EXPECT_EQ(ghost.game->paused, 0) << "the ghost sets off with the player";
    const bool mutedBefore = soundManager.effectsMuted;
    const PlayState ghostAtStart = *ghost.game;
    StepEvent last = StepEvent::None;
    int ghostSteps = 0;
    for (const PlayInput& input : run.inputs) {
        last = stepPlay(input);
        if (last == StepEvent::LevelWon || last == StepEvent::GameLost) break;
        if (last == StepEvent::LevelRestarted) restartGhost(ghost);
        if (!playState.paused && playState.train.stopUntil == -1 && ghost.active) {
            stepGhost(ghost);
            ++ghostSteps;
        }
    }
    const golden::Figures beside = golden::figuresOf(last);
    EXPECT_TRUE(beside == alone) << "score " << beside.score << " for " << alone.score << ", hash " << beside.hash
                                 << " for " << alone.hash;
    EXPECT_EQ(soundManager.effectsMuted, mutedBefore);
    EXPECT_GT(ghostSteps, 100);
    EXPECT_NE(hashPlayState(*ghost.game), hashPlayState(ghostAtStart)) << "the ghost went its way";
}

TEST_F(GhostTrainTest, ALevelWithoutABestRunHasNoGhostAndTheGhostIsDrawnUnderTheTrain) {
    keepBestRuns(folder, 1);
    GhostTrain ghost;
    beginGhost(ghost, 1, 1);
    EXPECT_FALSE(ghost.active);
    EXPECT_EQ(shownGhost(ghost), nullptr);
    beginGhost(ghost, 0, 0);  // another difficulty
    EXPECT_FALSE(ghost.active);
    beginGhost(ghost, 0, 1);
    ASSERT_TRUE(ghost.active);
    newGame(0, 1, 5);
    headless::prepareScreen();
    DrawList without, with;
    drawPlayFrame(playState, without);
    drawPlayFrame(playState, with, shownGhost(ghost));
    const int ghostCars = ghost.game->train.carCount;
    ASSERT_EQ(with.count, without.count + ghostCars);
    for (int i = 0; i < ghostCars; ++i) EXPECT_EQ(with.entries[i].sprite, ghost.game->train.carKinds[i]) << i;
    // Stepped to its end, the ghost is gone.
    for (int s = 0; s < 100000 && ghost.active; ++s) stepGhost(ghost);
    EXPECT_FALSE(ghost.active);
    EXPECT_EQ(shownGhost(ghost), nullptr);
}

}  // namespace
