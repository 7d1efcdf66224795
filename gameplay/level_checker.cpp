// gameplay/level_checker.cpp -- the level checker: the track's rules, then a
// depth-first search over the arrows held at each junction, nearest wagon
// first, that keeps the fastest winning run it finds within its budget.
#include "gameplay/level_checker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <unordered_map>

#include "gameplay/board.h"
#include "gameplay/items.h"

namespace {

bool isTrack(const uint8_t* grid, int cell) { return cell >= 0 && cell < kBoardCells && grid[cell] != CellEmpty; }

int stepFrom(int cell, int d) { return stepOnBoard(cell, d) ? cell + kDirectionStep[d] : -1; }

int axisMask(int d) { return d == DirLeft || d == DirRight ? 3 : 12; }

const char* itemName(int value) {
    switch (value) {
    case CellWagon: return "wagon";
    case CellStretch: return "stretch item";
    case CellCompact: return "compact item";
    case CellSpeed: return "speed item";
    case CellLife: return "extra life";
    default: return "item";
    }
}

// ---- the search ----

constexpr RunInput kArrowOf[4] = {HeldLeft, HeldRight, HeldUp, HeldDown};

std::vector<int> exitsOf(const int32_t* cells, int cell, int entrySide) {
    std::vector<int> exits;
    for (int d = 0; d < 4; ++d)
        if (d != entrySide && trackAhead(cells, cell, d)) exits.push_back(d);
    return exits;
}

// Cells the train crosses, never reversing, from leaving cell through side
// d to the nearest wagon; kFar when none can be reached that way.
constexpr int kFar = 1 << 20;
int distanceToWagon(int cell, int d) {
    const int first = neighbourCell(cell, d);
    if (first < 0) return kFar;
    int distance[kBoardCells * 4];
    std::fill(std::begin(distance), std::end(distance), -1);
    int queue[kBoardCells * 4];
    int tail = 0;
    const int firstState = first * 4 + kOppositeDirection[d];
    distance[firstState] = 1;
    queue[tail++] = firstState;
    for (int at = 0; at < tail; ++at) {
        const int state = queue[at], c = state / 4, side = state % 4;
        if (playState.board.cells[c] == CellWagon) return distance[state];
        for (int e = 0; e < 4; ++e) {
            if (e == side || !trackAhead(playState.board.cells, c, e)) continue;
            const int n = neighbourCell(c, e) * 4 + kOppositeDirection[e];
            if (distance[n] < 0) {
                distance[n] = distance[state] + 1;
                queue[tail++] = n;
            }
        }
    }
    return kFar;
}

// Which junction ahead the pilot has chosen the arrows for; a junction is
// decided once, when the look-ahead first names it, and again only after
// the train has been through it.
struct Pilot {
    int decidedCell = -2;
    bool enteredDecided = false;
};

bool needsDecision(Pilot& pilot) {
    const Train& train = playState.train;
    const int headCell = train.path[train.head].cell;
    if (headCell == pilot.decidedCell) {
        pilot.enteredDecided = true;
    } else if (pilot.enteredDecided) {
        pilot.decidedCell = -2;
        pilot.enteredDecided = false;
    }
    if (train.nextCell < 0 || train.nextCell == pilot.decidedCell) return false;
    return exitsOf(playState.board.cells, train.nextCell, train.nextEntrySide).size() >= 2;
}

// The exit the train takes at the junction ahead if nothing is pressed
// before it gets there: the first preference that leads on.
int exitWithoutInput() {
    const Train& train = playState.train;
    for (int32_t d : playState.preferences)
        if (d != train.nextEntrySide && trackAhead(playState.board.cells, train.nextCell, d)) return d;
    return kNoExit;
}

// A summary of the running game at a junction: two arrivals that agree on
// it play on alike, so the later one can win no sooner than the earlier.
uint64_t situationKey() {
    const Train& train = playState.train;
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](int64_t v) {
        for (int k = 0; k < 8; ++k) {
            h ^= static_cast<uint64_t>(v >> (8 * k)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    for (int32_t cell : playState.board.cells) mix(cell);
    for (int32_t d : playState.preferences) mix(d);
    mix(train.nextCell);
    mix(train.nextEntrySide);
    mix(train.carCount);
    mix(std::lround(playState.wagonSpacing * 2));
    mix(std::lround(playState.speed));
    const int32_t now = playState.playTime;
    for (int32_t until : {train.compactUntil, train.stretchUntil, train.speedUntil})
        mix(until > now ? (until - now) / 250 + 1 : 0);
    // The cells under the train, which its own engine must not meet.
    const double length = train.carCount * (kCellSize + kMostSpacing) + kCellSize;
    for (int j = train.head; j >= 0 && train.path[j].endDistance > train.noseDistance - length; --j) {
        mix(train.path[j].cell);
        mix(train.path[j].exitSide);
    }
    return h;
}

enum class Leg { Won, Crashed, TooLong, Junction, OutOfBudget };

struct Search {
    const CheckBudget& budget;
    int64_t stepsDone = 0;
    int32_t bestSteps = -1;
    int bestChoices = 0;
    LevelProof bestProof;
    LevelProof proof;  // the run being tried
    std::unordered_map<uint64_t, int32_t> reached;

    explicit Search(const CheckBudget& b) : budget(b) {}

    // Runs with input held until something is to be decided or the run ends.
    Leg runLeg(RunInput input, Pilot& pilot) {
        const int32_t limit = bestSteps >= 0 ? std::min(bestSteps, budget.runSteps) : budget.runSteps;
        for (;;) {
            if (stepsDone >= budget.totalSteps) return Leg::OutOfBudget;
            stepLevelRun(input);
            ++stepsDone;
            switch (levelRunStatus()) {
            case RunStatus::Won: return Leg::Won;
            case RunStatus::Crashed: return Leg::Crashed;
            case RunStatus::Running: break;
            }
            if (levelRunStep() >= limit) return Leg::TooLong;
            if (needsDecision(pilot)) return Leg::Junction;
        }
    }

    void keepWin(int choices) {
        const int32_t steps = levelRunStep();
        if (bestSteps >= 0 && (steps > bestSteps || (steps == bestSteps && choices >= bestChoices))) return;
        bestSteps = steps;
        bestChoices = choices;
        bestProof = proof;
    }

    // Tries every way on at the junction ahead, nearest wagon first; false
    // when the budget ran out.
    bool explore(RunInput held, int choices, Pilot pilot) {
        const Train& train = playState.train;
        const uint64_t key = situationKey();
        const auto seen = reached.find(key);
        if (seen != reached.end() && seen->second <= levelRunStep()) return true;
        reached[key] = levelRunStep();

        const int junction = train.nextCell;
        const int free = exitWithoutInput();
        std::vector<int> exits = exitsOf(playState.board.cells, junction, train.nextEntrySide);
        std::vector<std::pair<int, int>> order;
        for (int d : exits) order.push_back({distanceToWagon(junction, d), d});
        std::stable_sort(order.begin(), order.end());
        // On the heap: a run may pass hundreds of junctions deep.
        const auto here = std::make_unique<PlayState>(saveLevelRun());
        const size_t proofLength = proof.size();
        for (size_t k = 0; k < order.size(); ++k) {
            const int d = order[k].second;
            if (order[k].first >= kFar) break;  // no wagon is left that way
            const RunInput input = d == free ? 0 : kArrowOf[d];
            if (k > 0) restoreLevelRun(*here);
            proof.resize(proofLength);
            if (input != held) proof.push_back({levelRunStep(), input});
            Pilot next = pilot;
            next.decidedCell = junction;
            next.enteredDecided = false;
            const int nowChoices = choices + (input != 0 ? 1 : 0);
            switch (runLeg(input, next)) {
            case Leg::Won: keepWin(nowChoices); break;
            case Leg::Junction:
                if (!explore(input, nowChoices, next)) return false;
                break;
            case Leg::OutOfBudget: return false;
            case Leg::Crashed:
            case Leg::TooLong: break;
            }
        }
        proof.resize(proofLength);
        return true;
    }
};

}  // namespace

std::string cellName(int cell) {
    return "column " + std::to_string(cell % kBoardColumns) + " row " + std::to_string(cell / kBoardColumns);
}

std::vector<LevelFault> levelTrackFaultsAt(const LevelRecord& level, bool deadEndsAllowed) {
    std::vector<LevelFault> faults;
    auto fault = [&faults](const std::string& text, int cell) { faults.push_back({text, cell}); };
    const uint8_t* grid = level.grid;
    const int d = level.startDirection;
    if (d < DirLeft || d > DirDown) {
        fault("start direction is none of left, right, up and down", -1);
        return faults;
    }
    if (level.startColumn < 0 || level.startColumn >= kBoardColumns || level.startRow < 0 ||
        level.startRow >= kBoardRows) {
        fault("start lies off the board", -1);
        return faults;
    }
    const int start = level.startRow * kBoardColumns + level.startColumn;
    // The train is placed on the cell behind the start, the start and the
    // cell ahead as straight path, and first chooses at the cell after.
    const int behind = stepFrom(start, kOppositeDirection[d]);
    const int ahead = behind < 0 ? -1 : stepFrom(start, d);
    const int beyond = ahead < 0 ? -1 : stepFrom(ahead, d);
    if (behind < 0 || ahead < 0 || beyond < 0) {
        fault("start at " + cellName(start) + " needs a cell behind it and two ahead on the board", start);
        return faults;
    }
    for (int cell : {behind, start, ahead})
        if (!isTrack(grid, cell) || tileMask(grid, cell) != axisMask(d))
            fault("start at " + cellName(start) + " is not on straight track: " + cellName(cell) +
                      (isTrack(grid, cell) ? " turns or branches" : " has no track"),
                  cell);
    if (!isTrack(grid, beyond)) fault("start at " + cellName(start) + " has no track two cells ahead", beyond);

    bool anyWagon = false;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        if (!isTrack(grid, cell)) continue;
        if (grid[cell] == CellWagon) anyWagon = true;
        if (grid[cell] > CellLife) fault("cell at " + cellName(cell) + " holds an unknown value", cell);
        int neighbours = 0;
        for (int s = 0; s < 4; ++s) neighbours += isTrack(grid, stepFrom(cell, s)) ? 1 : 0;
        const std::string what = grid[cell] >= CellWagon && grid[cell] <= CellLife
                                     ? std::string(itemName(grid[cell])) + " on track"
                                     : std::string("track");
        // The game draws no rail on a cell with fewer than two track
        // neighbours, and the train stops dead in it.
        if (neighbours == 0)
            fault(what + " at " + cellName(cell) + " is a lone piece", cell);
        else if (neighbours == 1 && !deadEndsAllowed)
            fault(what + " at " + cellName(cell) + " is a dead end", cell);
    }
    if (!anyWagon) fault("no wagon to couple: the level could never be completed", -1);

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
    if (isTrack(grid, beyond)) visit(beyond, kOppositeDirection[d]);
    while (!todo.empty()) {
        const int state = todo.back();
        todo.pop_back();
        const int cell = state / 4, side = state % 4;
        for (int s = 0; s < 4; ++s) {
            const int next = stepFrom(cell, s);
            if (s != side && isTrack(grid, next)) visit(next, kOppositeDirection[s]);
        }
    }
    for (int cell = 0; cell < kBoardCells; ++cell)
        if (grid[cell] >= CellWagon && grid[cell] <= CellLife && !reached[cell])
            fault(std::string(itemName(grid[cell])) + " at " + cellName(cell) + " cannot be reached", cell);
    return faults;
}

std::vector<std::string> levelTrackFaults(const LevelRecord& level, bool deadEndsAllowed) {
    std::vector<std::string> texts;
    for (const LevelFault& fault : levelTrackFaultsAt(level, deadEndsAllowed)) texts.push_back(fault.text);
    return texts;
}

LevelCheck checkLevelRecord(const LevelRecord& level, const CheckBudget& budget, int difficulty) {
    LevelCheck check;
    const std::vector<LevelFault> faults = levelTrackFaultsAt(level);
    for (const LevelFault& fault : faults) check.faults.push_back(fault.text);
    if (!faults.empty()) {
        check.faultCell = faults.front().cell;
        return check;
    }
    LevelRunSandbox sandbox;
    Search search(budget);

    // First the train left to itself, which is also a run to beat.
    beginLevelRun(level, difficulty);
    while (levelRunStatus() == RunStatus::Running && levelRunStep() < budget.runSteps) {
        stepLevelRun(0);
        ++search.stepsDone;
    }
    if (levelRunStatus() == RunStatus::Won) {
        check.completesWithoutInput = true;
        search.bestSteps = levelRunStep();
    }

    beginLevelRun(level, difficulty);
    Pilot pilot;
    switch (search.runLeg(0, pilot)) {
    case Leg::Won: search.keepWin(0); break;
    case Leg::Junction: search.explore(0, 0, pilot); break;
    default: break;
    }
    if (search.bestSteps >= 0) {
        check.completable = true;
        check.parSteps = search.bestSteps;
        check.choices = search.bestChoices;
        check.proof = search.bestProof;
    } else {
        check.faults.push_back(search.stepsDone >= budget.totalSteps
                                   ? "no winning run found within the search's budget"
                                   : "cannot be completed: every way the train can be steered ends in a crash");
    }
    return check;
}

int32_t replayProof(const LevelRecord& level, const LevelProof& proof, int32_t runSteps) {
    LevelRunSandbox sandbox;
    beginLevelRun(level);
    RunInput input = 0;
    size_t next = 0;
    while (levelRunStatus() == RunStatus::Running && levelRunStep() < runSteps) {
        while (next < proof.size() && proof[next].step <= levelRunStep()) input = proof[next++].input;
        stepLevelRun(input);
    }
    return levelRunStatus() == RunStatus::Won ? levelRunStep() : -1;
}

double parSeconds(int32_t steps) { return steps * static_cast<double>(kStepMs) / 1000.0; }

std::string levelCheckLine(int number, const LevelCheck& check) {
    std::string line = "level " + std::to_string(number) + ": ";
    if (!check.faults.empty()) return line + check.faults.front();
    char par[32];
    std::snprintf(par, sizeof par, "%.1f", parSeconds(check.parSteps));
    line += "ok, par " + std::string(par) + " s, " + std::to_string(check.choices) +
            (check.choices == 1 ? " choice" : " choices");
    if (check.completesWithoutInput) line += ", completes with no input";
    return line;
}
