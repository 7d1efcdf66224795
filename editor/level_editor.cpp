// editor/level_editor.cpp -- the level editor screen: its events, its test
// play pushed over it, and its drawing, straight onto the screen every frame
// (no draw lists).
#include "editor/level_editor.h"

#include <SDL.h>

#include <cstring>

#include "base/frame_clock.h"
#include "base/screen_surface.h"
#include "host/host.h"
#include "editor/editor_check.h"
#include "editor/editor_history.h"
#include "editor/editor_recovery.h"
#include "editor/editor_session.h"
#include "editor/editor_tools.h"
#include "editor/editor_tray_layout.h"
#include "gameplay/board.h"
#include "gameplay/board_geometry.h"
#include "gameplay/level_set.h"
#include "gameplay/play_loop.h"
#include "graphics/blit.h"
#include "graphics/sprite_bank.h"
#include "graphics/text.h"
#include "screens/screen_framework.h"

LevelEditor levelEditor;

namespace {

constexpr int kItemFrame = 25;  // items stand still in the editor
// Frames of the editor's sprite: the picture, the rings that mark the
// current tool's slot, the mark of unsaved changes.
constexpr int kEditorPicture = 0, kToolRing = 1, kWideToolRing = 2, kUnsavedMark = 3;
constexpr int kCheckPassed = 4, kCheckFailed = 5, kFaultRing = 6;

// Car frames facing left, right, up, down: the start marker and the icons of
// the four start tools.
constexpr int kFacingFrame[4] = {80, 120, 0, 40};

// Sprite and frame numbers come from a level file or the designer: the
// blitter's checked look-up draws nothing for one that does not exist.
void draw(int sprite, int frame, int x, int y) {
    if (const Sprite* found = findSprite(sprite)) drawFrame(*found, x, y, frame);
}

// A tool's picture: the engine facing its way for the four start tools, the
// item or the track tile for the others, the current kind for decorations.
void drawToolIcon(int tool, int x, int y) {
    switch (tool) {
    case ToolStartLeft:
    case ToolStartRight:
    case ToolStartUp:
    case ToolStartDown: draw(SpriteEngine, kFacingFrame[tool], x, y); break;
    case ToolWagon:
    case ToolStretch:
    case ToolCompact:
    case ToolSpeed:
    case ToolLife:
    case ToolTrack: draw(tool, 0, x, y); break;
    case ToolDecoration: draw(SpriteDecorations, levelEditor.decorationKind, x, y); break;
    default: break;
    }
}

// The tray's live parts over its picture: the level and the count, the
// unsaved mark, each tool in its slot (the decorations' slot has its own
// picture), the ring on the current one, and the current tool large.
void drawTray() {
    namespace et = editor_tray;
    if (findSprite(SpriteDigits) != nullptr) {
        drawNumber(et::kLevelNumberX, et::kLevelDigitsY, levelEditor.currentLevel + 1);
        drawNumber(et::kLevelCountX, et::kLevelDigitsY, levelSet.count);
    }
    if (editorHasUnsavedChanges()) draw(SpriteEditor, kUnsavedMark, et::kUnsavedMarkX, et::kUnsavedMarkY);
    for (int i = 0; i < et::kSlotCount; ++i) {
        const int tool = et::kSlots[i].tool;
        if (tool != ToolDecoration) drawToolIcon(tool, et::slotIconX(i), et::slotIconY(i));
        if (tool == levelEditor.tool)
            draw(SpriteEditor, i == et::kSlotCount - 1 ? kWideToolRing : kToolRing, et::slotBox(i).x, et::slotBox(i).y);
    }
    drawToolIcon(levelEditor.tool, et::kCurrentToolX, et::kCurrentToolY);
    if (const LevelCheck* check = shownLevelCheck())
        draw(SpriteEditor, check->completable ? kCheckPassed : kCheckFailed, et::kCheckMarkX, et::kCheckMarkY);
}

// Rings on the board: every track cell the game draws no rail on (fewer
// than two track neighbours), and the cell the last check found at fault.
void drawFaultRings(const LevelRecord& level) {
    for (int cell = 0; cell < kBoardCells; ++cell)
        if (level.grid[cell] != CellEmpty && editorTileFrame(level, cell) < 0)
            draw(SpriteEditor, kFaultRing, cellCentre(cell % kBoardColumns), cellCentre(cell / kBoardColumns));
    const LevelCheck* check = shownLevelCheck();
    if (check != nullptr && check->faultCell >= 0 && check->faultCell < kBoardCells)
        draw(SpriteEditor, kFaultRing, cellCentre(check->faultCell % kBoardColumns),
             cellCentre(check->faultCell / kBoardColumns));
}

void drawEditor() {
    const LevelRecord& level = editedLevel();
    draw(SpriteEditor, kEditorPicture, kScreenWidth / 2, kScreenHeight / 2);
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const int frame = editorTileFrame(level, cell);
        if (frame >= 0)
            draw(SpriteTrackTiles, frame, cellCentre(cell % kBoardColumns), cellCentre(cell / kBoardColumns));
    }
    for (int i = 0; i < level.decorationCount && i < kMaxDecorations; ++i)
        draw(SpriteDecorations, level.decorations[i].kind, decorationBoardPixel(level.decorations[i].x),
             decorationBoardPixel(level.decorations[i].y));
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const int value = level.grid[cell];
        if (value < CellWagon || value > CellLife) continue;
        draw(value + kItemSpriteOffset, kItemFrame, cellCentre(cell % kBoardColumns), cellCentre(cell / kBoardColumns));
    }
    if (level.startDirection >= DirLeft && level.startDirection <= DirDown)
        draw(SpriteEngine, kFacingFrame[level.startDirection], cellCentre(level.startColumn),
             cellCentre(level.startRow));
    drawFaultRings(level);
    drawTray();
    if (levelEditor.tool == ToolDecoration)
        draw(SpriteDecorations, levelEditor.decorationKind, inputState.x, inputState.y);
    else
        draw(SpritePointer, 0, inputState.x, inputState.y);
}

