// tools/levels/level_check.cpp -- what the play rules assume of a level,
// checked before it ships: a straight start with room ahead, every item
// reachable without reversing, no dead ends unless meant, decorations on the
// board and off the track.
#include <vector>

#include "tools/levels/level_text.h"

namespace {

bool isTrack(const LevelRecord& level, int cell) { return cell >= 0 && cell < kBoardCells && level.grid[cell] != CellEmpty; }

int stepFrom(int cell, int d) { return stepOnBoard(cell, d) ? cell + kDirectionStep[d] : -1; }

std::string cellName(int cell) {
    return "column " + std::to_string(cell % kBoardColumns) + " row " + std::to_string(cell / kBoardColumns);
}

int axisMask(int d) { return d == DirLeft || d == DirRight ? 3 : 12; }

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
        if (neighbours == 0) faults.push_back("a lone piece of track at " + cellName(cell));
        else if (neighbours == 1 && !text.allowDeadEnds) faults.push_back("a dead end at " + cellName(cell));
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
        const int cell = (deco.y / kEditorCellSize) * kBoardColumns + deco.x / kEditorCellSize;
        if (isTrack(level, cell)) faults.push_back(which + " stands on the track at " + cellName(cell));
    }
    return faults;
}
