// tests/gameplay/play_step_test.cpp -- the fixed step of play: the random
// generator against its reference, the steps a frame runs, positions over
// time as the per-frame code gave them, and the same game from the same seed
// and input, step by step.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "gameplay/play_hash.h"
#include "gameplay/play_loop.h"
#include "tests/gameplay/autopilot.h"

namespace {

// FERROWICK_SOURCE_DIR has to be defined by the build as a string literal, because it is joined to
// the path by literal concatenation.
const std::filesystem::path kLevels = FERROWICK_SOURCE_DIR "/assets/levels";
const std::filesystem::path kGolden = FERROWICK_SOURCE_DIR "/tests/gameplay/golden";

TEST(Pcg32, GivesTheReferenceSequence) {
    // The reference generator's demonstration seeds it with 42 and stream 54.
    Pcg32 rng = seedPcg32(42, 54);
    // The order counts as much as the values: each draw advances rng, so one extra or missing draw
    // shifts every later comparison.
    const uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t e : expected) EXPECT_EQ(nextPcg32(rng), e);
}

TEST(Pcg32, BoundedDrawsAreEvenAndStayBelowTheBound) {
    Pcg32 rng = seedPcg32(7, 54);
    // A bound of 1 is the degenerate case, where 0 is the one legal result and all 9000 draws must
    // land in a single bucket.
    for (uint32_t bound : {1u, 4u, 9u, 15u}) {
        std::vector<int> seen(bound, 0);
        const int draws = 9000;
        for (int i = 0; i < draws; ++i) {
            const uint32_t r = pcg32Below(rng, bound);
            // This has to be an ASSERT and come before the increment, since r indexes seen, which
            // has exactly bound entries.
            ASSERT_LT(r, bound);
            seen[r] += 1;
        }
        // The tolerance is 2% of all draws, not of a bucket: for bound 15 each bucket expects 600
        // and may be off by 180. The seed is fixed, so the counts are the same on each run.
        for (uint32_t k = 0; k < bound; ++k) EXPECT_NEAR(seen[k], draws / static_cast<double>(bound), draws * 0.02);
    }
}

TEST(PlayStep, AFrameRunsTheWholeStepsItsTimeHoldsAndOwesTheRest) {
    // Time is carried over in owed. With 15 ms owed, a 15 ms frame makes 30 ms: one 16 ms step, 14
    // left. The 60000 ms stall counts as 1000 ms, which is 62 steps (992 ms) with 8 left.
    const struct {
        int frameMs, owedBefore, steps, owedAfter;
    } cases[] = {
        {16, 0, 1, 0},     {17, 0, 1, 1}, {15, 0, 0, 15}, {15, 15, 1, 14},
        {40, 0, 2, 8},     {0, 8, 0, 8},  {-5, 8, 0, 8},  // a clock that ran back owes nothing more
        {60000, 0, 62, 8},                                // a stall catches up a second at most
    };
    for (const auto& c : cases) {
        // stepsForFrame takes owed by reference and updates it, so each case works on its own
        // copy.
        int owed = c.owedBefore;
        EXPECT_EQ(stepsForFrame(c.frameMs, owed), c.steps) << c.frameMs;
        EXPECT_EQ(owed, c.owedAfter) << c.frameMs;
    }
    // Frames of every length a busy machine gives: the steps keep up with
    // the clock, so the train covers as many pixels a second as it did.
    const int pattern[] = {16, 17, 16, 33, 5, 16, 50, 16, 17, 24};
    int owed = 0, steps = 0, elapsed = 0;
    for (int i = 0; i < 1000; ++i) {
        const int ms = pattern[i % 10];
        elapsed += ms;
        steps += stepsForFrame(ms, owed);
        // The difference is the time not yet stepped. Keeping it between 0 and one step shows that
        // no milliseconds are lost or counted twice. One pass of the pattern is 210 ms, so the
        // 1000 frames add up to 21000 ms: 1312 steps and 8 ms owed.
        ASSERT_LT(elapsed - steps * kStepMs, kStepMs);
        ASSERT_GE(elapsed - steps * kStepMs, 0);
    }
}

