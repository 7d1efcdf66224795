// gameplay/ghost_train.h -- the best run of the level being played, stepped
// beside play with its own game from its recorded input and drawn seen
// through: it never touches the running game, its score, its sound or its
// hash.
#pragma once

#include <memory>

#include "gameplay/play_feedback.h"
#include "gameplay/play_state.h"
#include "gameplay/replay_run.h"

// How much of the ghost's cars shows over the board, of kFullOpacity.
constexpr int kGhostOpacity = 144;

struct GhostTrain {
    bool active = false;  // a run is loaded and has not ended
    int level = -1;
    Replay run;
    ReplayCursor cursor;
    std::unique_ptr<PlayState> game = std::make_unique<PlayState>();  // the ghost's own running game
    LevelStart tally;                                                 // and what its card would count from
};

// Loads the best run of the level of the set played at the difficulty and
// begins it at the level's place, its wait at the start passed over, so its
// train sets off with the player's. Inactive when the level has none.
void beginGhost(GhostTrain& ghost, int level, int difficulty);
// The level begun again (after a crash, or the practice's restart): the
// ghost starts over with it.
void restartGhost(GhostTrain& ghost);
// One step of the ghost, taken for each step of play whose train ran.
void stepGhost(GhostTrain& ghost);
void endGhost(GhostTrain& ghost);
// The ghost's game to draw, or null when there is none to show.
const PlayState* shownGhost(const GhostTrain& ghost);
