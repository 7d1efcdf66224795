// tools/levels/level_check.cpp -- what the play rules assume of a level,
// checked before it ships: a straight start with room ahead, every item
// reachable without reversing, no dead ends unless meant, decorations on the
// board and off the track.
#include <vector>

#include "tools/levels/level_text.h"

namespace {

bool isTrack(const LevelRecord& level, int cell) {
    return cell >= 0 && cell < kBoardCells && level.grid[cell] != CellEmpty;
}

int stepFrom(int cell, int d) { return stepOnBoard(cell, d) ? cell + kDirectionStep[d] : -1; }

std::string cellName(int cell) {
    return "column " + std::to_string(cell % kBoardColumns) + " row " + std::to_string(cell / kBoardColumns);
}

int axisMask(int d) { return d == DirLeft || d == DirRight ? 3 : 12; }

// The painted size of each decoration on the play screen, in pixels.
struct Size {
    int width, height;
};
constexpr Size kDecorationSizes[kDecorationKinds] = {
    {60, 60}, {54, 54},  {42, 42}, {72, 60}, {76, 108}, {110, 66}, {96, 96}, {52, 52},
    {90, 70}, {104, 44}, {92, 78}, {48, 40}, {106, 72}, {100, 22}, {40, 58}, {46, 46},
};
// Soft edges, shadows and leaves may brush the rails; the body may not.
constexpr double kBodyShare = 0.7;
constexpr double kPlayScale = 1.2;
constexpr int kPlayCell = 48;
constexpr int kRailHalfWidth = 12;

struct Box {
    double x1, y1, x2, y2;
    bool meets(const Box& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

// Whether the body of a decoration covers the rails of a track cell: its
// middle and the arms towards each track neighbour.
bool coversRails(const LevelRecord& level, const Decoration& deco) {
    const Size size = kDecorationSizes[deco.kind];
    const double cx = kPlayScale * deco.x, cy = kPlayScale * deco.y;
    const double hw = kBodyShare * size.width / 2, hh = kBodyShare * size.height / 2;
    const Box body{cx - hw, cy - hh, cx + hw, cy + hh};
    for (int cell = 0; cell < kBoardCells; ++cell) {
        if (!isTrack(level, cell)) continue;
        const double mx = kPlayCell * (cell % kBoardColumns) + kPlayCell / 2.0;
        const double my = kPlayCell * (cell / kBoardColumns) + kPlayCell / 2.0;
        const double r = kRailHalfWidth, half = kPlayCell / 2.0;
        if (body.meets({mx - r, my - r, mx + r, my + r})) return true;
        const Box arms[4] = {{mx - half, my - r, mx, my + r},
                             {mx, my - r, mx + half, my + r},
                             {mx - r, my - half, mx + r, my},
                             {mx - r, my, mx + r, my + half}};
        for (int d = 0; d < 4; ++d)
            if (isTrack(level, stepFrom(cell, d)) && body.meets(arms[d])) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> checkLevel(const LevelText& text) {
    std::vector<std::string> faults;
    const LevelRecord& level = text.level;
    const int d = level.startDirection;
    if (d < DirLeft || d > DirDown) {
        faults.push_back("the start direction is not one of the four");
        return faults;
    }
    const int start = level.startRow * kBoardColumns + level.startColumn;
    // The train is placed on the cell behind the start, the start and the
    // cell ahead as straight path, and first chooses at the cell after.
    const int behind = stepFrom(start, kOppositeDirection[d]);
    const int ahead = behind < 0 ? -1 : stepFrom(start, d);
    const int beyond = ahead < 0 ? -1 : stepFrom(ahead, d);
    if (behind < 0 || ahead < 0 || beyond < 0) {
        faults.push_back("the start needs a cell behind it and two ahead on the board");
        return faults;
    }
    for (int cell : {behind, start, ahead})
        if (!isTrack(level, cell) || tileMask(level.grid, cell) != axisMask(d))
            faults.push_back("the start's straight is broken at " + cellName(cell));
    if (!isTrack(level, beyond)) faults.push_back("no track two cells ahead of the start");

    bool anyWagon = false;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        if (!isTrack(level, cell)) continue;
        if (level.grid[cell] == CellWagon) anyWagon = true;
        if (level.grid[cell] > CellLife) faults.push_back("an unknown cell value at " + cellName(cell));
        int neighbours = 0;
        for (int s = 0; s < 4; ++s) neighbours += isTrack(level, stepFrom(cell, s)) ? 1 : 0;
        if (neighbours == 0)
            faults.push_back("a lone piece of track at " + cellName(cell));
        else if (neighbours == 1 && !text.allowDeadEnds)
            faults.push_back("a dead end at " + cellName(cell));
    }
    if (!anyWagon) faults.push_back("no wagon: the level could never be completed");

    // Where the train can go: states are (cell, side entered through), moving
    // on through any other side that leads to track, never back.
    std::vector<bool> seen(kBoardCells * 4, false), reached(kBoardCells, false);
    std::vector<int> todo;
    auto visit = [&](int cell, int side) {
        if (!seen[cell * 4 + side]) {
            seen[cell * 4 + side] = true;
            reached[cell] = true;
            todo.push_back(cell * 4 + side);
        }
    };
    if (isTrack(level, beyond)) visit(beyond, kOppositeDirection[d]);
    while (!todo.empty()) {
        const int state = todo.back();
        todo.pop_back();
        const int cell = state / 4, side = state % 4;
        for (int s = 0; s < 4; ++s) {
            const int next = stepFrom(cell, s);
            if (s != side && isTrack(level, next)) visit(next, kOppositeDirection[s]);
        }
    }
    for (int cell = 0; cell < kBoardCells; ++cell)
        if (level.grid[cell] >= CellWagon && level.grid[cell] <= CellLife && !reached[cell])
            faults.push_back("an item the train can never reach at " + cellName(cell));

    for (int i = 0; i < level.decorationCount; ++i) {
        const Decoration& deco = level.decorations[i];
        const std::string which = "decoration " + std::to_string(i + 1);
        if (deco.kind < 0 || deco.kind >= kDecorationKinds) faults.push_back(which + " has an unknown kind");
        if (deco.x < 0 || deco.x >= kEditorBoardWidth || deco.y < 0 || deco.y >= kEditorBoardHeight) {
            faults.push_back(which + " lies off the board");
            continue;
        }
        if (deco.kind >= 0 && deco.kind < kDecorationKinds && coversRails(level, deco))
            faults.push_back(which + " covers the rails");
    }
    return faults;
}
