// gameplay/level_set.h -- the game's levels in memory, read from levels.dat at
// start-up and written back by the editor.
#pragma once

#include <string>

#include "gameplay/level_format.h"

extern LevelSet levelSet;

// The player's levels file (userLevelsPath(), in their data folder) when it
// is there and sound, else the shipped levels.dat; false, after a line on
// standard error, when the shipped file is refused too. A player's file that
// is there but cannot be read or parsed is reported and left in place, and
// the editor does not save over it while it stands there.
bool loadLevels();
// Why the last load refused the player's levels file; empty when it did not.
const std::string& userLevelsRefusal();
// Where saveLevels writes: the player's levels file.
std::string levelsSavePath();
// Writes the set to the player's levels file, creating its folder; the
// shipped file is never written. False after a line naming the file and the
// reason, with errno saying why; the previous file is then left whole. A set
// of no levels and a refused player's file still in place are not written:
// then levelsSaveRefusal() says why (empty after any other outcome).
bool saveLevels();
const std::string& levelsSaveRefusal();
void deleteLevel(int index);
// Copies one level over another: its cells, start and decorations.
void copyLevel(LevelRecord& to, const LevelRecord& from);
void insertLevel(int index);  // does nothing at 256 levels
void clearLevel(int index);
