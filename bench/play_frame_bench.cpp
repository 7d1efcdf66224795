// bench/play_frame_bench.cpp -- the cost of one play frame drawn with the
// draw lists (erase what moved, draw the moving pictures) against a full
// redraw of the same picture, for trains of 2, 60 and 200 cars.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/files.h"
#include "base/frame_clock.h"
#include "base/persistent_state.h"
#include "base/screen_surface.h"
#include "gameplay/items.h"
#include "gameplay/level_set.h"
#include "gameplay/play_state.h"
#include "graphics/draw_list.h"
#include "graphics/sprite_bank.h"

namespace {

constexpr int kFrames = 600;
constexpr int kWarmUpFrames = 20;
constexpr int kTrainLengths[] = {2, 60, 200};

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
            level.grid[r * kBoardColumns + c] = ch == '.' ? CellEmpty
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
    persistentState.difficulty = 1;
    startLevel(0);
    playState.paused = 0;
    playState.hintOn = 1;
    for (int i = 0; i < kBoardCells; ++i)
        if (playState.board.cells[i] >= CellStretch) playState.board.cells[i] = CellTrack;
    frameClock.now = 1000;
    // No crash test while the history fills: the cars are not drawn yet.
    for (int step = 0; step < 4000; ++step) advanceTrain(16, 16 * step);
    playState.train.stopUntil = -1;
    while (playState.train.carCount < cars) addWagon();
    persistentState.wagonSpacing = 10;        // some effect under way,
    persistentState.speed = persistentState.baseSpeed + 1;  // so the indicators draw
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One frame as the play loop draws it, page by page.
double dirtyFrameMs() {
    double total = 0;
    for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
        playState.train.stopUntil = -1;
        advanceTrain(16, 16 * frame);
        const auto start = std::chrono::steady_clock::now();
        drawPlayFrame();
        if (frame >= 0) total += msSince(start);
        playState.parity = (playState.parity + 1) % 2;
    }
    return total / kFrames;
}

// The same picture drawn whole from its sprites: the backdrop, the track, the
// decorations and the panel, then every moving picture, nothing erased.
double fullFrameMs() {
    double total = 0;
    for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
        playState.train.stopUntil = -1;
        advanceTrain(16, 16 * frame);
        DrawList& list = drawLists[playState.parity];
        const auto start = std::chrono::steady_clock::now();
        drawBoardPicture(0, screen);
        list.count = 0;
        list.panelIcons = 0;
        list.panelScore = -1;
        drawTrain(list);
        drawHint(list);
        drawItems(list, playState.playTime);
        pushFirstFrame(list, SpriteTextPressKey, 408, 384);
        updatePanel(list, persistentState.lives, persistentState.score);
        drawEffectIndicators(list, playState.playTime);
        if (frame >= 0) total += msSince(start);
        list.count = 0;
        playState.parity = (playState.parity + 1) % 2;
    }
    return total / kFrames;
}

void measureEveryLength() {
    std::printf("%-6s %14s %14s %8s\n", "cars", "draw lists ms", "full ms", "ratio");
    for (int cars : kTrainLengths) {
        prepareTrain(cars);
        const double dirty = dirtyFrameMs();
        prepareTrain(cars);
        const double full = fullFrameMs();
        std::printf("%-6d %14.4f %14.4f %8.1f\n", cars, dirty, full, full / dirty);
    }
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    screen = SDL_SetVideoMode(kScreenWidth, kScreenHeight, 32, 0);
    if (screen == nullptr) return 1;
    const std::string resources = std::string(FERROWICK_BUILD_DIR) + "/Resources";
    bool realSprites = false;
    if (fileExists(resources + "/sprites.dat") && fileExists(resources + "/language.dat")) {
        setResourceFolderForTesting(resources);
        persistentState.language = 0;
        realSprites = loadSpriteFiles();
    }
    if (!realSprites) spriteBank.sprites.resize(SpriteFlagFirst);
    buildLevel();
    persistentState.lives = 3;
    persistentState.score = 1234;
    std::printf(realSprites ? "sprites as loaded:\n" : "empty sprites:\n");
    measureEveryLength();
    if (realSprites) {
        // The same again with the sprites as the game loads them: converted
        // to the screen's own pixel format, transparent runs coded.
        setSpriteDisplayConversion(true);
        if (!loadSpriteFiles()) return 1;
        buildLevel();
        std::printf("sprites as the game loads them (screen format):\n");
        measureEveryLength();
    }
    return 0;
}
