// editor/editor_tools.cpp -- the editor's tools, keys and level moves acting
// on the level set; no drawing, no event loop.
#include "editor/editor_tools.h"

#include <SDL.h>
#include <cstdlib>
#include <iterator>

#include "base/persistent_state.h"
#include "editor/editor_check.h"
#include "editor/editor_history.h"
#include "editor/editor_session.h"
#include "editor/editor_tray_layout.h"
#include "gameplay/board.h"
#include "gameplay/level_set.h"
#include "graphics/sprite_bank.h"
#include "screens/screen_framework.h"

namespace {

bool gridIsEmpty(const LevelRecord& level) {
    for (uint8_t cell : level.grid)
        if (cell != CellEmpty) return false;
    return true;
}

// A decoration under the pointer (x, y) of the editor's board, in the units
// play will draw there.
Decoration decorationAt(int kind, int x, int y) { return Decoration{kind, decorationUnitsAt(x), decorationUnitsAt(y)}; }

// The press's first frame over the board: pick up the decoration nearest in
// list order (the later of overlapping ones), measured to where it is drawn,
// or put down a new one.
void startDecorationStroke(LevelRecord& level, EditorStroke& stroke, int x, int y) {
    int picked = -1;
    for (int i = 0; i < level.decorationCount; ++i) {
        const int64_t dx = decorationBoardPixel(level.decorations[i].x) - x;
        const int64_t dy = decorationBoardPixel(level.decorations[i].y) - y;
        if (dx * dx + dy * dy <= kPickUpRadiusSquared) picked = i;
    }
    if (picked >= 0) {
        const Decoration taken = level.decorations[picked];
        for (int i = picked; i + 1 < level.decorationCount; ++i) level.decorations[i] = level.decorations[i + 1];
        level.decorations[level.decorationCount - 1] = taken;
        levelEditor.decorationKind = taken.kind;
        stroke.marker = StrokeDragging;
        return;
    }
    if (level.decorationCount >= kMaxDecorations) {
        // A 33rd decoration has nowhere to go; the rest of the press does nothing.
        stroke.marker = StrokeIgnored;
        return;
    }
    level.decorations[level.decorationCount++] = decorationAt(levelEditor.decorationKind, x, y);
    stroke.marker = StrokeDragging;
}

}  // namespace

int editedLevelIndex() {
    int index = levelEditor.currentLevel;
    if (index < 0) index = 0;
    if (index >= kMaxLevels) index = kMaxLevels - 1;
    return index;
}

LevelRecord& editedLevel() { return levelSet.levels[editedLevelIndex()]; }

int decorationKindCount() {
    if (static_cast<int>(spriteBank.sprites.size()) <= SpriteDecorations) return 1;
    const int frames = spriteBank[SpriteDecorations].frameCount;
    return frames > 0 ? frames : 1;
}

bool pointOnCheckKey(int x, int y) {
    const editor_tray::Box key = editor_tray::stripKeyBox(editor_tray::kCheckSlot);
    return x >= key.x && x < key.right() && y >= key.y && y < key.bottom();
}

int editorTileFrame(const LevelRecord& level, int cell) { return trackTileFrame(level.grid, cell); }

void applyEditorTool(LevelRecord& level, EditorStroke& stroke, int x, int y) {
    const int column = x / kCellSize, row = y / kCellSize;
    if (x < 0 || y < 0 || column >= kBoardColumns || row >= kBoardRows) return;
    const int cell = row * kBoardColumns + column;
    const int tool = levelEditor.tool;
    switch (tool) {
    case ToolStartLeft:
    case ToolStartRight:
    case ToolStartUp:
    case ToolStartDown:
        // A start facing off the board is one no file may hold.
        if (!stepOnBoard(cell, tool)) break;
        level.startColumn = column;
        level.startRow = row;
        level.startDirection = tool;
        break;
    case ToolWagon:
    case ToolStretch:
    case ToolCompact:
    case ToolSpeed:
    case ToolLife: level.grid[cell] = static_cast<uint8_t>(tool - kItemSpriteOffset); break;
    case ToolTrack:
        // A stroke clears when it starts on plain track (the eraser, which
        // takes items too) and lays track otherwise; track laid across an
        // item keeps the item, which already lies on track.
        if (stroke.marker != StrokeClear && stroke.marker != StrokeLay)
            stroke.marker = level.grid[cell] == CellTrack ? StrokeClear : StrokeLay;
        if (stroke.marker == StrokeClear)
            level.grid[cell] = CellEmpty;
        else if (level.grid[cell] == CellEmpty)
            level.grid[cell] = CellTrack;
        break;
    case ToolDecoration:
        if (stroke.marker == StrokeIgnored) break;
        if (stroke.marker != StrokeDragging) {
            startDecorationStroke(level, stroke, x, y);
            break;
        }
        if (level.decorationCount > 0) {
            Decoration& last = level.decorations[level.decorationCount - 1];
            last = decorationAt(levelEditor.decorationKind, x, y);
        }
        break;
    default: break;
    }
}

void reopenEditorPress(EditorStroke& stroke) {
    if (!stroke.buttonDown) return;
    stroke.recording = true;
    stroke.recordIndex = editedLevelIndex();
    stroke.recordCurrent = levelEditor.currentLevel;
    stroke.before = levelSet.levels[stroke.recordIndex];
}

void closeEditorPress(EditorStroke& stroke) {
    if (!stroke.recording) return;
    stroke.recording = false;
    recordLevelChange(stroke.recordIndex, stroke.before, levelSet.levels[stroke.recordIndex], stroke.recordCurrent,
                      levelEditor.currentLevel);
}

