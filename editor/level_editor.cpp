// editor/level_editor.cpp -- the level editor screen: its event loop and its
// drawing, straight onto the screen every frame (no draw lists).
#include "editor/level_editor.h"

#include <SDL.h>

#include "base/frame_clock.h"
#include "base/screen_surface.h"
#include "core/host/host.h"
#include "editor/editor_tools.h"
#include "gameplay/board.h"
#include "gameplay/board_geometry.h"
#include "gameplay/level_set.h"
#include "graphics/blit.h"
#include "graphics/sprite_bank.h"
#include "graphics/text.h"
#include "screens/screen_framework.h"

LevelEditor levelEditor;

namespace {

constexpr int kLevelNumberX = 880, kLevelNumberY = 130;
constexpr int kToolIconX = 950, kToolIconY = 200;
constexpr int kBackdropX = 400, kBackdropY = 300;
constexpr int kItemFrame = 25;  // items stand still in the editor

// Car frames facing left, right, up, down: the start marker and the icons of
// the four start tools.
constexpr int kFacingFrame[4] = {80, 120, 0, 40};

// Sprite and frame numbers come from a level file or the designer: the
// blitter's checked look-up draws nothing for one that does not exist.
void draw(int sprite, int frame, int x, int y) {
    if (const Sprite* found = findSprite(sprite)) drawFrame(*found, x, y, frame);
}

void drawToolIcon(const LevelEditor& ed) {
    switch (ed.tool) {
    case ToolStartLeft:
    case ToolStartRight:
    case ToolStartUp:
    case ToolStartDown:
        draw(SpriteEngine, kFacingFrame[ed.tool], kToolIconX, kToolIconY);
        break;
    case ToolWagon:
    case ToolStretch:
    case ToolCompact:
    case ToolSpeed:
    case ToolLife:
    case ToolTrack:
        draw(ed.tool, 0, kToolIconX, kToolIconY);
        break;
    case ToolDecoration:
        draw(SpriteDecorations, ed.decorationKind, kToolIconX, kToolIconY);
        break;
    default:
        break;
    }
}

void drawEditor() {
    const LevelRecord& level = editedLevel();
    draw(SpriteBackPlay, 0, kBackdropX, kBackdropY);
    for (int cell = 0; cell < kBoardCells; ++cell) {
        if (level.grid[cell] < CellTrack || level.grid[cell] > CellLife) continue;
        draw(SpriteTrackTiles, kEditorTileFrames[tileMask(level.grid, cell)],
             cellCentre(cell % kBoardColumns), cellCentre(cell / kBoardColumns));
    }
    for (int i = 0; i < level.decorationCount; ++i)
        draw(SpriteDecorations, level.decorations[i].kind, decorationBoardPixel(level.decorations[i].x),
             decorationBoardPixel(level.decorations[i].y));
    if (findSprite(SpriteDigits) != nullptr) drawNumber(kLevelNumberX, kLevelNumberY, levelEditor.currentLevel + 1);
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const int value = level.grid[cell];
        if (value < CellWagon || value > CellLife) continue;
        draw(value + kItemSpriteOffset, kItemFrame, cellCentre(cell % kBoardColumns), cellCentre(cell / kBoardColumns));
    }
    if (level.startDirection >= DirLeft && level.startDirection <= DirDown)
        draw(SpriteEngine, kFacingFrame[level.startDirection], cellCentre(level.startColumn),
             cellCentre(level.startRow));
    drawToolIcon(levelEditor);
    if (levelEditor.tool == ToolDecoration)
        draw(SpriteDecorations, levelEditor.decorationKind, inputState.x, inputState.y);
    else
        draw(SpritePointer, 0, inputState.x, inputState.y);
}

void showEditor() {
    drawEditor();
    hostFlip(screen);
}

}  // namespace

ScreenState runEditor(int firstLevel) {
    levelEditor.currentLevel = firstLevel;
    showEditor();
    frameClock.now = frameTicks();
    levelEditor.tool = ToolTrack;
    setHotspots(nullptr);

    EditorStroke stroke;
    MenuState scratch;  // translateEvent wants one; the editor has no items
    for (;;) {
        SDL_Event event;
        if (hostPollEvent(&event)) {
            translateEvent(event, scratch);
            switch (event.type) {
            case SDL_ACTIVEEVENT:
                if (event.active.gain == 1) drawEditor();
                break;
            case SDL_KEYDOWN:
                if (event.key.state != SDL_PRESSED) break;
                if (event.key.keysym.sym == SDLK_ESCAPE) return ScreenState::MainMenu;
                handleEditorKey(editorKeyOf(event.key.keysym.sym, event.key.keysym.unicode,
                                            hostTopLetterRowColumn(event.key.keysym)));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.state != SDL_PRESSED) break;
                stroke.marker = StrokeNone;
                stroke.buttonDown = true;
                break;
            case SDL_MOUSEBUTTONUP:
                releaseEditorButton(editedLevel(), stroke);
                break;
            case SDL_QUIT:
                return ScreenState::Quit;
            default:
                break;
            }
            continue;
        }
        stroke.pointerColumn = inputState.x / kCellSize;
        if (stroke.buttonDown) applyEditorTool(editedLevel(), stroke, inputState.x, inputState.y);
        stepFrame();
        showEditor();
    }
}
