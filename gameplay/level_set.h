// gameplay/level_set.h -- the game's levels in memory, read from levels.dat at
// start-up and written back by the editor.
#pragma once

#include "gameplay/level_format.h"

extern LevelSet levelSet;

bool loadLevels();
bool saveLevels();
void deleteLevel(int index);
void insertLevel(int index);  // does nothing at 256 levels
void clearLevel(int index);