void pressEditorButton(EditorStroke& stroke) {
    closeEditorPress(stroke);
    stroke.marker = StrokeNone;
    stroke.buttonDown = true;
    reopenEditorPress(stroke);
}

void releaseEditorButton(LevelRecord& level, EditorStroke& stroke) {
    if (stroke.marker == StrokeDragging && levelEditor.tool == ToolDecoration &&
        stroke.pointerColumn >= kBoardColumns && level.decorationCount > 0)
        --level.decorationCount;
    stroke.marker = StrokeNone;
    stroke.buttonDown = false;
    closeEditorPress(stroke);
}

void endEditorPress(EditorStroke& stroke) {
    if (stroke.buttonDown) releaseEditorButton(editedLevel(), stroke);
    closeEditorPress(stroke);
}

void dropEmptyLastLevel() {
    const int last = levelSet.count - 1;
    if (last >= 0 && levelEditor.currentLevel < last && gridIsEmpty(levelSet.levels[last])) {
        --levelSet.count;
        // An undo must find the set as its steps left it, so the drop is a step.
        recordLevelRemoved(last, levelSet.levels[last], levelEditor.currentLevel, levelEditor.currentLevel);
    }
}

bool saveForTestPlay() {
    dropEmptyLastLevel();
    // A failed save has been told to the designer; the edits stay to be
    // saved again, and there is no test play of a file that was not written.
    if (!saveEditedLevels()) return false;
    // After the last level was deleted the editor shows the slot past the
    // end; there is nothing to play then.
    if (levelEditor.currentLevel < 0 || levelEditor.currentLevel >= levelSet.count) return false;
    persistentState.level = levelEditor.currentLevel;
    return true;
}

int editorKeyOf(int sym, int unicode, int topRowColumn, int modifiers) {
    if ((modifiers & KMOD_CTRL) != 0) {
        if (sym == SDLK_z) return (modifiers & KMOD_SHIFT) != 0 ? kEditorKeyRedo : kEditorKeyUndo;
        if (sym == SDLK_y) return kEditorKeyRedo;
    }
    if (unicode == '$') return SDLK_DOLLAR;
    // The six tools lie side by side on a French keyboard's top letter row;
    // on every other layout the same six keys give them in the same order.
    static constexpr SDLKey kTopRowTools[] = {SDLK_a, SDLK_z, SDLK_e, SDLK_r, SDLK_t, SDLK_y};
    if (topRowColumn >= 0 && topRowColumn < static_cast<int>(std::size(kTopRowTools)))
        return kTopRowTools[topRowColumn];
    return sym;
}

bool handleEditorKey(int key) {
    LevelEditor& ed = levelEditor;
    switch (key) {
    case SDLK_LEFT: ed.tool = ToolStartLeft; break;
    case SDLK_RIGHT: ed.tool = ToolStartRight; break;
    case SDLK_UP: ed.tool = ToolStartUp; break;
    case SDLK_DOWN: ed.tool = ToolStartDown; break;
    case SDLK_z: ed.tool = ToolWagon; break;
    case SDLK_e: ed.tool = ToolStretch; break;
    case SDLK_r: ed.tool = ToolCompact; break;
    case SDLK_t: ed.tool = ToolSpeed; break;
    case SDLK_y: ed.tool = ToolLife; break;
    case SDLK_a: ed.tool = ToolTrack; break;
    case SDLK_o:
        ed.tool = ToolDecoration;
        ed.decorationKind = ed.decorationKind > 0 ? ed.decorationKind - 1 : decorationKindCount() - 1;
        break;
    case SDLK_p:
        ed.tool = ToolDecoration;
        ed.decorationKind = ed.decorationKind + 1 < decorationKindCount() ? ed.decorationKind + 1 : 0;
        break;
    case SDLK_c: {
        const LevelRecord before = editedLevel();
        clearLevel(ed.currentLevel);
        recordLevelChange(ed.currentLevel, before, editedLevel(), ed.currentLevel, ed.currentLevel);
        break;
    }
    case SDLK_DELETE:
        if (ed.currentLevel >= 0 && ed.currentLevel < levelSet.count) {
            const LevelRecord removed = editedLevel();
            deleteLevel(ed.currentLevel);
            recordLevelRemoved(ed.currentLevel, removed, ed.currentLevel, ed.currentLevel);
        }
        break;
    case SDLK_INSERT: {
        const int countBefore = levelSet.count;
        insertLevel(ed.currentLevel);
        if (levelSet.count != countBefore)
            recordLevelInserted(ed.currentLevel, editedLevel(), ed.currentLevel, ed.currentLevel);
        break;
    }
    case SDLK_PAGEUP:
        if (ed.currentLevel < levelSet.count - 1) {
            ++ed.currentLevel;
        } else if (!gridIsEmpty(editedLevel()) && levelSet.count < kMaxLevels && ed.currentLevel + 1 < kMaxLevels) {
            // Appending only after a level that holds something keeps the set
            // from growing a tail of empty levels.
            const int currentBefore = ed.currentLevel, appended = levelSet.count;
            ++ed.currentLevel;
            ++levelSet.count;
            clearLevel(ed.currentLevel);
            recordLevelInserted(appended, levelSet.levels[appended], currentBefore, ed.currentLevel);
        }
        break;
    case SDLK_PAGEDOWN:
        if (ed.currentLevel > 0) --ed.currentLevel;
        break;
    case SDLK_DOLLAR: return saveForTestPlay();
    case SDLK_k: checkShownLevel(); break;
    case kEditorKeyUndo: undoEdit(); break;
    case kEditorKeyRedo: redoEdit(); break;
    default: break;
    }
    return false;
}
