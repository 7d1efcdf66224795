// gameplay/board.h -- the running board: its cells, the turn rules at each
// cell, the look-ahead to the next junction and the drawing of track, items
// and the hint arrow.
#pragma once

#include <cstdint>

#include "gameplay/level_format.h"
#include "graphics/sprite_ids.h"

struct DrawList;
struct PlayState;
struct SDL_Surface;

struct Board {
    int32_t cells[kBoardCells];  // CellKind; non-zero is track
};

// Arrow keys held during play, as bits (held in the running game).
enum : int32_t {
    HeldUp = 1,
    HeldDown = 2,
    HeldLeft = 4,
    HeldRight = 8,
};

// Sprite 14 frame by tileMask; -1 draws no tile.
extern const int kPlayTileFrames[16];
// The tile the game draws on a cell of a level's grid, -1 for none (no
// track, or track with fewer than two track neighbours). The editor draws
// the same, so what the designer sees is what is played.
int trackTileFrame(const uint8_t* grid, int cell);
// Sprite 15 frame by [entry side][exit side], Direction indices; -1 is the
// way back, which is never shown.
extern const int kHintFrames[4][4];

// The sprite showing an item is its CellKind plus this; the editor's item
// tools carry those sprite numbers too.
constexpr int kItemSpriteOffset = static_cast<int>(SpriteItemWagon) - static_cast<int>(CellWagon);

// No usable exit: what chooseExit answers for a dead end.
constexpr int kNoExit = -1;
// The look-ahead gives up on a loop of track without a junction after this
// many steps.
constexpr int kLookAheadLimit = 255;

// tileMask, for the board's cells and a level's grid, is in level_format.h
// so that the level tools share it.

// Neighbour of cell in direction d, or -1 off the board.
int neighbourCell(int cell, int d);
// True when the step from cell in d stays on the board and reaches track.
bool trackAhead(const int32_t* cells, int cell, int d);

// The level's cells on the running board; the extra lives go unless the
// game's generator lets them stay.
void loadBoard(int levelIndex);
void pressDirection(int d);
void preferArrival(int u);
void cyclePreference();
// The exit the train takes from the cell beyond cell's side e; kNoExit when
// that cell is off the board or has no way on but back.
int chooseExit(int cell, int e);
void findNextJunction(int cell, int u);
int hintFrame(const PlayState& game);

void composePlayCanvas(int levelIndex);
// What composePlayCanvas puts on the canvas, drawn onto any surface.
void drawBoardPicture(int levelIndex, SDL_Surface* target);
void drawItems(const PlayState& game, DrawList& list);
void drawHint(const PlayState& game, DrawList& list);
// The items' animation frame of a cell at a play time.
int itemFrame(int cell, int playTime);
