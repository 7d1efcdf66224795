// gameplay/level_format.cpp -- reading and writing the levels.dat image.
#include "gameplay/level_format.h"

#include <cstdlib>
#include <cstring>

// Turns the bytes of a levels.dat image into a LevelSet and back, and answers small geometric
// questions about the board. parseLevels walks the image with a Reader and fills a scratch set,
// which reaches the caller's set only once the whole image has passed; serializeLevels writes the
// same fields in the same order through put16. The decoration functions convert between stored
// units and pixels, the reverse one by trying the forward one on nearby units. stepOnBoard is the
// shared edge test, used for the start direction and for the neighbour masks.
LevelSet::LevelSet() {
    for (LevelRecord& level : levels) {
        // These two arrays have no default initializer, unlike the other fields of a record.
        std::memset(level.grid, 0, sizeof level.grid);
        std::memset(level.decorations, 0, sizeof level.decorations);
    }
}

namespace {

struct Reader {
    const uint8_t* data;
    size_t length;
    size_t position = 0;
    bool u16(int32_t& value) {
        // position never passes length, so the subtraction cannot wrap; a failed read consumes
        // nothing and leaves value alone.
        if (length - position < 2) return false;
        value = (data[position] << 8) | data[position + 1];
        position += 2;
        return true;
    }
};

// Keeps the low 16 bits only, so values must lie in 0..kMaxStoredNumber: 65537 would be written as
// 1.
void put16(std::vector<uint8_t>& out, int32_t value) {
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>(value & 0xFF));
}

}  // namespace

namespace {

// Returns false so that a check can report and leave in one statement.
bool refuseLevels(std::string* why, const std::string& reason) {
    if (why) *why = reason;
    return false;
}

std::string inLevel(int index, const char* what) {
    return std::string(what) + " in level " + std::to_string(index + 1);
}

}  // namespace

bool parseLevels(const uint8_t* image, size_t length, LevelSet& set, std::string* why) {
    Reader reader{image, length};
    int32_t count = 0;
    if (length == 0) return refuseLevels(why, "empty");
    if (!reader.u16(count)) return refuseLevels(why, "truncated");
    if (count == 0) return refuseLevels(why, "no levels");
    if (count > kMaxLevels) return refuseLevels(why, "more than 256 levels");
    // The smallest level is a bare block: a count the file cannot hold is
    // refused before any level is read.
    if (static_cast<size_t>(count) * kLevelBlockBaseSize > length - reader.position)
        return refuseLevels(why, "count past the file");
    // Parse into a scratch copy so that a refused file leaves the set as it was.
    static LevelSet scratch;
    for (int i = 0; i < count; ++i) {
        LevelRecord& level = scratch.levels[i];
        // Cell values are copied as they stand; a value outside CellKind does not make the parse
        // fail.
        if (length - reader.position < static_cast<size_t>(kBoardCells))
            return refuseLevels(why, inLevel(i, "truncated"));
        std::memcpy(level.grid, image + reader.position, kBoardCells);
        reader.position += kBoardCells;
        int32_t decorations = 0;
        if (!reader.u16(level.startColumn) || !reader.u16(level.startRow) || !reader.u16(level.startDirection) ||
            !reader.u16(decorations))
            return refuseLevels(why, inLevel(i, "truncated"));
        // Numbers read by u16 are never negative, so the upper bounds are enough.
        if (level.startColumn >= kBoardColumns || level.startRow >= kBoardRows)
            return refuseLevels(why, inLevel(i, "start outside the board"));
        // The train leaves its start cell at once: facing off the board it
        // would be drawn outside it. A direction outside the four is right.
        const int facing = level.startDirection <= DirDown ? level.startDirection : DirRight;
        // Column 0 facing left is refused, and so is column 16 with a stored direction of 7, which
        // counts as right. The stored direction itself is kept.
        if (!stepOnBoard(level.startRow * kBoardColumns + level.startColumn, facing))
            return refuseLevels(why, inLevel(i, "start facing off the board"));
        if (decorations > kMaxDecorations) return refuseLevels(why, inLevel(i, "more than 32 decorations"));
        // scratch is static, so entries past this count may still hold values of an earlier parse;
        // the count is what bounds the array.
        level.decorationCount = decorations;
        for (int d = 0; d < decorations; ++d) {
            Decoration& deco = level.decorations[d];
            if (!reader.u16(deco.kind) || !reader.u16(deco.x) || !reader.u16(deco.y))
                return refuseLevels(why, inLevel(i, "decorations past the file"));
        }
    }
    if (reader.position != length) return refuseLevels(why, "bytes after the last level");
    // Only the first count records are replaced; later ones in set keep what they held.
    for (int i = 0; i < count; ++i) set.levels[i] = scratch.levels[i];
    set.count = count;
    return true;
}

