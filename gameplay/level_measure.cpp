// gameplay/level_measure.cpp -- a level's demands measured by playing it:
// wrong turns off the best run, and careless play at random.
#include "gameplay/level_measure.h"

#include <memory>
#include <vector>

#include "gameplay/board.h"
#include "gameplay/pcg32.h"

namespace {

constexpr RunInput kArrowOf[4] = {HeldLeft, HeldRight, HeldUp, HeldDown};
// After a wrong turn the train is watched this long for a crash: a minute of
// play, by which a mistake has shown what it costs.
constexpr int32_t kWrongTurnWatchSteps = 3750;
constexpr uint64_t kCarelessStream = 0x6361726573730001ull;

std::vector<int> exitsOf(int cell, int entrySide) {
    std::vector<int> exits;
    for (int d = 0; d < 4; ++d)
        if (d != entrySide && trackAhead(playState.board.cells, cell, d)) exits.push_back(d);
    return exits;
}

// Follows the junctions the look-ahead names: a junction is new once, when
// it is first named, and again only after the train has left it.
struct JunctionWatch {
    int cell = -2;
    int entrySide = -1;
    bool entered = false;
    // The junction just named, or -1 when nothing new is ahead.
    int next() {
        const Train& train = playState.train;
        const int headCell = train.path[train.head].cell;
        if (headCell == cell) {
            entered = true;
        } else if (entered) {
            cell = -2;
            entered = false;
        }
        if (train.nextCell < 0 || train.nextCell == cell) return -1;
        if (exitsOf(train.nextCell, train.nextEntrySide).size() < 2) return -1;
        cell = train.nextCell;
        entrySide = train.nextEntrySide;
        entered = false;
        return cell;
    }
};

// A junction of the best run, kept as the game stood when it was named
// until the train has gone through it.
struct Pending {
    std::unique_ptr<PlayState> state;
    int cell;
    int entrySide;
    bool entered = false;
};

// The side the train left the junction through, once it has; -1 before.
int leftThrough(Pending& junction) {
    const Train& train = playState.train;
    if (train.path[train.head].cell == junction.cell) {
        junction.entered = true;
        return -1;
    }
    if (!junction.entered) return -1;
    for (int j = train.head - 1; j >= 0 && j >= train.head - 2; --j)
        if (train.path[j].cell == junction.cell) return train.path[j].exitSide;
    return -1;
}

// Holds the arrow for exit d until the train is through the junction, then
// lets go and watches.
bool wrongTurnCrashes(int junction, int d) {
    const RunInput arrow = kArrowOf[d];
    const int32_t until = levelRunStep() + kWrongTurnWatchSteps;
    bool through = false;
    while (levelRunStatus() == RunStatus::Running && levelRunStep() < until) {
        const Train& train = playState.train;
        if (train.path[train.head].cell == junction) through = true;
        stepLevelRun(through && train.path[train.head].cell != junction ? 0 : arrow);
    }
    return levelRunStatus() == RunStatus::Crashed;
}

}  // namespace

bool carelessRunCrashes(const LevelRecord& level, uint64_t seed, int difficulty, int32_t runSteps) {
    LevelRunSandbox sandbox;
    Pcg32 rng = seedPcg32(seed, kCarelessStream);
    beginLevelRun(level, difficulty);
    JunctionWatch watch;
    RunInput held = 0;
    while (levelRunStatus() == RunStatus::Running && levelRunStep() < runSteps) {
        if (watch.next() >= 0) {
            const std::vector<int> exits = exitsOf(watch.cell, watch.entrySide);
            held = kArrowOf[exits[pcg32Below(rng, static_cast<uint32_t>(exits.size()))]];
        }
        stepLevelRun(held);
    }
    return levelRunStatus() == RunStatus::Crashed;
}

LevelMeasure measureLevel(const LevelRecord& level, int carelessRuns, int difficulty) {
    LevelMeasure measure;
    measure.check = checkLevelRecord(level, CheckBudget{}, difficulty);
    if (!measure.check.completable) return measure;
    {
        LevelRunSandbox sandbox;
        const LevelProof& proof = measure.check.proof;
        beginLevelRun(level, difficulty);
        JunctionWatch watch;
        RunInput input = 0;
        size_t nextInput = 0;
        std::vector<Pending> pending;
        while (levelRunStatus() == RunStatus::Running) {
            for (size_t k = 0; k < pending.size();) {
                const int taken = leftThrough(pending[k]);
                if (taken < 0) {
                    ++k;
                    continue;
                }
                const PlayState resume = saveLevelRun();
                for (int d : exitsOf(pending[k].cell, pending[k].entrySide)) {
                    if (d == taken) continue;
                    restoreLevelRun(*pending[k].state);
                    measure.wrongTurns += 1;
                    if (wrongTurnCrashes(pending[k].cell, d)) measure.crashingWrongTurns += 1;
                }
                restoreLevelRun(resume);
                pending.erase(pending.begin() + static_cast<long>(k));
            }
            if (watch.next() >= 0)
                pending.push_back({std::make_unique<PlayState>(saveLevelRun()), watch.cell, watch.entrySide});
            while (nextInput < proof.size() && proof[nextInput].step <= levelRunStep())
                input = proof[nextInput++].input;
            stepLevelRun(input);
        }
    }
    measure.carelessRuns = carelessRuns;
    for (int k = 0; k < carelessRuns; ++k)
        if (carelessRunCrashes(level, static_cast<uint64_t>(k + 1), difficulty)) measure.carelessCrashes += 1;
    return measure;
}
