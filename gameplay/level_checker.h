// gameplay/level_checker.h -- what a level must be for the game to play it
// as the editor draws it and for a player to win it: the track's rules, a
// search over the player's choices at the junctions for a winning run, and
// the figures of the best run found. One checker for the editor, the level
// tools, the command line and the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gameplay/level_format.h"
#include "gameplay/level_pack_format.h"
#include "gameplay/level_run.h"

// How much the search may do: steps of play in all, and steps in one run
// before it counts as going nowhere. Counted in steps, not seconds, so that
// a level checks the same on every machine.
struct CheckBudget {
    int64_t totalSteps = 1500000;
    int32_t runSteps = 37500;  // ten minutes of play
};

struct LevelCheck {
    // What breaks the rules, each naming its cell: "wagon at column 8 row
    // 11 cannot be reached". Empty when the level can be won.
    std::vector<std::string> faults;
    int faultCell = -1;  // the cell the first fault names, -1 for none
    bool completable = false;
    bool completesWithoutInput = false;
    int32_t parSteps = 0;  // steps of the fastest winning run found
    int choices = 0;       // junctions at which that run holds an arrow
    LevelProof proof;      // that run's input
};

// The track's rules alone: a start the train can be placed on (its cell,
// the one behind and the one ahead straight track along its direction, and
// track after that), no dead end or lone piece (the game draws no track
// there), no unknown cell value, at least one wagon, every item reachable
// from the start without reversing.
std::vector<std::string> levelTrackFaults(const LevelRecord& level, bool deadEndsAllowed = false);
// The same, each with the cell it names (-1 for a fault of the whole level).
struct LevelFault {
    std::string text;
    int cell;
};
std::vector<LevelFault> levelTrackFaultsAt(const LevelRecord& level, bool deadEndsAllowed = false);
// The rules, then the search for a winning run at the speed of the
// difficulty (normal unless told).
LevelCheck checkLevelRecord(const LevelRecord& level, const CheckBudget& budget = {}, int difficulty = 1);
// Plays the input of a proof on the level; the step at which it is won, or
// -1 when it is not won within runSteps.
int32_t replayProof(const LevelRecord& level, const LevelProof& proof, int32_t runSteps = CheckBudget{}.runSteps);
// The par time in seconds of a step count.
double parSeconds(int32_t steps);
// One line of the checker's answer: "level 3: ok, par 41.2 s, 6 choices"
// or "level 3: wagon at column 8 row 11 cannot be reached". number counts
// from 1.
std::string levelCheckLine(int number, const LevelCheck& check);
// "column C row R", as the faults name a cell.
std::string cellName(int cell);
