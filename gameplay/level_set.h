// gameplay/level_set.h -- the game's levels in memory, read from levels.dat at
// start-up and written back by the editor.
#pragma once

#include <string>

#include "gameplay/level_format.h"

extern LevelSet levelSet;

bool loadLevels();
// Where saveLevels writes.
std::string levelsSavePath();
// Writes the set; false when the file could not be written (errno says why)
// and then the previous file is left whole.
bool saveLevels();
void deleteLevel(int index);
void insertLevel(int index);  // does nothing at 256 levels
void clearLevel(int index);
