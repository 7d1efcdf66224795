// gameplay/level_measure.h -- how much a level asks of the player, measured
// on the game's own step: the checker's figures, how many wrong turns on the
// best run end in a crash, and how often careless steering loses a life.
#pragma once

#include <cstdint>

#include "gameplay/level_checker.h"

struct LevelMeasure {
    LevelCheck check;
    // At each junction of the best run, every other way out taken and the
    // train then left to itself: how many of those end in a crash, of how
    // many tried.
    int wrongTurns = 0;
    int crashingWrongTurns = 0;
    // Runs with a way chosen at random at every junction, and how many of
    // them lost a life before the level was won.
    int carelessRuns = 0;
    int carelessCrashes = 0;
};

// One run of careless play: at each junction the train comes to, one of its
// ways out chosen by the generator seeded with seed. True when it crashes
// before the level is won or runSteps have passed.
bool carelessRunCrashes(const LevelRecord& level, uint64_t seed, int difficulty = 1,
                        int32_t runSteps = CheckBudget{}.runSteps);
// The checker, the wrong turns of its best run and runs of careless play
// (seeded 1 .. carelessRuns); a level that cannot be won measures only its
// check.
LevelMeasure measureLevel(const LevelRecord& level, int carelessRuns = 100, int difficulty = 1);
