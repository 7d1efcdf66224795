// bench/play_frame_bench.cpp -- the cost of one play frame (erase what moved,
// draw the moving pictures) with SDL's blits and with the game's own, beside
// a memcpy of as many bytes as the frame reads and writes, for trains of 2,
// 60 and 200 cars; and the game's own path once more with the game's sleep
// before every frame, as the real game draws it (cold).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/frame_clock.h"
#include "base/persistent_state.h"
#include "base/screen_surface.h"
#include "host/host_changes.h"
#include "gameplay/items.h"
#include "gameplay/level_set.h"
#include "gameplay/play_loop.h"
#include "gameplay/play_state.h"
#include "graphics/draw_list.h"
#include "graphics/run_blit.h"
#include "graphics/sprite_bank.h"

namespace {

constexpr int kFrames = 300;
constexpr int kWarmUpFrames = 20;
constexpr int kRounds = 5;  // each figure is the median of the rounds' means
constexpr int kTrainLengths[] = {2, 60, 200};
// The sleep the game takes between frames: a frame of about 1 ms, then the
// rest of the 16 ms tick. A core that slept comes back with its caches and
// address translations cold, and a frame drawn hot costs far less than the
// same frame in the game; sleeping as the game does reproduces the game's
// cost (touching a buffer larger than the core's cache did not, as the
// sleep loses more than that cache). Fewer cold frames, as each costs a
// tick of wall time.
constexpr Uint32 kGameSleepMs = kFrameMs - 1;
constexpr int kColdFrames = 150;

// A winding line over most of the board, so that long trains lie along
// straights and curves alike, with items and a junction ahead.
const char* const kBoard[kBoardRows] = {
    ".................", ".###############.", ".#.............#.", ".#.###########.#.", ".#.#.........#.#.",
    ".#.#.#######.#.#.", ".#.#.#.....#.#.#.", ".#W#.#.....#.#S#.", ".#.#.#.....#.#.#.", ".#.#.#######.#.#.",
    ".#.#.........#.#.", ".#.###W##F####.#.", ".#.............#.", ".#######C#######.", ".................",
};

void buildLevel() {
    LevelRecord& level = levelSet.levels[0];
    for (int r = 0; r < kBoardRows; ++r)
        for (int c = 0; c < kBoardColumns; ++c) {
            const char ch = kBoard[r][c];
            level.grid[r * kBoardColumns + c] = ch == '.'   ? CellEmpty
                                                : ch == 'W' ? CellWagon
                                                : ch == 'S' ? CellStretch
                                                : ch == 'C' ? CellCompact
                                                : ch == 'F' ? CellSpeed
                                                            : CellTrack;
        }
    level.startColumn = 8;
    level.startRow = 1;
    level.startDirection = DirRight;
    // A few decorations in the open middle of the board.
    const Decoration decorations[] = {{3, 300, 260}, {0, 360, 260}, {12, 330, 300}, {6, 60, 560}, {11, 620, 560}};
    level.decorationCount = 0;
    for (const Decoration& d : decorations) level.decorations[level.decorationCount++] = d;
    levelSet.count = 1;
}

// Starts the level and runs the train until its path history is full, then
// couples cars up to the length wanted; the items stay on the board.
void prepareTrain(int cars) {
    newGame(0, 1, 1);
    playState.paused = 0;
    playState.lives = 3;
    playState.score = 1234;
    for (int i = 0; i < kBoardCells; ++i)
        if (playState.board.cells[i] >= CellStretch) playState.board.cells[i] = CellTrack;
    // No crash test while the history fills: the cars are not posed yet.
    for (int step = 0; step < 4000; ++step) advanceTrain(16, 16 * step);
    playState.train.stopUntil = -1;
    // A train longer than the car slots is the longest one.
    while (playState.train.carCount < cars && playState.train.carCount < kCarCapacity) addWagon();
    playState.wagonSpacing = 10;                // some effect under way,
    playState.speed = playState.baseSpeed + 1;  // so the indicators draw
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

long long clippedArea(int x, int y, int w, int h) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, kScreenWidth), y1 = std::min(y + h, kScreenHeight);
    return x1 > x0 && y1 > y0 ? static_cast<long long>(x1 - x0) * (y1 - y0) : 0;
}

