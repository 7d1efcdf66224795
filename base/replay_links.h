// base/replay_links.h -- which recorded game belongs to which high-score row:
// the play screen notes the file of each game it recorded, the name entry
// ties it to the name typed, and the high-score page finds it again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/screen_state.h"

// The folder of the recorded games: the player's data folder's "replays".
std::string replaysFolder();
// The game just recorded, with the score it ended on.
void noteRecordedGame(const std::string& path, int32_t score);
// The name entered for a score: when the game last recorded ended on that
// score, its file is tied to the name (a line of replays/index.tsv).
void linkRecordedGame(const char* name, int32_t score);
// The file of the newest game recorded under that name and score that is
// still there; empty when none is.
std::string recordedGameOf(const char* name, int32_t score);
// Calls visit(path, score, name) for every named game in the index whose file
// is still there, oldest first.
void forEachRecordedGame(const std::function<void(const std::string&, int32_t, const std::string&)>& visit);
// The name a recorded game was tied to; empty when none.
std::string nameOfRecordedGame(const std::string& path);

// The game chosen to be watched (on the high-score page, or a level's best
// run on the level page), whose it is, and the page to go back to.
struct ChosenReplay {
    std::string path;
    std::string name;
    ScreenState back = ScreenState::HighScores;
    // A level's best run is shown at the level's place in the set played;
    // -1 for a game, shown on the levels it carries.
    int32_t level = -1;
};
extern ChosenReplay chosenReplay;
