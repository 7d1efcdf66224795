// tools/levels/level_text.h -- the text form of a level (see
// level_compiler.cpp for the format), its reader and writer, and the checks
// that every shipped level must pass.
#pragma once

#include <string>
#include <vector>

#include "gameplay/level_format.h"
#include "tools/art/gameplay_decorations.h"

// Frames of sprite 20 the levels may use.
constexpr int kDecorationKinds = DecorationKindCount;
// Decoration positions are in the editor's units: the board spans these.
constexpr int kEditorCellSize = 40;
constexpr int kEditorBoardWidth = kEditorCellSize * kBoardColumns;
constexpr int kEditorBoardHeight = kEditorCellSize * kBoardRows;

struct LevelText {
    LevelRecord level;
    std::string title;
    bool allowDeadEnds = false;
};

// Reads one level; false with a message ("line N: ...") in error.
bool parseLevelText(const std::string& text, LevelText& out, std::string& error);
// Writes one level in the form parseLevelText reads back to the same record.
std::string formatLevelText(const LevelText& level);

// Everything the play rules assume of a level; one message per fault.
std::vector<std::string> checkLevel(const LevelText& level);
