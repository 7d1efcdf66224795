// tests/gameplay/autopilot_test.cpp -- every shipped level can be completed at
// normal speed from its start, by a player that only holds arrow keys: the
// autopilot, or where its greed traps the train, the checker's winning run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/gameplay/autopilot.h"
#include "tests/gameplay/golden_run.h"

namespace {

TEST(Autopilot, CompletesEveryShippedLevelAtNormalSpeed) {
    const auto files = headless::shippedLevelFiles();
    EXPECT_GE(files.size(), 30u);
    for (size_t i = 0; i < files.size(); ++i) {
        std::string error;
        ASSERT_TRUE(headless::putLevel(0, headless::readText(files[i]), &error))
            << files[i].filename() << ": " << error;
        headless::beginLevel(0, 1, 1 + i);
        const autopilot::Outcome outcome = autopilot::play();
        if (!outcome.completed && !outcome.crashed) {
            ADD_FAILURE() << files[i].filename() << ": the autopilot ran out of time";
            continue;
        }
        if (outcome.crashed) {
            // Levels that punish the nearest wagon first: the checker's run
            // must then win from the game's own start without a crash.
            const std::string text = headless::readText(files[i]);
            const golden::Run run = golden::recordProof(files[i].filename().string(), text, 1, 1 + i);
            EXPECT_EQ(run.end.result, "won")
                << files[i].filename() << ": neither the autopilot nor the checker's run wins";
            EXPECT_EQ(run.end.lives, kStartLives) << files[i].filename() << ": the checker's run lost a life";
            continue;
        }
        EXPECT_TRUE(outcome.completed) << files[i].filename() << (outcome.crashed ? " crashed" : " ran out of time")
                                       << " after " << outcome.frames << " frames with " << outcome.wagonsLeft
                                       << " wagons left";
        EXPECT_GE(playState.lives, kStartLives) << files[i].filename() << " lost a life";
        if (getenv("AUTOPILOT_VERBOSE"))
            std::printf("%s: %d frames, %d cars\n", files[i].filename().c_str(), outcome.frames,
                        playState.train.carCount);
    }
}

}  // namespace
