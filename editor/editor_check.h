// editor/editor_check.h -- the editor's Check: the level checker run on the
// level shown, its answer kept for the tray while that level stays as it
// was checked, and the check of the changed levels before a save.
#pragma once

#include "gameplay/level_checker.h"

// Runs the checker on the level shown (the K key and the tray's Check key).
void checkShownLevel();
// The answer for the level shown, or null when it was not checked as it now
// stands.
const LevelCheck* shownLevelCheck();
// Forgets the answer (a new visit to the editor).
void forgetLevelCheck();
// Before a save: each level that differs from the set as last saved is
// checked; the index of the first that cannot be won, with its answer, or
// -1 when all can.
int firstUnwinnableChangedLevel(const LevelSet& saved, LevelCheck& answer);
