// tests/gameplay/play_blit_replay_test.cpp -- a recorded game of a shipped
// level with a long train, replayed with the sprites as the game loads them and drawn
// frame by frame once with SDL's blits and once on each of the game's own
// paths: every frame's screen must be the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/files.h"
#include "gameplay/play_hash.h"
#include "gameplay/play_loop.h"
#include "graphics/run_blit.h"
#include "tests/gameplay/autopilot.h"

namespace {

const std::string kResources = FERROWICK_BUILD_DIR "/Resources";
constexpr int kRecordedFrames = 2400;
const char* const kLevelFile = "023-ring-road.txt";  // 26 cars by its end
constexpr unsigned kSeed = 5;

std::string shippedLevel() {
    std::ifstream in(std::filesystem::path(FERROWICK_SOURCE_DIR "/assets/levels") / kLevelFile);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void startRecordedLevel() { headless::beginLevel(0, 1, kSeed); }

// The input of each step as the pilot played the level (with no sprites
// loaded, so its look-ahead draws nothing).
std::vector<PlayInput> recordInputs() {
    startRecordedLevel();
    std::vector<PlayInput> inputs;
    autopilot::Pilot pilot;
    for (int frame = 0; frame < kRecordedFrames; ++frame) {
        autopilot::steer(pilot);
        inputs.push_back(headless::heldInput);
        headless::simulateFrame();
        if (playState.train.stopUntil != -1) break;
    }
    return inputs;
}

// A sum and an exclusive-or of the screen's words, each row's weighted by
// its number: any single wrong pixel changes both, and the loop runs at the
// speed of memory, as fast as the frames are drawn.
uint64_t screenHash() {
    uint64_t sum = 0, mixed = 0;
    for (int y = 0; y < screen->h; ++y) {
        const uint64_t* row =
            reinterpret_cast<const uint64_t*>(static_cast<uint8_t*>(screen->pixels) + y * screen->pitch);
        uint64_t rowSum = 0, rowMixed = 0;
        for (int i = 0; i < screen->w / 2; ++i) {
            rowSum += row[i];
            rowMixed ^= row[i];
        }
        sum += rowSum * (2 * static_cast<uint64_t>(y) + 1);
        mixed ^= rowMixed + static_cast<uint64_t>(y);
    }
    return sum ^ (mixed * 0x9E3779B97F4A7C15ull);
}

struct Replay {
    std::vector<uint64_t> frames;  // the screen's hash after each frame
    std::vector<uint64_t> games;   // the running game's hash after each step
    int cars = 0;
    int score = 0;
};

// The play loop's frame as the game draws it: one step from the recorded
// input, then the page's erase and drawing.
Replay replay(const std::vector<PlayInput>& inputs, BlitPath path) {
    EXPECT_TRUE(setBlitPath(path));
    startRecordedLevel();
    composePlayCanvas(0);  // on this path too
    resetPage(drawLists[playScreen.parity], SpritePlayCanvas);
    resetPage(drawLists[1 - playScreen.parity], SpritePlayCanvas);
    Replay result;
    for (const PlayInput& input : inputs) {
        stepPlay(input);
        drawPlayFrame(playState, drawLists[playScreen.parity]);
        playScreen.parity = 1 - playScreen.parity;
        result.frames.push_back(screenHash());
        result.games.push_back(hashPlayState(playState));
    }
    result.cars = playState.train.carCount;
    result.score = playState.score;
    return result;
}

}  // namespace

TEST(PlayBlitReplay, EveryFrameOfARecordedGameIsTheSameOnEveryPath) {
    if (!fileExists(kResources + "/language.dat") || !fileExists(kResources + "/sprites.dat"))
        GTEST_SKIP() << "no generated Resources in this build";
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    screen = SDL_SetVideoMode(kScreenWidth, kScreenHeight, 32, 0);
    ASSERT_NE(screen, nullptr);
    spriteBank.sprites.clear();
    headless::prepareScreen();
    ASSERT_TRUE(headless::putLevel(0, shippedLevel()));
    const std::vector<PlayInput> inputs = recordInputs();
    const int recordedCars = playState.train.carCount;
    ASSERT_GE(recordedCars, 20) << "the recorded game should grow a long train";

    setResourceFolderForTesting(kResources);
    persistentState.language = 0;
    setSpriteDisplayConversion(true);  // as the game loads them: with run lists
    ASSERT_TRUE(loadSpriteFiles());
    setResourceFolderForTesting("");
    ASSERT_NE(spriteBank[SpriteEngine].runs.at(0), nullptr);

    const Replay sdl = replay(inputs, BlitPath::Sdl);
    EXPECT_EQ(sdl.cars, recordedCars) << "the replay should follow the recording";
    for (BlitPath path : {BlitPath::Plain, BlitPath::Sse2, BlitPath::Avx2}) {
        if (!blitPathAvailable(path)) continue;
        const Replay ours = replay(inputs, path);
        ASSERT_EQ(ours.frames.size(), sdl.frames.size());
        const auto mismatch = std::mismatch(sdl.frames.begin(), sdl.frames.end(), ours.frames.begin());
        EXPECT_TRUE(mismatch.first == sdl.frames.end())
            << blitPathName(path) << ": the screens first differ after frame " << (mismatch.first - sdl.frames.begin())
            << " of " << sdl.frames.size();
        EXPECT_TRUE(ours.games == sdl.games) << blitPathName(path) << ": drawing changed the game";
        EXPECT_EQ(ours.cars, sdl.cars);
        EXPECT_EQ(ours.score, sdl.score);
    }
    setBlitPath(bestBlitPath());
    setSpriteDisplayConversion(false);
}
