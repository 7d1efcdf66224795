// tests/gameplay/autopilot_test.cpp -- every shipped level can be completed at
// normal speed from its start, by a player that only holds arrow keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/gameplay/autopilot.h"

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
