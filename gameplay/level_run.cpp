// gameplay/level_run.cpp -- a level played step by step by the game's own
// step, from a level record rather than the level set.
#include "gameplay/level_run.h"

#include <SDL.h>

#include "audio/sound_manager.h"

namespace {

// The key the play loop would act on for the held arrows: each run holds at
// most one.
int keyOf(RunInput input) {
    if (input & HeldUp) return SDLK_UP;
    if (input & HeldDown) return SDLK_DOWN;
    if (input & HeldLeft) return SDLK_LEFT;
    if (input & HeldRight) return SDLK_RIGHT;
    return 0;
}

}  // namespace

LevelRunSandbox::LevelRunSandbox() : kept_(playState), keptStart_(levelStart), wasMuted_(soundManager.effectsMuted) {
    soundManager.effectsMuted = true;
}

LevelRunSandbox::~LevelRunSandbox() {
    playState = kept_;
    levelStart = keptStart_;
    soundManager.effectsMuted = wasMuted_;
}

void beginLevelRun(const LevelRecord& level, int difficulty) {
    playState = PlayState{};
    PlayState& game = playState;
    game.difficulty = difficulty;
    game.lives = kStartLives;
    game.hintOn = 1;
    for (int i = 0; i < kBoardCells; ++i) game.board.cells[i] = level.grid[i];
    LevelRecord start = level;
    if (start.startColumn < 0 || start.startColumn >= kBoardColumns) start.startColumn = kDefaultStartColumn;
    if (start.startRow < 0 || start.startRow >= kBoardRows) start.startRow = kDefaultStartRow;
    layLevelStart(start);
    game.paused = 0;
}

void stepLevelRun(RunInput input) {
    PlayInput step;
    step.heldArrows = input;
    step.key = keyOf(input);
    stepPlay(step);
}

RunStatus levelRunStatus() {
    const Train& train = playState.train;
    if (train.stopUntil == -1) return RunStatus::Running;
    return train.levelComplete ? RunStatus::Won : RunStatus::Crashed;
}

int32_t levelRunStep() { return static_cast<int32_t>(playState.steps); }

PlayState saveLevelRun() { return playState; }

void restoreLevelRun(const PlayState& state) { playState = state; }
