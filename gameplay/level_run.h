// gameplay/level_run.h -- one level played by the real train rules without a
// screen, a clock or sound, one fixed step at a time, for the level checker:
// the step, the input held during it, and whole copies of the running game
// to try one way and then another.
#pragma once

#include <cstdint>

#include "base/frame_clock.h"
#include "base/persistent_state.h"
#include "gameplay/level_format.h"
#include "gameplay/play_state.h"

// One step of play, as the play loop's frame at 60 frames a second.
constexpr int kRunStepMs = 16;

// The arrows held during a step, as the HeldUp .. HeldRight bits; 0 for none.
using RunInput = int32_t;

enum class RunStatus { Running, Won, Crashed };

// The whole running game as the rules see it, copied in and out.
struct LevelRunState {
    PlayState play;
    PersistentState persistent;
    int32_t held;
    FrameClock clock;
    int32_t step;
};

// While one lives, the game's own play state, the held keys, the clock and
// the effects' sound are kept aside and put back as they were when it goes:
// a check run from the editor leaves the game as it found it.
class LevelRunSandbox {
public:
    LevelRunSandbox();
    ~LevelRunSandbox();
    LevelRunSandbox(const LevelRunSandbox&) = delete;
    LevelRunSandbox& operator=(const LevelRunSandbox&) = delete;

private:
    LevelRunState kept_;
    bool wasMuted_;
};

// Lays the level on the board and places the train as a level start does at
// normal speed, with every item there (no lottery for the extra lives) and
// the preferences as at the program's start; then runs unpaused.
void beginLevelRun(const LevelRecord& level);
// One step with the arrows of input held (an arrow presses its direction
// every step it is held, as in play).
void stepLevelRun(RunInput input);
RunStatus levelRunStatus();
// Steps since the run began.
int32_t levelRunStep();
LevelRunState saveLevelRun();
void restoreLevelRun(const LevelRunState& state);
