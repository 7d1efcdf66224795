// gameplay/replay_watch.h -- the screen that shows a recorded game: P pauses,
// Right plays four times faster, Escape leaves; a sign says whose it is.
#pragma once

#include <string>

#include "base/screen_state.h"
#include "gameplay/replay_format.h"

// Shows the replay over the play board and returns ScreenState::Quit when the
// window is closed, else the screen given to go back to. The player's level
// set and game are as they were afterwards.
ScreenState runReplayWatch(const Replay& replay, const std::string& whose, ScreenState back);
// --replay: loads and shows the file (refused files were said at the start).
void watchReplayFile(const std::string& path);
