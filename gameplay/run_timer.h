// gameplay/run_timer.h -- the run timer: the game's time and each level's,
// counted in the simulation's steps so that a replay of the game shows the
// same times, and shown on the side panel when the options ask for it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gameplay/level_format.h"

struct PlayState;

struct RunTimer {
    uint32_t levelStartStep = 0;  // the step the level being played began at
    int32_t levelsWon = 0;
    uint32_t levelSteps[kMaxLevels] = {};  // the steps each level won took, in play order
};

// A new game: the first level begins at its step.
void startRunTimer(RunTimer& timer, const PlayState& game);
// The level just won: its steps are kept (the table holds a whole level
// set), and the next begins now.
void noteLevelWon(RunTimer& timer, const PlayState& game);
// Milliseconds of the game, and of the level being played (its restarts
// after a crash included), both steps times the step.
uint32_t gameTimerMs(const PlayState& game);
uint32_t levelTimerMs(const RunTimer& timer, const PlayState& game);
// "83.4": seconds with their tenth, as the bitmap font writes them.
void formatTimer(uint32_t ms, char* out, size_t size);

// The panel's timer, over the play canvas, when the options show it: the
// level's time, and below it the game's once a level was won. The "Time"
// sign is on the canvas.
void drawRunTimer(const RunTimer& timer, const PlayState& game);
