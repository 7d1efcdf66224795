// gameplay/play_loop.h -- the play screen: a whole game from the stored level
// until it is lost, won, ended from the pause menu or the window is closed.
#pragma once

#include "base/screen_state.h"

// Returns ScreenState::Quit, ScreenState::EnterHighScore, or what the pause menu returned
// other than ScreenState::Play.
ScreenState runPlay();
