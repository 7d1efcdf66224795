// screens/best_run_offer.h -- the best run of a level the start-level page
// offers to watch, handed down by the game at start-up: the screens know no
// replay files, and the page only asks what the best run of the chosen level
// earned and to watch it.
#pragma once

#include <cstdint>

struct BestRunOffer {
    // The points the best run of the set's level earned at the difficulty,
    // or -1 when it has none.
    int32_t (*points)(int level, int difficulty) = nullptr;
    // Makes that run the one to watch (the page then ends with
    // ScreenState::WatchReplay); false when it has gone since.
    bool (*choose)(int level, int difficulty) = nullptr;
};

void setBestRunOffer(const BestRunOffer& offer);
// The points of the level's best run, -1 when none or nothing was handed down.
int32_t bestRunPoints(int level, int difficulty);
bool chooseBestRun(int level, int difficulty);
