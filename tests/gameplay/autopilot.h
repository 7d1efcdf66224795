// tests/gameplay/autopilot.h -- a player that steers the real train by holding
// arrow keys: at each junction ahead it tries every way on in a copy of the
// game, looks a few junctions further, and keeps the way that couples wagons
// soonest without a crash.
#pragma once

#include <SDL.h>

#include <vector>

#include "tests/gameplay/headless.h"

namespace autopilot {

constexpr int kDirectionKeys[4] = {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN};

struct Pilot {
    int decidedCell = -2;  // the junction the held key is for
    bool enteredDecided = false;
};

struct Snapshot {
    PlayState play;
    PlayInput held;
    Snapshot() : play(playState), held(headless::heldInput) {}
    void restore() const {
        playState = play;
        headless::heldInput = held;
    }
};

inline int wagonsLeft() {
    int n = 0;
    for (int32_t cell : playState.board.cells) n += cell == CellWagon ? 1 : 0;
    return n;
}

inline std::vector<int> exitsOf(int cell, int entrySide) {
    std::vector<int> exits;
    for (int d = 0; d < 4; ++d)
        if (d != entrySide && trackAhead(playState.board.cells, cell, d)) exits.push_back(d);
    return exits;
}

// Cells the train must cross, never reversing, from leaving cell through
// side d to the nearest wagon; a large number when none can be reached.
inline int distanceToWagon(int cell, int d) {
    constexpr int kFar = 100000;
    std::vector<int> distance(kBoardCells * 4, -1), queue;
    const int first = neighbourCell(cell, d);
    if (first < 0) return kFar;
    const int firstState = first * 4 + kOppositeDirection[d];
    distance[firstState] = 1;
    queue.push_back(firstState);
    for (size_t at = 0; at < queue.size(); ++at) {
        const int state = queue[at], c = state / 4, side = state % 4;
        if (playState.board.cells[c] == CellWagon) return distance[state];
        for (int e : exitsOf(c, side)) {
            const int n = neighbourCell(c, e) * 4 + kOppositeDirection[e];
            if (distance[n] < 0) {
                distance[n] = distance[state] + 1;
                queue.push_back(n);
            }
        }
    }
    return kFar;
}

// Whether the pilot has a new junction to choose the way at.
inline bool needsDecision(Pilot& pilot) {
    const Train& train = playState.train;
    const int headCell = train.path[train.head].cell;
    if (headCell == pilot.decidedCell) {
        pilot.enteredDecided = true;
    } else if (pilot.enteredDecided) {
        pilot.decidedCell = -2;
        pilot.enteredDecided = false;
    }
    if (train.nextCell < 0 || train.nextCell == pilot.decidedCell) return false;
    return exitsOf(train.nextCell, train.nextEntrySide).size() >= 2;
}

inline void choose(Pilot& pilot, int d) {
    headless::holdKey(kDirectionKeys[d]);
    pilot.decidedCell = playState.train.nextCell;
    pilot.enteredDecided = false;
}

inline int greedyExit() {
    const Train& train = playState.train;
    int best = -1, bestDistance = 0;
    for (int d : exitsOf(train.nextCell, train.nextEntrySide)) {
        const int distance = distanceToWagon(train.nextCell, d);
        if (best < 0 || distance < bestDistance) {
            best = d;
            bestDistance = distance;
        }
    }
    return best;
}

constexpr double kCompleted = 1e9, kCrashed = -1e9;
constexpr double kWagonValue = 1000;

// Plays on from the present state for at most frames frames, choosing by
// search at the next depth junctions and greedily after. The score favours a
// completed level, then wagons coupled, each the more the sooner, and a crash
// as late as possible.
inline double rollout(Pilot pilot, int depth, int frames) {
    double score = 0;
    int left = wagonsLeft();
    for (int f = 0; f < frames; ++f) {
        headless::simulateFrame();
        const Train& train = playState.train;
        const int now = wagonsLeft();
        if (now != left) {
            score += (left - now) * (kWagonValue + frames - f);
            left = now;
        }
        if (train.stopUntil != -1) return train.levelComplete ? kCompleted - f : kCrashed + f + score;
        if (!needsDecision(pilot)) continue;
        if (depth > 0) {
            double best = kCrashed * 2;
            const Snapshot here;
            for (int d : exitsOf(train.nextCell, train.nextEntrySide)) {
                Pilot trial = pilot;
                choose(trial, d);
                best = std::max(best, rollout(trial, depth - 1, frames - f));
                here.restore();
            }
            return score + best;
        }
        choose(pilot, greedyExit());
    }
    const Train& train = playState.train;
    const int headCell = train.path[train.head].cell;
    return score - distanceToWagon(headCell, train.path[train.head].exitSide);
}

struct Outcome {
    bool completed = false;
    bool crashed = false;
    int frames = 0;
    int wagonsLeft = 0;
};

// At a junction that needs choosing, holds the key of the way on that plays
// best in a copy of the game.
inline void steer(Pilot& pilot, int depth = 2, int horizon = 700) {
    if (!needsDecision(pilot)) return;
    const Train& train = playState.train;
    const std::vector<int> exits = exitsOf(train.nextCell, train.nextEntrySide);
    int best = exits[0];
    double bestScore = kCrashed * 2;
    const Snapshot here;
    for (int d : exits) {
        Pilot trial = pilot;
        choose(trial, d);
        const double score = rollout(trial, depth, horizon);
        here.restore();
        if (score > bestScore) {
            bestScore = score;
            best = d;
        }
    }
    choose(pilot, best);
}

// Plays the loaded level (started with headless::beginLevel) to its end.
inline Outcome play(int depth = 2, int horizon = 700, int frameLimit = 30000) {
    Pilot pilot;
    Outcome outcome;
    for (outcome.frames = 0; outcome.frames < frameLimit; ++outcome.frames) {
        steer(pilot, depth, horizon);
        headless::simulateFrame();
        const Train& train = playState.train;
        if (train.stopUntil != -1) {
            outcome.completed = train.levelComplete != 0;
            outcome.crashed = !outcome.completed;
            break;
        }
    }
    outcome.wagonsLeft = wagonsLeft();
    return outcome;
}

}  // namespace autopilot
