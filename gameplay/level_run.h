// gameplay/level_run.h -- one level played by the game's own step for the
// level checker, with no screen and no sound: the start, the step with the
// arrows held during it, and whole copies of the running game to try one
// way and then another.
#pragma once

#include <cstdint>

#include "gameplay/level_format.h"
#include "gameplay/play_feedback.h"
#include "gameplay/play_state.h"

// The arrows held during a step, as the HeldUp .. HeldRight bits; 0 for none.
using RunInput = int32_t;

enum class RunStatus { Running, Won, Crashed };

// While one lives, the running game (and what its tally counts from) is kept
// aside and the effects' sound is off; all are put back as they were when it
// goes, so a check run from the editor leaves the game as it found it.
class LevelRunSandbox {
public:
    LevelRunSandbox();
    ~LevelRunSandbox();
    LevelRunSandbox(const LevelRunSandbox&) = delete;
    LevelRunSandbox& operator=(const LevelRunSandbox&) = delete;

private:
    PlayState kept_;
    LevelStart keptStart_;  // what the play's tally counts from
    bool wasMuted_;
};

// A new game on the level at the speed of the difficulty (0 easy, 1
// normal, 2 hard), as a new game starts it, with every item there (no
// lottery for the extra lives), unpaused.
void beginLevelRun(const LevelRecord& level, int difficulty = 1);
// One step with the arrows of input held (an arrow presses its direction
// every step it is held, as in play).
void stepLevelRun(RunInput input);
// Won as the last wagon is coupled, crashed as the train stops otherwise.
RunStatus levelRunStatus();
// Steps since the run began.
int32_t levelRunStep();
// The whole running game, to come back to.
PlayState saveLevelRun();
void restoreLevelRun(const PlayState& state);
