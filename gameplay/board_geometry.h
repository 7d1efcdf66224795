// gameplay/board_geometry.h -- where the board's cells lie in pixels: the
// cell size and the centres of cells, on the board and on the play screen.
#pragma once

#include "gameplay/level_format.h"

constexpr int kCellSize = 48;
constexpr int kHalfCell = kCellSize / 2;
// The centre of a column or row, in board pixels: where the editor, whose
// board starts at the screen's corner, draws it.
constexpr int cellCentre(int index) { return kCellSize * index + kHalfCell; }
// The centre of a cell on the play screen, whose board starts at
// kPlayBoardOrigin (beside the level format, which places decorations).
constexpr int playCellCentreX(int cell) { return kPlayBoardOrigin + cellCentre(cell % kBoardColumns); }
constexpr int playCellCentreY(int cell) { return kPlayBoardOrigin + cellCentre(cell / kBoardColumns); }
