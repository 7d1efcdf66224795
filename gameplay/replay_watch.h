// gameplay/replay_watch.h -- the screen that shows a recorded game: P pauses,
// Right plays four times faster, Escape leaves; a sign says whose it is. The
// idle main menu shows the best one the same way until any input.
#pragma once

#include <memory>
#include <string>

#include "base/screen_state.h"
#include "gameplay/play_feedback.h"
#include "gameplay/replay_format.h"
#include "screens/screen_stack.h"

// Watched on purpose (P, Right and Escape act), or shown by the idle main
// menu, when any key, click or pad button leaves at once and does nothing else.
enum class WatchMode { Chosen, Attract };

// The screen that shows the replay over the play board; it ends with
// ScreenState::Quit when the window is closed, else with the screen given to
// go back to. The player's level set and game are as they were afterwards;
// nothing is scored or stored. A level's run is shown at levelInSet, its place
// in the level set played (startLevelRunAt), when that is 0 or more.
std::unique_ptr<Screen> replayWatchScreen(Replay replay, std::string whose, ScreenState back,
                                          WatchMode mode = WatchMode::Chosen, int levelInSet = -1);
// Runs that screen on the loop until it ends (--replay, and the tests).
ScreenState runReplayWatch(const Replay& replay, const std::string& whose, ScreenState back,
                           WatchMode mode = WatchMode::Chosen);
// The recording shipped with the data for a player who has none.
constexpr char kShippedAttractReplay[] = "replays/attract.fwreplay";
// The recorded game the idle main menu shows: the best score tied to a name
// in the replays folder that loads whole, else the shipped one; false when
// none loads.
bool bestRecordedGame(Replay& replay, std::string& whose);
// --replay: loads and shows the file (refused files were said at the start).
void watchReplayFile(const std::string& path);
