// gameplay/level_format.h -- the level model and the levels.dat format,
// shared by the game, the level compiler and the editor. Numbers on disk are
// unsigned 16-bit big-endian; no magic, version or checksum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kBoardColumns = 17;
constexpr int kBoardRows = 15;
constexpr int kBoardCells = kBoardColumns * kBoardRows;  // 255
constexpr int kMaxLevels = 256;
constexpr int kMaxDecorations = 32;
constexpr int kLevelBlockBaseSize = 263;  // grid + four numbers
constexpr int kDecorationSize = 6;
constexpr int kDefaultStartColumn = 8;
constexpr int kDefaultStartRow = 7;

enum CellKind : int {
    CellEmpty = 0,
    CellTrack = 1,
    CellWagon = 2,
    CellStretch = 3,
    CellCompact = 4,
    CellSpeed = 5,
    CellLife = 6,
};

enum Direction : int {
    DirLeft = 0,
    DirRight = 1,
    DirUp = 2,
    DirDown = 3,
};

// Step in cell index by Direction, and the opposite of each Direction.
constexpr int kDirectionStep[4] = {-1, +1, -kBoardColumns, +kBoardColumns};
constexpr int kOppositeDirection[4] = {DirRight, DirLeft, DirDown, DirUp};

struct Decoration {
    int32_t kind;  // frame of sprite 20
    int32_t x, y;  // level units: the editor's raw pointer position
};

struct LevelRecord {
    uint8_t grid[kBoardCells];
    int32_t startColumn = kDefaultStartColumn;
    int32_t startRow = kDefaultStartRow;
    int32_t startDirection = 0;
    int32_t decorationCount = 0;
    Decoration decorations[kMaxDecorations];
};

struct LevelSet {
    int32_t count = 0;
    LevelRecord levels[kMaxLevels];
    LevelSet();
};

// Parses a whole levels.dat image into set. False, with set unchanged, when
// the image announces more than 256 levels or 32 decorations in a level, a
// start outside the board, or needs more bytes than it holds; why (when
// given) then says which.
bool parseLevels(const uint8_t* image, size_t length, LevelSet& set, std::string* why = nullptr);
// The file image of the first set.count levels.
std::vector<uint8_t> serializeLevels(const LevelSet& set);

// True when a step from cell in direction d stays on the board.
bool stepOnBoard(int cell, int d);

// The track tile of a cell: 8 if the cell above holds a value 1..6, 4 below,
// 2 left, 1 right; a neighbour off the board counts as absent.
int tileMask(const uint8_t* grid, int cell);
int tileMask(const int32_t* cells, int cell);
