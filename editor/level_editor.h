// editor/level_editor.h -- the level editor screen.
#pragma once

#include <cstdint>
#include <memory>

#include "base/screen_state.h"
#include "screens/screen_stack.h"

// One global holds the editor's selections; currentLevel counts from 0 and the tray shows it plus
// one.
struct LevelEditor {
    int32_t tool = 0;
    int32_t decorationKind = 0;
    int32_t currentLevel = 0;
};

extern LevelEditor levelEditor;

// The editor as a screen of the loop; test play is pushed over it.
std::unique_ptr<Screen> editorScreen(int firstLevel);
ScreenState runEditor(int firstLevel);
