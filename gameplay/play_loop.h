// gameplay/play_loop.h -- the play screen: a whole game from the stored level
// until it is lost, won, ended from the pause menu or the window is closed.
#pragma once

#include <memory>

#include "base/screen_state.h"
#include "screens/screen_stack.h"

// The play screen, which pushes the pause menu and the movies over itself.
// It ends with ScreenState::Quit, ScreenState::EnterHighScore, or what the
// pause menu ended with other than ScreenState::Play.
std::unique_ptr<Screen> playScreen();
// Runs the play screen on the loop until it ends.
ScreenState runPlay();
