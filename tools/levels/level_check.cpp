// tools/levels/level_check.cpp -- what a level must be before it ships: the
// track rules of the game's level checker, and decorations on the board and
// off the track.
#include <vector>

#include "gameplay/level_checker.h"
#include "tools/levels/level_text.h"

namespace {

bool isTrack(const LevelRecord& level, int cell) {
    return cell >= 0 && cell < kBoardCells && level.grid[cell] != CellEmpty;
}

int stepFrom(int cell, int d) { return stepOnBoard(cell, d) ? cell + kDirectionStep[d] : -1; }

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
    const LevelRecord& level = text.level;
    // The track's rules are the game's own checker's.
    std::vector<std::string> faults = levelTrackFaults(level, text.allowDeadEnds);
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
