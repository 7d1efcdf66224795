// core/game_main.h -- the game's own main function and the screen-state driver.
#pragma once

#include <memory>
#include "base/persistent_state.h"

#include "base/screen_state.h"
#include "screens/screen_stack.h"

#include <string>

// The display size a first start takes: with the main window registered,
// the largest 4:3 size that fits the primary screen; else the primary
// screen's size. The start-up hands it to the preferences' defaults.
DisplaySize defaultDisplaySize();

// Start-up, the driver, the clean-up. Returns the program's status: 0, or
// -1 when a file went missing once the game ran (a sound, a movie), which
// ends it through the screens and the clean-up. A failure of the start-up
// itself ends the process there, with -1.
int gameMain(int argc, char** argv);

// The window form asked for on the command line (0 windowed, 1 full screen,
// -1 none): gameMain puts it over the loaded preferences, which keep it for
// later starts.
void requestWindowForm(int fullScreen);
// A pack opened with the game: after the opening the level page comes
// first, for the set just imported.
void requestLevelPageFirst();

// A replay file to show instead of the menus (--replay): the game starts,
// shows it, and ends.
void requestReplayToWatch(const std::string& path);

// Runs the screen for one code and returns the next one; a code the table
// does not hold ends the program with a message.
ScreenState runScreen(ScreenState code);

// True for the codes the table holds: every screen, not Quit or Stay.
bool isDriverScreen(ScreenState code);

// Runs screens from the first code until ScreenState::Quit; runner is
// runScreen in the game and a recorder in tests. A code outside the table
// ends the program with a message.
void runDriver(ScreenState first, ScreenState (*runner)(ScreenState));
// The driver as a screen of the game's loop, from the first code until
// ScreenState::Quit: it stands below every other screen and pushes the
// screen for each code in turn.
std::unique_ptr<Screen> driverScreen(ScreenState first);
