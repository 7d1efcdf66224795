// gameplay/board_geometry.h -- where the board's cells lie in pixels: the
// cell size, the play board's place on the screen, the centres of cells.
#pragma once

#include "gameplay/level_format.h"

constexpr int kCellSize = 48;
constexpr int kHalfCell = kCellSize / 2;
// Screen x and y of board pixel (0, 0) in play; the editor shows the board
// from the screen's corner.
constexpr int kBoardOrigin = 24;

// The centre of a column or row, in board pixels.
constexpr int cellCentre(int index) { return kCellSize * index + kHalfCell; }
// The centre of a cell on the play screen.
constexpr int playCellCentreX(int cell) { return kBoardOrigin + cellCentre(cell % kBoardColumns); }
constexpr int playCellCentreY(int cell) { return kBoardOrigin + cellCentre(cell / kBoardColumns); }