// The bytes one frame's pictures cost at least: each picture's rectangle is
// restored from the canvas two frames later (read the canvas, write the
// screen) and drawn (read the picture, read and write the screen); each
// line's box is restored. Transparent parts the blit skips are counted too.
long long bytesOfList(const DrawList& list) {
    long long bytes = 0;
    for (int i = 0; i < list.count && i < kDrawListCapacity; ++i) {
        const DrawEntry& e = list.entries[i];
        if (e.sprite == SpriteLineMarker) {
            bytes += 2 * 4 *
                     clippedArea(std::min(e.x, e.x2), std::min(e.y, e.y2), std::abs(e.x2 - e.x) + 1,
                                 std::abs(e.y2 - e.y) + 1);
            continue;
        }
        const Sprite* s = findSprite(e.sprite);
        if (!s || e.frame < 0 || e.frame >= s->frameCount) continue;
        const SpriteFrame& f = s->frames[static_cast<size_t>(e.frame)];
        bytes += 5 * 4 * clippedArea(e.x - f.hotX, e.y - f.hotY, f.width, f.height);
    }
    return bytes;
}

struct FrameCost {
    double ms;
    long long bytes;  // read and written, per frame
};

enum class Caches { Hot, Cold };

// One frame as the play loop draws it, page by page, on the given path;
// cold frames each follow the game's sleep.
FrameCost frameCost(int cars, BlitPath path, Caches caches = Caches::Hot) {
    setBlitPath(path);
    prepareTrain(cars);
    const int frames = caches == Caches::Cold ? kColdFrames : kFrames;
    double total = 0;
    long long bytes = 0;
    for (int frame = -kWarmUpFrames; frame < frames; ++frame) {
        playState.train.stopUntil = -1;
        advanceTrain(16, 16 * frame);
        if (caches == Caches::Cold) SDL_Delay(kGameSleepMs);
        // The cars' poses were computed by the drawing before the step did
        // it: timed with the drawing, as then.
        const auto start = std::chrono::steady_clock::now();
        poseCars(16);
        drawPlayFrame(playState, drawLists[playScreen.parity]);
        if (frame >= 0) {
            total += msSince(start);
            bytes += bytesOfList(drawLists[playScreen.parity]);
        }
        // The flip that follows each frame in the game takes the frame's
        // change notes; left to pile up, they would fill the host's region
        // and every note would pay a search of all of it, as no game frame
        // does.
        clearChanges(hostWrittenRegion());
        playScreen.parity = (playScreen.parity + 1) % 2;
    }
    return {total / frames, bytes / frames};
}

