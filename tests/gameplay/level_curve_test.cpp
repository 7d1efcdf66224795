// tests/gameplay/level_curve_test.cpp -- the shipped levels rise as a curve:
// from the fourth on none is won by leaving the train alone and careless
// steering loses a life often, the choices climb within each wave of eight,
// and every level can be won at every speed.
#include <gtest/gtest.h>

#include "gameplay/level_measure.h"
#include "tests/gameplay/headless.h"
#include "tools/levels/level_text.h"

namespace {

constexpr size_t kTeachingLevels = 3;  // the first levels each show one idea
constexpr size_t kWave = 8;            // choices climb over each run of eight
constexpr int kCarelessRuns = 100;
constexpr int kCarelessLossPercent = 25;  // at least, from the fourth level

LevelRecord shippedLevel(const std::filesystem::path& file) {
    LevelText level;
    std::string error;
    EXPECT_TRUE(parseLevelText(headless::readText(file), level, error)) << file.filename() << ": " << error;
    return level.level;
}

// One test a wave of eight levels, so that the waves are measured side by
// side.
class LevelCurve : public ::testing::TestWithParam<size_t> {};

TEST_P(LevelCurve, TheLevelsOfAWaveAskMoreOfThePlayerOneByOne) {
    const auto files = headless::shippedLevelFiles();
    ASSERT_EQ(files.size(), 4 * kWave);
    int choicesBefore = 0;
    for (size_t i = GetParam() * kWave; i < (GetParam() + 1) * kWave; ++i) {
        const std::string name = files[i].filename().string();
        const LevelMeasure m = measureLevel(shippedLevel(files[i]), i < kTeachingLevels ? 0 : kCarelessRuns);
        ASSERT_TRUE(m.check.completable) << name << ": " << levelCheckLine(int(i) + 1, m.check);
        EXPECT_GE(m.check.choices, choicesBefore) << name << ": fewer choices than the level before in its wave";
        choicesBefore = m.check.choices;
        if (i < kTeachingLevels) continue;
        EXPECT_FALSE(m.check.completesWithoutInput) << name << " is won with no input";
        EXPECT_GE(m.check.choices, 1) << name;
        EXPECT_GE(m.crashingWrongTurns, 1) << name << ": no wrong turn of its best run costs a life";
        EXPECT_GE(100 * m.carelessCrashes, kCarelessLossPercent * m.carelessRuns)
            << name << ": careless play lost a life in only " << m.carelessCrashes << " of " << m.carelessRuns;
    }
}

// Normal speed is the test above's.
TEST_P(LevelCurve, EveryLevelOfAWaveCanBeWonAtTheSlowAndTheFastSpeed) {
    const auto files = headless::shippedLevelFiles();
    ASSERT_EQ(files.size(), 4 * kWave);
    for (size_t i = GetParam() * kWave; i < (GetParam() + 1) * kWave; ++i) {
        const auto& file = files[i];
        const LevelRecord level = shippedLevel(file);
        for (int difficulty : {0, 2}) {
            const LevelCheck check = checkLevelRecord(level, CheckBudget{}, difficulty);
            EXPECT_TRUE(check.completable) << file.filename() << " at difficulty " << difficulty << ": "
                                           << (check.faults.empty() ? "" : check.faults.front());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Waves, LevelCurve, ::testing::Values(0u, 1u, 2u, 3u));

// Careless play is a fixed sequence for each seed: the same level and seed
// give the same outcome, so the share above is a figure, not a gamble.
TEST(CarelessPlay, IsTheSameForTheSameSeed) {
    const LevelRecord level = shippedLevel(headless::shippedLevelFiles().at(kTeachingLevels));
    int differing = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        const bool once = carelessRunCrashes(level, seed);
        EXPECT_EQ(carelessRunCrashes(level, seed), once) << seed;
        differing += once != carelessRunCrashes(level, seed + 1) ? 1 : 0;
    }
    EXPECT_GT(differing, 0) << "every seed plays alike: the choices are not random";
}

}  // namespace
