// core/game_main.h -- the game's own main function and the screen-state driver.
#pragma once

#include "core/screen_state.h"

// Start-up, the driver, the clean-up. Never returns on a start-up failure.
int gameMain(int argc, char** argv);

// The window form asked for on the command line (0 windowed, 1 full screen,
// -1 none): gameMain puts it over the loaded preferences, which keep it for
// later starts.
void requestWindowForm(int fullScreen);

// Runs the screen for one code and returns the next one.
ScreenState runScreen(ScreenState code);

// True for the codes the driver runs (every code of the table but ScreenQuit).
bool isDriverScreen(ScreenState code);

// Runs screens from the first code until ScreenQuit or a code outside the
// table; runner is runScreen in the game and a recorder in tests.
void runDriver(ScreenState first, ScreenState (*runner)(ScreenState));
