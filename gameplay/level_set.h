// gameplay/level_set.h -- the game's levels in memory, read from levels.dat at
// start-up and written back by the editor.
#pragma once

#include <string>

#include "gameplay/level_format.h"

extern LevelSet levelSet;

// The player's levels file (userLevelsPath(), in their data folder) when it
// is there and sound, else the shipped levels.dat; false, after a line on
// standard error, when the shipped file is refused too. A refused player's
// file is reported and left in place.
bool loadLevels();
// Where saveLevels writes: the player's levels file.
std::string levelsSavePath();
// Writes the set to the player's levels file, creating its folder; the
// shipped file is never written. False after a perror-style report, with
// errno saying why; the previous file is then left whole.
bool saveLevels();
void deleteLevel(int index);
// Copies one level over another: its cells, start and decorations.
void copyLevel(LevelRecord& to, const LevelRecord& from);
void insertLevel(int index);  // does nothing at 256 levels
void clearLevel(int index);
