// gameplay/ghost_train.cpp -- the ghost's own game, swapped in for the running
// one for each of its steps, with the sound off and the recorded speed, and
// swapped out again.
#include "gameplay/ghost_train.h"

#include <utility>

#include "audio/sound_manager.h"
#include "base/settings.h"
#include "gameplay/best_runs.h"
#include "gameplay/level_set.h"

namespace {

// While one lives the ghost's game is the running one; play's comes back,
// exactly as it was, when it goes.
class GhostTurn {
public:
    explicit GhostTurn(GhostTrain& ghost)
        : ghost_(ghost),
          speedPercent_(gameSettings.speedPercent),
          assisted_(currentGameAssisted),
          muted_(soundManager.effectsMuted) {
        std::swap(playState, *ghost_.game);
        std::swap(levelStart, ghost_.tally);
        soundManager.effectsMuted = true;
    }
    ~GhostTurn() {
        std::swap(playState, *ghost_.game);
        std::swap(levelStart, ghost_.tally);
        gameSettings.speedPercent = speedPercent_;
        currentGameAssisted = assisted_;
        soundManager.effectsMuted = muted_;
    }
    GhostTurn(const GhostTurn&) = delete;
    GhostTurn& operator=(const GhostTurn&) = delete;

private:
    GhostTrain& ghost_;
    int32_t speedPercent_;
    bool assisted_, muted_;
};

void startRun(GhostTrain& ghost) {
    GhostTurn turn(ghost);
    std::string why;
    ghost.active = startLevelRunAt(ghost.run, ghost.level, ghost.cursor, why);
    // The recorded player's wait before setting off is not the player's.
    while (ghost.active && !ghost.cursor.ended && playState.paused) advanceReplay(ghost.run, ghost.cursor);
    if (ghost.cursor.ended) ghost.active = false;
}

}  // namespace

void beginGhost(GhostTrain& ghost, int level, int difficulty) {
    endGhost(ghost);
    if (level < 0 || level >= levelSet.count || !loadBestRun(levelSet.levels[level], difficulty, ghost.run)) return;
    ghost.level = level;
    startRun(ghost);
}

void restartGhost(GhostTrain& ghost) {
    if (ghost.level >= 0) startRun(ghost);
}

void stepGhost(GhostTrain& ghost) {
    if (!ghost.active) return;
    GhostTurn turn(ghost);
    advanceReplay(ghost.run, ghost.cursor);
    if (ghost.cursor.ended) ghost.active = false;
}

void endGhost(GhostTrain& ghost) {
    ghost.active = false;
    ghost.level = -1;
    ghost.run = Replay{};
}

const PlayState* shownGhost(const GhostTrain& ghost) { return ghost.active ? ghost.game.get() : nullptr; }