std::vector<uint8_t> serializeLevels(const LevelSet& set) {
    std::vector<uint8_t> out;
    // A generous reservation: the longest block is 263 + 32 * 6 = 455 bytes.
    out.reserve(static_cast<size_t>(set.count) * 656 + 5);
    put16(out, set.count);
    for (int i = 0; i < set.count; ++i) {
        const LevelRecord& level = set.levels[i];
        out.insert(out.end(), level.grid, level.grid + kBoardCells);
        put16(out, level.startColumn);
        put16(out, level.startRow);
        put16(out, level.startDirection);
        put16(out, level.decorationCount);
        for (int d = 0; d < level.decorationCount; ++d) {
            put16(out, level.decorations[d].kind);
            put16(out, level.decorations[d].x);
            put16(out, level.decorations[d].y);
        }
    }
    return out;
}

namespace {
// Pixels per level unit: the 40 units of a cell become 48 pixels.
constexpr double kDecorationScale = 1.2;
}  // namespace

int decorationPlayPixel(int32_t units) { return static_cast<int>(kPlayBoardOrigin + kDecorationScale * units); }

int decorationBoardPixel(int32_t units) { return decorationPlayPixel(units) - kPlayBoardOrigin; }

// Tries the five units around the guess, because truncation can put the guess one off. For pixel 7
// the guess is 35 / 6 = 5, which draws at 6, while unit 6 draws at 7 and wins.
int32_t decorationUnitsAt(int boardPixel) {
    // Units are 5/6 of a pixel; the nearest lies within two of that guess.
    const int64_t guess = static_cast<int64_t>(boardPixel) * 5 / 6;
    int32_t best = 0;
    int64_t bestDistance = -1;
    for (int64_t units = guess - 2; units <= guess + 2; ++units) {
        if (units < 0 || units > kMaxStoredNumber) continue;
        const int64_t distance =
            std::llabs(static_cast<int64_t>(decorationBoardPixel(static_cast<int32_t>(units))) - boardPixel);
        // The strict comparison keeps the lower unit on a tie: pixel 5 lies between unit 4, drawn
        // at 4, and unit 5, drawn at 6, and gives 4.
        if (bestDistance < 0 || distance < bestDistance) {
            best = static_cast<int32_t>(units);
            bestDistance = distance;
        }
    }
    // Reached when all five candidates fall outside the storable range; the nearer end is taken.
    if (bestDistance < 0) best = boardPixel < 0 ? 0 : kMaxStoredNumber;
    return best;
}

// Tests column and row, since index arithmetic alone would wrap: cell 16 ends row 0, and cell 17
// to its right in memory begins row 1.
bool stepOnBoard(int cell, int d) {
    const int column = cell % kBoardColumns, row = cell / kBoardColumns;
    switch (d) {
    case DirLeft: return column > 0;
    case DirRight: return column < kBoardColumns - 1;
    case DirUp: return row > 0;
    case DirDown: return row < kBoardRows - 1;
    default: return false;
    }
}

namespace {

template <typename Cell>
bool holdsTrackValue(const Cell* cells, int cell, int d) {
    // Must come before the lookup below: it keeps both the array index and kDirectionStep[d] in
    // range.
    if (cell < 0 || cell >= kBoardCells || !stepOnBoard(cell, d)) return false;
    const int v = cells[cell + kDirectionStep[d]];
    return v >= CellTrack && v <= CellLife;
}

// Track above and to the right, for example, gives 8 + 1 = 9. The cell's own value plays no part.
template <typename Cell>
int maskOf(const Cell* cells, int cell) {
    return (holdsTrackValue(cells, cell, DirUp) ? 8 : 0) | (holdsTrackValue(cells, cell, DirDown) ? 4 : 0) |
           (holdsTrackValue(cells, cell, DirLeft) ? 2 : 0) | (holdsTrackValue(cells, cell, DirRight) ? 1 : 0);
}

}  // namespace

int tileMask(const uint8_t* grid, int cell) { return maskOf(grid, cell); }
int tileMask(const int32_t* cells, int cell) { return maskOf(cells, cell); }
