// screens/level_set_choice.cpp -- the level-set hooks the game hands down.
#include "screens/level_set_choice.h"

namespace {

// Made on first use, so it is ready in whatever order the program's statics start; until a choice
// is set, its hooks are null.
LevelSetChoice& stored() {
    static LevelSetChoice choice;
    return choice;
}

int& counted() {
    static int count = 1;
    return count;
}

}  // namespace

void setLevelSetChoice(const LevelSetChoice& choice) { stored() = choice; }

const LevelSetChoice& levelSetChoice() { return stored(); }

int refreshLevelSets() {
    const LevelSetChoice& choice = stored();
    // One hook left null counts as none handed down, and count is then not called.
    const bool handed =
        choice.count != nullptr && choice.played != nullptr && choice.title != nullptr && choice.choose != nullptr;
    counted() = handed ? choice.count() : 1;
    return counted();
}

int levelSetCount() { return counted(); }