// The keys and figures recorded from the code that advanced play by each
// frame's milliseconds, replayed at one step a 16 ms frame.
TEST(PlayStep, TheTrainMovesAsThePerFrameCodeMovedIt) {
    std::ifstream in(kGolden / "frame_time_positions.txt");
    ASSERT_TRUE(in) << "no recorded positions";
    std::map<int, int> keys;
    std::map<int, uint64_t> positions;
    int endStep = 0, endCars = 0, endScore = 0, endComplete = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string what;
        words >> what;
        int step = 0;
        if (what == "key") {
            // The left side of >> is evaluated first, so step has already been read when
            // keys[step] picks the entry to fill.
            words >> step >> keys[step];
        } else if (what == "positions") {
            std::string hex;
            words >> step >> hex;
            positions[step] = std::stoull(hex, nullptr, 16);
        } else if (what == "end") {
            std::string w;
            // w swallows the label word that stands before each of the last three figures.
            words >> endStep >> w >> endCars >> w >> endScore >> w >> endComplete;
        }
    }
    // Without these two checks an empty or cut-off recording would leave nothing to compare and
    // the test would pass.
    ASSERT_GT(endStep, 1000);
    ASSERT_GE(positions.size(), 20u);
    ASSERT_TRUE(headless::putLevel(0, headless::readText(kLevels / "023-ring-road.txt")));
    headless::beginLevel(0);
    // FNV-1a over the low bytes of v, lowest byte first, so the result does not depend on the byte
    // order of the machine.
    const auto mix = [](uint64_t h, uint64_t v, int bytes) {
        for (int k = 0; k < bytes; ++k) {
            h ^= (v >> (8 * k)) & 0xFF;
            h *= 1099511628211ull;
        }
        return h;
    };
    // h is never reset, so each checkpoint covers every frame up to it. A first mismatch therefore
    // lies after the previous checkpoint that matched.
    uint64_t h = 14695981039346656037ull;
    for (int step = 0; step < endStep; ++step) {
        // Keys change before the step runs, and a key stays held until a later entry replaces it;
        // code 0 lets go.
        if (auto key = keys.find(step); key != keys.end()) {
            if (key->second != 0)
                headless::holdKey(key->second);
            else
                headless::releaseKeys();
        }
        headless::simulateFrame();
        const Train& t = playState.train;
        // The fields, their order and their widths are part of the recorded hashes: changing any
        // of them invalidates the golden file. Floats go in by bit pattern, so even a last-bit
        // rounding difference shows.
        h = mix(h, std::bit_cast<uint32_t>(t.noseDistance), 4);
        h = mix(h, static_cast<uint32_t>(t.path[t.head].cell), 4);
        h = mix(h, static_cast<uint32_t>(t.carCount), 4);
        h = mix(h, static_cast<uint32_t>(playState.score), 4);
        h = mix(h, std::bit_cast<uint32_t>(playState.wagonSpacing), 4);
        h = mix(h, std::bit_cast<uint64_t>(playState.speed), 8);
        for (int i = 0; i < t.carCount; ++i) {
            const CarPose& p = t.carPoses[i];
            for (int32_t v : {p.frontX, p.frontY, p.rearX, p.rearY}) h = mix(h, static_cast<uint32_t>(v), 4);
            h = mix(h, std::bit_cast<uint32_t>(p.puff), 4);
        }
        // The hash recorded under N is taken after N frames, steps 0 to N - 1, hence the + 1.
        if (auto expected = positions.find(step + 1); expected != positions.end()) {
            ASSERT_EQ(h, expected->second) << "the train first moves otherwise before frame " << step + 1;
        }
    }
    EXPECT_EQ(playState.train.carCount, endCars);
    EXPECT_EQ(playState.score, endScore);
    EXPECT_EQ(playState.train.levelComplete, endComplete);
}

// The autopilot's game of a level, step by step: the input each step took
// and the hash after it.
struct PilotedRun {
    std::vector<PlayInput> inputs;
    std::vector<uint64_t> hashes;
};

// Plays on the global playState and ends early once stopUntil is no longer -1, so the run may hold
// fewer than the steps asked for. inputs and hashes always have the same length.
PilotedRun pilotedRun(const std::string& level, uint64_t seed, int difficulty, int steps) {
    headless::putLevel(0, headless::readText(kLevels / level));
    headless::beginLevel(0, difficulty, seed);
    PilotedRun run;
    autopilot::Pilot pilot;
    for (int s = 0; s < steps && playState.train.stopUntil == -1; ++s) {
        autopilot::steer(pilot);
        // Read after the pilot has steered and before the step, so that inputs[s] is what produced
        // hashes[s].
        run.inputs.push_back(headless::heldInput);
        headless::simulateFrame();
        run.hashes.push_back(hashPlayState(playState));
    }
    return run;
}