void showEditor() {
    drawEditor();
    hostFlip(screen);
}

// Everything the editor's picture is drawn from. An idle editor would draw
// the same picture frame after frame; once both pages hold it, drawing it
// again would change nothing the player sees.
struct EditorPicture {
    LevelRecord level;
    int32_t tool = 0, decorationKind = 0, currentLevel = 0, levelCount = 0, x = 0, y = 0;
    bool unsaved = false;
    int32_t check = 0;  // 0 none shown, 1 passed, 2 failed
    int32_t faultCell = -1;
};

EditorPicture currentPicture() {
    EditorPicture picture;
    picture.level = editedLevel();
    picture.tool = levelEditor.tool;
    picture.decorationKind = levelEditor.decorationKind;
    picture.currentLevel = levelEditor.currentLevel;
    picture.levelCount = levelSet.count;
    picture.x = inputState.x;
    picture.y = inputState.y;
    picture.unsaved = editorHasUnsavedChanges();
    if (const LevelCheck* check = shownLevelCheck()) {
        picture.check = check->completable ? 1 : 2;
        picture.faultCell = check->faultCell;
    }
    return picture;
}

bool samePicture(const EditorPicture& a, const EditorPicture& b) {
    const LevelRecord& p = a.level;
    const LevelRecord& q = b.level;
    return std::memcmp(p.grid, q.grid, sizeof p.grid) == 0 && p.startColumn == q.startColumn &&
           p.startRow == q.startRow && p.startDirection == q.startDirection && p.decorationCount == q.decorationCount &&
           std::memcmp(p.decorations, q.decorations, sizeof p.decorations) == 0 && a.tool == b.tool &&
           a.decorationKind == b.decorationKind && a.currentLevel == b.currentLevel && a.levelCount == b.levelCount &&
           a.x == b.x && a.y == b.y && a.unsaved == b.unsaved && a.check == b.check && a.faultCell == b.faultCell;
}

}  // namespace

namespace {

class EditorScreen : public Screen {
public:
    explicit EditorScreen(int firstLevel) : firstLevel_(firstLevel) {}