// A memcpy that reads and writes as many bytes as the frame: half of them
// copied from one buffer to another.
double memcpyMs(long long frameBytes) {
    const size_t n = static_cast<size_t>(frameBytes / 2);
    std::vector<unsigned char> from(n, 1), to(n, 2);
    for (int i = 0; i < kWarmUpFrames; ++i) std::memcpy(to.data(), from.data(), n);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
        from[static_cast<size_t>(i) % n] = static_cast<unsigned char>(i);  // keep every copy alive
        std::memcpy(to.data(), from.data(), n);
    }
    const double ms = msSince(start) / kFrames;
    volatile unsigned char sink = to[n / 2];  // the copies must not be optimised away
    (void)sink;
    return ms;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void measureEveryLength() {
    const BlitPath ours = bestBlitPath();
    std::printf("median of %d rounds of %d frames; ours = the %s path\n", kRounds, kFrames, blitPathName(ours));
    std::printf("cold = ours after the game's %u ms sleep before each of %d frames\n", kGameSleepMs, kColdFrames);
    std::printf("%-5s %10s %10s %10s %10s %10s %9s %9s %10s\n", "cars", "SDL ms", "ours ms", "SSE2 ms", "plain ms",
                "memcpy ms", "MB moved", "ours/mem", "cold ms");
    for (int cars : kTrainLengths) {
        std::vector<double> sdl, best, sse2, plain, copy, cold;
        long long bytes = 0;
        for (int round = 0; round < kRounds; ++round) {
            sdl.push_back(frameCost(cars, BlitPath::Sdl).ms);
            const FrameCost c = frameCost(cars, ours);
            best.push_back(c.ms);
            bytes = c.bytes;
            sse2.push_back(blitPathAvailable(BlitPath::Sse2) ? frameCost(cars, BlitPath::Sse2).ms : 0);
            plain.push_back(frameCost(cars, BlitPath::Plain).ms);
            copy.push_back(memcpyMs(bytes));
            cold.push_back(frameCost(cars, ours, Caches::Cold).ms);
        }
        const double m = median(copy);
        std::printf("%-5d %10.4f %10.4f %10.4f %10.4f %10.4f %9.2f %9.2f %10.4f\n", cars, median(sdl), median(best),
                    median(sse2), median(plain), m, static_cast<double>(bytes) / 1e6, median(best) / m, median(cold));
    }
    setBlitPath(ours);
}

// Only the cold frames of one train on our path, round by round, with hot
// rounds between them: the figure to decide a change of the frame path by.
void coldFrames(int cars) {
    std::vector<double> hot, cold;
    for (int round = 0; round < kRounds; ++round) {
        hot.push_back(frameCost(cars, currentBlitPath()).ms);
        cold.push_back(frameCost(cars, currentBlitPath(), Caches::Cold).ms);
        std::printf("round %d: hot %.4f ms, cold %.4f ms a frame\n", round + 1, hot.back(), cold.back());
    }
    std::printf("%d cars on the %s path, median of %d rounds: hot %.4f ms, cold %.4f ms a frame\n", cars,
                blitPathName(currentBlitPath()), kRounds, median(hot), median(cold));
}

}  // namespace

// Many frames of one train on our path only, for a profiler.
void profileFrames(int cars) {
    constexpr int kProfileFrames = 20000;
    prepareTrain(cars);
    double drawing = 0;
    for (int frame = 0; frame < kProfileFrames; ++frame) {
        playState.train.stopUntil = -1;
        advanceTrain(16, 16 * frame);
        const auto start = std::chrono::steady_clock::now();
        poseCars(16);
        drawPlayFrame(playState, drawLists[playScreen.parity]);
        drawing += msSince(start);
        clearChanges(hostWrittenRegion());  // as the flip does
        playScreen.parity = (playScreen.parity + 1) % 2;
    }
    std::printf("%d frames of %d cars on the %s path: %.4f ms a frame\n", kProfileFrames, cars,
                blitPathName(currentBlitPath()), drawing / kProfileFrames);
}

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    screen = SDL_SetVideoMode(kScreenWidth, kScreenHeight, 32, 0);
    if (screen == nullptr) return 1;
    const std::string resources = std::string(FERROWICK_BUILD_DIR) + "/Resources";
    if (!fileExists(resources + "/sprites.dat") || !fileExists(resources + "/language.dat")) {
        std::fprintf(stderr, "play_frame_bench: no generated Resources beside the build\n");
        return 1;
    }
    setResourceFolderForTesting(resources);
    persistentState.language = 0;
    // The sprites as the game loads them: in the screen's format, with runs.
    setSpriteDisplayConversion(true);
    if (!loadSpriteFiles()) return 1;
    buildLevel();
    // "profile N": only frames of N cars on our path, for perf or callgrind.
    if (argc == 3 && std::strcmp(argv[1], "profile") == 0) {
        profileFrames(std::atoi(argv[2]));
        return 0;
    }
    // "cold N": hot and cold rounds of N cars on our path, in turn.
    if (argc == 3 && std::strcmp(argv[1], "cold") == 0) {
        coldFrames(std::atoi(argv[2]));
        return 0;
    }
    measureEveryLength();
    return 0;
}