// Starts the same level afresh and feeds the recorded inputs straight to stepPlay, with no pilot,
// so a match depends on nothing but level, seed, difficulty and input.
std::vector<uint64_t> replayed(const std::string& level, uint64_t seed, int difficulty,
                               const std::vector<PlayInput>& inputs) {
    headless::putLevel(0, headless::readText(kLevels / level));
    headless::beginLevel(0, difficulty, seed);
    std::vector<uint64_t> hashes;
    for (const PlayInput& input : inputs) {
        stepPlay(input);
        hashes.push_back(hashPlayState(playState));
    }
    return hashes;
}

TEST(PlayStep, TheSameSeedAndInputGiveTheSameGameAfterEveryStep) {
    const struct {
        const char* level;
        uint64_t seed;
        int difficulty;
    } cases[] = {{"014-junction-town.txt", 3, 0}, {"016-lattice.txt", 11, 1}, {"007-fast-lane.txt", 5, 2}};
    for (const auto& c : cases) {
        const PilotedRun run = pilotedRun(c.level, c.seed, c.difficulty, 1500);
        // Guards against a game that ends almost at once, and makes sure the back() calls below
        // have an element to return.
        ASSERT_GT(run.inputs.size(), 100u) << c.level;
        const std::vector<uint64_t> again = replayed(c.level, c.seed, c.difficulty, run.inputs);
        ASSERT_EQ(again.size(), run.hashes.size());
        for (size_t s = 0; s < again.size(); ++s) ASSERT_EQ(again[s], run.hashes[s]) << c.level << " step " << s;
        // Another seed deals other wagons and lives: the games part.
        const std::vector<uint64_t> other = replayed(c.level, c.seed + 1, c.difficulty, run.inputs);
        EXPECT_NE(other.back(), run.hashes.back()) << c.level;
    }
}

TEST(PlayStep, DrawingAFrameChangesNothingOfTheGame) {
    ASSERT_TRUE(headless::putLevel(0, headless::readText(kLevels / "023-ring-road.txt")));
    headless::beginLevel(0, 1, 9);
    autopilot::Pilot pilot;
    for (int s = 0; s < 600; ++s) {
        autopilot::steer(pilot);
        headless::simulateFrame();
        const uint64_t before = hashPlayState(playState);
        // Alternates between the two draw lists, and hashes the state around the draw alone, so
        // the step's own changes are not blamed on drawing.
        drawPlayFrame(playState, drawLists[s % 2]);
        ASSERT_EQ(hashPlayState(playState), before) << "step " << s;
    }
    // The draw lists are global; emptying them keeps these frames from reaching later tests.
    drawLists[0].count = drawLists[1].count = 0;
}

TEST(PlayStep, TheHashSeesEveryPartOfTheGame) {
    headless::putLevel(0, headless::readText(kLevels / "023-ring-road.txt"));
    headless::beginLevel(0, 1, 4);
    const PlayState start = playState;
    const uint64_t base = hashPlayState(start);
    // Each change is tiny or a single bit, such as 1e-9 on speed, so a hash that rounded its
    // fields would fail. Swapping two preferences shows only if the starting state has them
    // different.
    const struct {
        const char* what;
        void (*change)(PlayState&);
    } cases[] = {
        {"lives", [](PlayState& g) { g.lives += 1; }},
        {"score", [](PlayState& g) { g.score += 5; }},
        {"speed", [](PlayState& g) { g.speed += 1e-9; }},
        {"spacing", [](PlayState& g) { g.wagonSpacing += 0.5f; }},
        {"a cell", [](PlayState& g) { g.board.cells[200] ^= 1; }},
        {"a preference", [](PlayState& g) { std::swap(g.preferences[0], g.preferences[1]); }},
        {"the nose", [](PlayState& g) { g.train.noseDistance += 0.001f; }},
        {"a car pose", [](PlayState& g) { g.train.carPoses[1].rearX += 1; }},
        {"an effect", [](PlayState& g) { g.train.speedUntil += 1; }},
        {"the steps", [](PlayState& g) { g.steps += 1; }},
        {"the generator", [](PlayState& g) { nextPcg32(g.rng); }},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so that one change cannot hide behind an earlier one.
        PlayState changed = start;
        c.change(changed);
        EXPECT_NE(hashPlayState(changed), base) << c.what;
    }
    // What lies past the path's head and the cars' count plays no part.
    PlayState stale = start;
    // The last slots stand for the unused tail, which holds only while this level starts with head
    // and carCount short of those slots.
    stale.train.path[kPathCapacity - 1].cell = 99;
    stale.train.carKinds[kCarCapacity - 1] = 4;
    EXPECT_EQ(hashPlayState(stale), base);
}

}  // namespace
