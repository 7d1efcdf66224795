// gameplay/level_run.cpp -- a level played step by step by the train rules
// alone: the play loop's frame without its events, pacing or drawing.
#include "gameplay/level_run.h"

#include <SDL.h>

#include "audio/sound_manager.h"

namespace {

// The run's own step count; the rest of its state is the game's.
int32_t runStep = 0;

// The key the play loop would have as the last one pressed for the held
// arrows: each run holds at most one.
int keyOf(RunInput input) {
    if (input & HeldUp) return SDLK_UP;
    if (input & HeldDown) return SDLK_DOWN;
    if (input & HeldLeft) return SDLK_LEFT;
    if (input & HeldRight) return SDLK_RIGHT;
    return 0;
}

// The preferences the program starts with.
constexpr int32_t kFirstPreferences[4] = {DirUp, DirDown, DirLeft, DirRight};
// Any tick count will do: the run only compares times with one another.
constexpr int32_t kRunStartTicks = 1000;

}  // namespace

LevelRunSandbox::LevelRunSandbox() : kept_(saveLevelRun()), wasMuted_(soundManager.effectsMuted) {
    soundManager.effectsMuted = true;
}

LevelRunSandbox::~LevelRunSandbox() {
    restoreLevelRun(kept_);
    soundManager.effectsMuted = wasMuted_;
}

void beginLevelRun(const LevelRecord& level) {
    for (int i = 0; i < kBoardCells; ++i) playState.board.cells[i] = level.grid[i];
    for (int k = 0; k < 4; ++k) playState.preferences[k] = kFirstPreferences[k];
    const int direction =
        level.startDirection >= DirLeft && level.startDirection <= DirDown ? level.startDirection : DirRight;
    int column = level.startColumn, row = level.startRow;
    if (column < 0 || column >= kBoardColumns) column = kDefaultStartColumn;
    if (row < 0 || row >= kBoardRows) row = kDefaultStartRow;
    placeTrain(row * kBoardColumns + column, direction);
    pressDirection(direction);
    heldArrows = 0;
    playState.lastKey = 0;
    playState.paused = 0;
    playState.playTime = 0;
    persistentState.difficulty = 1;
    persistentState.lives = kStartLives;
    persistentState.score = 0;
    persistentState.baseSpeed = kSpeedNormal;
    persistentState.speed = kSpeedNormal;
    frameClock.now = kRunStartTicks;
    frameClock.previous = kRunStartTicks;
    runStep = 0;
}

void stepLevelRun(RunInput input) {
    Train& train = playState.train;
    heldArrows = input;
    playState.lastKey = keyOf(input);
    if (playState.lastKey != 0 && train.stopUntil == -1) handlePlayKey(playState.lastKey);
    frameClock.previous = frameClock.now;
    frameClock.now += kRunStepMs;
    int dt = kRunStepMs;
    if (train.stopUntil > frameClock.now) {
        frameClock.previous = frameClock.now;
        dt = 0;
    }
    playState.playTime += dt;
    if (train.stopUntil == -1) advanceTrain(dt, playState.playTime);
    // The crash test reads where the cars were last drawn.
    poseTrain();
    ++runStep;
}

RunStatus levelRunStatus() {
    const Train& train = playState.train;
    if (train.stopUntil == -1) return RunStatus::Running;
    return train.levelComplete ? RunStatus::Won : RunStatus::Crashed;
}

int32_t levelRunStep() { return runStep; }

LevelRunState saveLevelRun() { return LevelRunState{playState, persistentState, heldArrows, frameClock, runStep}; }

void restoreLevelRun(const LevelRunState& state) {
    playState = state.play;
    persistentState = state.persistent;
    heldArrows = state.held;
    frameClock = state.clock;
    runStep = state.step;
}
