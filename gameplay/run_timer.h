// gameplay/run_timer.h -- the run timer: the game's time and each level's,
// counted in the simulation's steps of play so that a replay of the game
// shows the same times, and shown on the side panel when the options ask.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gameplay/level_format.h"

struct PlayState;

// Where the timer stands in the side panel's tray: the "Time" sign, then two
// lines, each its word in small letters over its time (the bitmap font's
// glyphs hang from y - 58 to y - 25). A word's letters stay within its y
// less kRunTimerWordAbove and the line's time, and the panel's width.
constexpr int kRunTimerX = 950;
constexpr int kRunTimerHalfWidth = 62;
constexpr int kRunTimerSignY = 610;
constexpr int kRunTimerLevelWordY = 636;
constexpr int kRunTimerLevelTimeY = 709;
constexpr int kRunTimerGameWordY = 692;
constexpr int kRunTimerGameTimeY = 765;
constexpr int kRunTimerWordAbove = 16;

struct RunTimer {
    uint32_t gameSteps = 0;     // the steps played since the game began
    uint32_t levelSteps = 0;    // those of the level being played, its restarts included
    bool levelCoupled = false;  // the level's last wagon is coupled: its time is over
    int32_t levelsWon = 0;
    uint32_t wonSteps[kMaxLevels] = {};  // the steps each level won took, in play order
};

// A new game: nothing played yet.
void startRunTimer(RunTimer& timer);
// Whether the step just run was one of play: the level had its first key and
// is not paused, and its last wagon was not coupled before it (the card after
// it is no part of the level's time). A crash's stop counts: it is the
// crash's cost.
bool stepWasPlayed(const RunTimer& timer, const PlayState& game);
// Called after every step of the game: counts it when it was played.
void countStep(RunTimer& timer, const PlayState& game);
// The level just won: its steps are kept (the table holds a whole level
// set), and the next begins from zero. Returns the won level's steps.
uint32_t noteLevelWon(RunTimer& timer);
// The level laid out afresh by the practice's restart: its time from zero.
void restartLevelTimer(RunTimer& timer);
// Milliseconds of the game, and of the level being played: steps played
// times the step.
uint32_t gameTimerMs(const RunTimer& timer);
uint32_t levelTimerMs(const RunTimer& timer);
// "83.4": seconds with their tenth, as the bitmap font writes them.
void formatTimer(uint32_t ms, char* out, size_t size);

// The panel's timer, over the play canvas, when the options show it: the
// "Time" sign, the level's time under its word, and below it the game's once
// a level was won. While the game is paused the prompt takes the tray and
// the timer waits unseen. wipeRunTimer brings the canvas back where the page
// drawn on held the timer two frames ago: call it before the frame's
// pictures (the prompt among them) are drawn, and drawRunTimer after them.
void wipeRunTimer();
void drawRunTimer(const RunTimer& timer, const PlayState& game);
