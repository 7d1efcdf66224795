// screens/level_set_choice.h -- the level sets the start-level page offers,
// handed down by the game at start-up: the screens know no level files, and
// the page only asks how many there are, their titles, which is played, and
// to play another.
#pragma once

#include <string>

struct LevelSetChoice {
    int (*count)() = nullptr;                 // reads the sets afresh; how many there are
    int (*played)() = nullptr;                // the index of the set played
    std::string (*title)(int set) = nullptr;  // what the page shows for a set
    // Plays set: its levels, its scores and highest level; false (nothing
    // changed) when it cannot be read.
    bool (*choose)(int set) = nullptr;
};

void setLevelSetChoice(const LevelSetChoice& choice);
const LevelSetChoice& levelSetChoice();
// Asks for the sets afresh (a page does as it opens) and gives their number,
// 1 when nothing was handed down.
int refreshLevelSets();
// The number found by the last refresh.
int levelSetCount();
