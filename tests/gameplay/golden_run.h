// tests/gameplay/golden_run.h -- a recorded run of one shipped level as a small
// text file: the level, difficulty and seed, the input record of each step
// where it changes, and the figures of the end. The autopilot records one
// through the same input a player's keys give; a replay steps the game from
// it alone.
#pragma once

#include <SDL.h>

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gameplay/level_checker.h"
#include "gameplay/play_hash.h"
#include "tests/gameplay/autopilot.h"

namespace golden {

struct Figures {
    std::string result;  // "won", "lost" or "unfinished"
    int score = 0, lives = 0, wagons = 0;
    uint32_t steps = 0;
    uint64_t hash = 0;
    bool operator==(const Figures&) const = default;
};

struct Run {
    std::string level;  // the level's file under assets/levels
    int difficulty = 1;
    uint64_t seed = 1;
    std::vector<PlayInput> inputs;  // one a step
    Figures end;
};

inline bool sameInput(const PlayInput& a, const PlayInput& b) {
    if (a.heldArrows != b.heldArrows || a.key != b.key || a.pressCount != b.pressCount || a.clicks != b.clicks)
        return false;
    for (int k = 0; k < a.pressCount && k < kStepPressCapacity; ++k)
        if (a.presses[k] != b.presses[k]) return false;
    return true;
}

inline Figures figuresOf(StepEvent last) {
    Figures f;
    f.result = last == StepEvent::LevelWon ? "won" : last == StepEvent::GameLost ? "lost" : "unfinished";
    f.score = playState.score;
    f.lives = playState.lives;
    f.wagons = playState.train.carCount - 2;
    f.steps = playState.steps;
    f.hash = hashPlayState(playState);
    return f;
}

// The game of the run's level as a new game begins it: waiting for a key.
inline void startRun(const Run& run, const std::string& levelText) {
    headless::prepareScreen();
    headless::putLevel(0, levelText);
    levelSet.count = 1;
    newGame(0, run.difficulty, run.seed);
}

// Steps the game through the run's inputs, to the end of the first level.
inline Figures replay(const Run& run, const std::string& levelText) {
    startRun(run, levelText);
    StepEvent last = StepEvent::None;
    for (const PlayInput& input : run.inputs) {
        last = stepPlay(input);
        if (last == StepEvent::LevelWon || last == StepEvent::GameLost) break;
    }
    return figuresOf(last);
}

// The autopilot's game: a key ends the wait, then it steers until the stop
// after the level's last wagon (or its last life) is over.
inline Run record(const std::string& level, const std::string& levelText, int difficulty, uint64_t seed,
                  int stepLimit = 40000) {
    Run run;
    run.level = level;
    run.difficulty = difficulty;
    run.seed = seed;
    startRun(run, levelText);
    autopilot::Pilot pilot;
    headless::releaseKeys();
    StepEvent last = StepEvent::None;
    for (int s = 0; s < stepLimit; ++s) {
        PlayInput input;
        if (s == 0) {
            input.key = SDLK_RETURN;
        } else {
            if (playState.train.stopUntil == -1) autopilot::steer(pilot);
            input = headless::heldInput;
        }
        run.inputs.push_back(input);
        last = stepPlay(input);
        if (last == StepEvent::LevelWon || last == StepEvent::GameLost) break;
        if (last == StepEvent::LevelRestarted) pilot = autopilot::Pilot{};
    }
    run.end = figuresOf(last);
    return run;
}

// The level checker's winning run, for a level the autopilot's greed loses:
// a key ends the wait, then the proof's arrows are held step by step.
inline Run recordProof(const std::string& level, const std::string& levelText, int difficulty, uint64_t seed,
                       int stepLimit = 40000) {
    Run run;
    run.level = level;
    run.difficulty = difficulty;
    run.seed = seed;
    startRun(run, levelText);
    const LevelProof proof = checkLevelRecord(levelSet.levels[0], CheckBudget{}, difficulty).proof;
    startRun(run, levelText);
    RunInput held = 0;
    size_t next = 0;
    StepEvent last = StepEvent::None;
    for (int s = 0; s < stepLimit; ++s) {
        while (next < proof.size() && proof[next].step <= s) held = proof[next++].input;
        PlayInput input;
        input.heldArrows = playState.train.stopUntil == -1 ? held : 0;
        input.key = s == 0 ? SDLK_RETURN
                    : input.heldArrows & HeldUp ? SDLK_UP
                    : input.heldArrows & HeldDown ? SDLK_DOWN
                    : input.heldArrows & HeldLeft ? SDLK_LEFT
                    : input.heldArrows & HeldRight ? SDLK_RIGHT
                                                   : 0;
        run.inputs.push_back(input);
        last = stepPlay(input);
        if (last == StepEvent::LevelWon || last == StepEvent::GameLost) break;
    }
    run.end = figuresOf(last);
    return run;
}

inline std::string format(const Run& run) {
    std::ostringstream out;
    out << "# A recorded run of one shipped level, replayed by the golden-run test: the\n"
           "# level, difficulty and seed, the input from each step where it changes (arrows\n"
           "# held, the key acted on, presses, clicks), then the figures of the end.\n"
           "# Re-recorded only by `make golden`.\n";
    out << "level " << run.level << "\ndifficulty " << run.difficulty << "\nseed " << run.seed << "\n";
    // A line holds from its step on, without its presses and clicks, which
    // belong to its step alone.
    PlayInput expected;
    for (size_t s = 0; s < run.inputs.size(); ++s) {
        const PlayInput& in = run.inputs[s];
        if (s > 0 && sameInput(in, expected)) continue;
        out << "input " << s << " held " << in.heldArrows << " key " << in.key;
        for (int k = 0; k < in.pressCount && k < kStepPressCapacity; ++k) out << " press " << in.presses[k];
        if (in.clicks != 0) out << " clicks " << in.clicks;
        out << "\n";
        expected = in;
        expected.pressCount = 0;
        expected.clicks = 0;
    }
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016" PRIx64, run.end.hash);
    out << "result " << run.end.result << "\nscore " << run.end.score << "\nlives " << run.end.lives << "\nwagons "
        << run.end.wagons << "\nsteps " << run.end.steps << "\nhash " << hash << "\n";
    return out.str();
}

// Reads a run's file; false, with why set, for a line it cannot take.
inline bool parse(const std::string& text, Run& run, std::string& why) {
    std::istringstream lines(text);
    std::vector<std::pair<size_t, PlayInput>> changes;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string what;
        words >> what;
        bool ok = true;
        if (what == "level") {
            ok = static_cast<bool>(words >> run.level);
        } else if (what == "difficulty") {
            ok = static_cast<bool>(words >> run.difficulty);
        } else if (what == "seed") {
            ok = static_cast<bool>(words >> run.seed);
        } else if (what == "input") {
            size_t step = 0;
            PlayInput in;
            std::string name;
            ok = static_cast<bool>(words >> step);
            while (ok && words >> name) {
                int value = 0;
                ok = static_cast<bool>(words >> value);
                if (name == "held")
                    in.heldArrows = value;
                else if (name == "key")
                    in.key = value;
                else if (name == "press")
                    ok = ok && addPress(in, value);
                else if (name == "clicks")
                    in.clicks = value;
                else
                    ok = false;
            }
            ok = ok && (changes.empty() || step > changes.back().first);
            if (ok) changes.emplace_back(step, in);
        } else if (what == "result") {
            ok = static_cast<bool>(words >> run.end.result);
        } else if (what == "score") {
            ok = static_cast<bool>(words >> run.end.score);
        } else if (what == "lives") {
            ok = static_cast<bool>(words >> run.end.lives);
        } else if (what == "wagons") {
            ok = static_cast<bool>(words >> run.end.wagons);
        } else if (what == "steps") {
            ok = static_cast<bool>(words >> run.end.steps);
        } else if (what == "hash") {
            std::string hex;
            ok = static_cast<bool>(words >> hex) && hex.size() == 16;
            if (ok) run.end.hash = std::stoull(hex, nullptr, 16);
        } else {
            ok = false;
        }
        if (!ok) {
            why = "cannot read \"" + line + "\"";
            return false;
        }
    }
    if (changes.empty() || changes.front().first != 0 || run.end.steps < changes.back().first + 1) {
        why = "the inputs do not cover the steps";
        return false;
    }
    run.inputs.clear();
    for (size_t c = 0; c < changes.size(); ++c) {
        const size_t until = c + 1 < changes.size() ? changes[c + 1].first : run.end.steps;
        // What acts once (presses, clicks) belongs to the step it was given.
        PlayInput held = changes[c].second;
        run.inputs.push_back(held);
        held.pressCount = 0;
        held.clicks = 0;
        for (size_t s = changes[c].first + 1; s < until; ++s) run.inputs.push_back(held);
    }
    return true;
}

}  // namespace golden
