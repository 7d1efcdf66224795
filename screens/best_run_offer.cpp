// screens/best_run_offer.cpp -- the level page's view of the best runs, as the
// game handed it down.
#include "screens/best_run_offer.h"

namespace {

BestRunOffer& stored() {
    static BestRunOffer offer;
    return offer;
}

}  // namespace

void setBestRunOffer(const BestRunOffer& offer) { stored() = offer; }

int32_t bestRunPoints(int level, int difficulty) { return stored().points ? stored().points(level, difficulty) : -1; }

bool chooseBestRun(int level, int difficulty) { return stored().choose && stored().choose(level, difficulty); }
