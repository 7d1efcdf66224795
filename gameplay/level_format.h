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
    int32_t x, y;  // level units, 40 to a cell: the board shows them 1.2 times larger
};

// The largest value a level file can hold (an unsigned 16-bit number).
constexpr int32_t kMaxStoredNumber = 0xFFFF;
// The play screen's board starts here on the screen, in both directions.
constexpr int kPlayBoardOrigin = 24;
// Where the play screen draws a decoration's centre along one axis, in
// screen pixels: 24 + 1.2 x, truncated.
int decorationPlayPixel(int32_t units);
// The same point counted from the board's own corner, which is where the
// editor, whose board starts at the screen's corner, draws it.
int decorationBoardPixel(int32_t units);
// The level units that the board draws nearest to a board pixel (the lower
// one when two are as near), within what a file can hold. Every pixel that
// decorationBoardPixel gives maps back to the units it came from, so a
// decoration picked up and put down where it is drawn stays as it was.
int32_t decorationUnitsAt(int boardPixel);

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
// the image holds no levels, announces more than 256 levels or 32
// decorations in a level, a start outside the board or facing off it, needs
// more bytes than it holds or has bytes after its last level; why (when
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
