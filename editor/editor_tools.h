// editor/editor_tools.h -- what the level editor's mouse and keys do to a
// level, apart from the screen loop that feeds them (so it can be tested).
#pragma once

#include "base/screen_state.h"
#include "editor/level_editor.h"
#include "gameplay/board_geometry.h"
#include "gameplay/level_format.h"

// Tool numbers; each one is also the sprite its icon comes from, except the
// four start directions.
enum EditorTool : int {
    ToolStartLeft = 0,
    ToolStartRight = 1,
    ToolStartUp = 2,
    ToolStartDown = 3,
    ToolWagon = 6,
    ToolStretch = 7,
    ToolCompact = 8,
    ToolSpeed = 9,
    ToolLife = 10,
    ToolTrack = 14,
    ToolDecoration = 20,
};

// The state of one press of a mouse button. The marker says what the press
// is doing once its first frame over the board has chosen it.
enum StrokeMarker : int {
    StrokeNone = -1,
    StrokeClear = 0,     // the track brush clears cells
    StrokeLay = 1,       // the track brush lays plain track, keeping the items it passes
    StrokeDragging = 2,  // a decoration follows the pointer
    StrokeIgnored = 3,   // the press could not do anything (32 decorations)
};

struct EditorStroke {
    bool buttonDown = false;
    int marker = StrokeNone;
    int pointerColumn = 0;  // as last computed by the frame step
    // What the press did to its level becomes one undo step: the level as
    // the press found it.
    bool recording = false;
    int recordIndex = 0;
    int recordCurrent = 0;
    LevelRecord before;
};

// A press picks up a decoration whose position is within this distance.
constexpr int kPickUpRadiusSquared = 96 * 96;

// The level the editor shows (the slot past the end after the last level
// was deleted is shown too, as it is).
LevelRecord& editedLevel();
int editedLevelIndex();

// The track tile the editor draws on a cell, -1 for none: the one the game
// draws there.
int editorTileFrame(const LevelRecord& level, int cell);

// One frame of a held button with the pointer over the board at (x, y).
void applyEditorTool(LevelRecord& level, EditorStroke& stroke, int x, int y);
// The button goes down: a new press, whose undo step starts here.
void pressEditorButton(EditorStroke& stroke);
// The button goes up: a decoration dropped right of the board is deleted;
// the press becomes one undo step.
void releaseEditorButton(LevelRecord& level, EditorStroke& stroke);
// A key between a press and its release: the press so far becomes a step of
// its own before the key acts, and a new one starts after it.
void closeEditorPress(EditorStroke& stroke);
void reopenEditorPress(EditorStroke& stroke);
// Before a dialog or test play, which take the button's release for
// themselves: the press ends as if the button went up.
void endEditorPress(EditorStroke& stroke);

// Whether a point of the screen lies on the tray's Check key.
bool pointOnCheckKey(int x, int y);

// Number of decoration kinds (frames of sprite 20); at least 1.
int decorationKindCount();

// Undo and redo, as the editor's own key codes beyond SDL's.
constexpr int kEditorKeyUndo = 0x10000;
constexpr int kEditorKeyRedo = 0x10001;

// The key a press stands for: undo for Ctrl+Z, redo for Ctrl+Y and
// Ctrl+Shift+Z (modifiers as SDL's KMOD bits); $ when the character typed is a dollar sign
// (keyboards that make it with Shift); the tool keys A Z E R T Y for the
// first six keys of the top letter row (topRowColumn 0 to 5, whatever the
// layout prints on them); else the key's own code.
int editorKeyOf(int sym, int unicode, int topRowColumn = -1, int modifiers = 0);
// The keys of the editor other than Escape, by SDL key code. True when the
// key asks for a test play of the current level ($, once its save went
// well), which the editor screen then pushes.
bool handleEditorKey(int key);

// Before saving: the last level is dropped when its grid is empty and it is
// not the one being edited.
void dropEmptyLastLevel();
// Saves the level file for a test play of the current level: true when the
// play may run (persistentState.level is then the current level). A failed
// save is told in a dialog and the editor goes on with its edits (the old
// file stays whole: the writer is atomic); past the last level there is
// nothing to play.
bool saveForTestPlay();