    void enter() override {
        levelEditor.currentLevel = firstLevel_;
        beginEditorSession();
        clearEditorHistory();
        forgetLevelCheck();
        showEditor();
        // Asked over the editor's own picture, which then shows what it
        // restored.
        offerEditorRecovery();
        frameClock.now = frameTicks();
        levelEditor.tool = ToolTrack;
        setHotspots(nullptr);
        flipped_ = currentPicture();
    }

    void event(SDL_Event& event) override {
        // Any event may have drawn over the screen (a question box), so it
        // starts the count of flips showing the same picture again.
        sameFlips_ = 0;
        translateEvent(event, scratch_);
        switch (event.type) {
        case SDL_ACTIVEEVENT:
            if (event.active.gain == 1) drawEditor();
            break;
        case SDL_KEYDOWN: {
            if (event.key.state != SDL_PRESSED) break;
            const SDL_keysym& keysym = event.key.keysym;
            if (keysym.sym == SDLK_ESCAPE) {
                if (mayLeave()) endScreen(ScreenState::MainMenu);
                break;
            }
            const int key = editorKeyOf(keysym.sym, keysym.unicode, hostTopLetterRowColumn(keysym), keysym.mod);
            if (key == SDLK_DOLLAR) {
                // Test play stands over the editor: the press ends here.
                endEditorPress(stroke_);
                if (handleEditorKey(key)) pushScreen(newPlayScreen());
                break;
            }
            // A key between a press and its release splits the press into
            // two undo steps around whatever the key does.
            closeEditorPress(stroke_);
            handleEditorKey(key);
            reopenEditorPress(stroke_);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.state != SDL_PRESSED) break;
            // The tray's Check key is a button too.
            if (pointOnCheckKey(inputState.x, inputState.y)) {
                checkShownLevel();
                break;
            }
            pressEditorButton(stroke_);
            break;
        case SDL_MOUSEBUTTONUP: releaseEditorButton(editedLevel(), stroke_); break;
        case SDL_QUIT:
            if (mayLeave()) endScreen(ScreenState::Quit);
            break;
        default: break;
        }
    }

    void frame() override {
        stroke_.pointerColumn = inputState.x / kCellSize;
        if (stroke_.buttonDown) applyEditorTool(editedLevel(), stroke_, inputState.x, inputState.y);
        stepFrame();
        const EditorPicture now = currentPicture();
        const bool same = samePicture(now, flipped_);
        // Once both pages hold the picture, a flip with nothing drawn
        // presents nothing and keeps the frames coming.
        if (same && sameFlips_ >= 2) {
            hostFlip(screen);
            return;
        }
        showEditor();
        sameFlips_ = same ? sameFlips_ + 1 : 1;
        flipped_ = now;
    }

    // Whatever the test play ended with, the designer comes back here (the
    // program's end, asked for, is asked again at the next poll).
    void resume(ScreenState) override {
        setHotspots(nullptr);
        sameFlips_ = 0;
        drawEditor();
    }

private:
    // Leaving asks about unsaved changes; staying redraws what the box hid
    // and, when the window asked the program to end, refuses the end.
    bool mayLeave() {
        endEditorPress(stroke_);
        if (editorMayLeave()) {
            clearEditorHistory();
            endEditorSession();
            return true;
        }
        hostRefuseEnd();
        drawEditor();
        return false;
    }

    // Its picture is drawn on every frame of the editor, and on no other
    // screen: decoded for as long as the editor lives.
    const SpriteHold picture_{SpriteEditor};
    int firstLevel_;
    EditorStroke stroke_;
    // The picture flipped last and how many flips in a row showed it.
    EditorPicture flipped_;
    int sameFlips_ = 0;
    MenuState scratch_;  // translateEvent wants one; the editor has no items
};

}  // namespace

std::unique_ptr<Screen> editorScreen(int firstLevel) { return std::make_unique<EditorScreen>(firstLevel); }

ScreenState runEditor(int firstLevel) { return runScreens(editorScreen(firstLevel)); }
