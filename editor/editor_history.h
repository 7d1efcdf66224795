// editor/editor_history.h -- undo and redo of the editor's edits: whole
// strokes, placements, drags, clears, inserts and deletes, kept in a
// fixed ring of steps from entering the editor until leaving it.
#pragma once

#include "gameplay/level_format.h"

// The oldest steps give way once this many are kept.
constexpr int kEditorHistorySteps = 128;

// Forgets every step (entering and leaving the editor).
void clearEditorHistory();

// Same grid, start and decorations in use.
bool sameLevel(const LevelRecord& a, const LevelRecord& b);

// Each record call stands for an edit just made to the level set; the
// editor's current level before and after it comes back with undo and redo.
// Level index changed from before to after (nothing is kept when they are
// the same).
void recordLevelChange(int index, const LevelRecord& before, const LevelRecord& after, int currentBefore,
                       int currentAfter);
// A level was inserted at index and now holds inserted.
void recordLevelInserted(int index, const LevelRecord& inserted, int currentBefore, int currentAfter);
// The level that stood at index, removed.
void recordLevelRemoved(int index, const LevelRecord& removed, int currentBefore, int currentAfter);

// Undo or redo one step on the level set and the editor's current level;
// false when there is none.
bool undoEdit();
bool redoEdit();
int undoableSteps();
int redoableSteps();
