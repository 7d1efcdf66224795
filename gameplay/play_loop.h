// gameplay/play_loop.h -- the play screen: a whole game from the stored level
// until it is lost, won, ended from the pause menu or the window is closed.
#pragma once

#include <cstdint>

#include "base/screen_state.h"

// What the play screen keeps beside the running game: which page is drawn
// and the count of screenshots taken.
struct PlayScreen {
    int32_t parity = 0;
    int32_t screenshotCount = 0;
};

extern PlayScreen playScreen;

// Returns ScreenState::Quit, ScreenState::EnterHighScore, or what the pause menu returned
// other than ScreenState::Play.
ScreenState runPlay();
// Shows the freshly composed play canvas on both pages.
void presentPlayCanvas();
// The steps a frame of frameMs runs, with owedMs the time not yet stepped
// (kept between frames): whole steps only, and after a long stall (a
// suspended machine, a dragged window) no more than a second's worth.
int stepsForFrame(int frameMs, int& owedMs);
