// gameplay/replay_run.h -- a loaded replay played back into the running game,
// one step at a time (for watching) or to its end at once (for verifying).
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "base/settings.h"
#include "gameplay/level_format.h"
#include "gameplay/play_feedback.h"
#include "gameplay/play_state.h"
#include "gameplay/replay_format.h"
#include "gameplay/run_timer.h"

// Where a replay's playback stands.
struct ReplayCursor {
    size_t entry = 0;
    PlayInput held;  // what each step repeats until the next change
    bool ended = false;
    RunTimer timer;  // counted as the play screen counted the recorded game
    // The speed assist the recorded game stands at: its start's, then each
    // change it recorded. Every step is played at it, whatever the player's.
    int32_t speedPercent = kFullSpeedPercent;
};

// What one call of advanceReplay did.
struct ReplayTick {
    bool stepped = false;    // a step of play ran
    bool nextLevel = false;  // the next level began (laid out afresh)
    StepEvent event = StepEvent::None;
};

// While one lives, the player's level set, game, level tally, speed assist
// and effects' sound are kept aside (the sound off when asked); all are put
// back as they were when it goes.
class ReplaySandbox {
public:
    explicit ReplaySandbox(bool silent = true);
    ~ReplaySandbox();
    ReplaySandbox(const ReplaySandbox&) = delete;
    ReplaySandbox& operator=(const ReplaySandbox&) = delete;

private:
    std::unique_ptr<LevelSet> levels_;
    std::unique_ptr<PlayState> game_;
    LevelStart start_;
    int32_t speedPercent_;
    bool assisted_, muted_;
};

// Puts the replay's level set in the game's and begins its game, as the
// recorded game began. The caller keeps the player's own level set aside.
bool startReplay(const Replay& replay, ReplayCursor& cursor, std::string& why);
// A level's run begun at the level of that place in the game's own level
// set, which must be the run's level (the best run of a level is found by the
// level itself, wherever it stands): shown with its place's number, and the
// ghost runs beside play in the same set. The caller keeps the game aside.
bool startLevelRunAt(const Replay& run, int levelIndex, ReplayCursor& cursor, std::string& why);
// One step of play, or the next level begun; ended is set once the replay
// holds no more, or when the game cannot follow it (it then differs).
ReplayTick advanceReplay(const Replay& replay, ReplayCursor& cursor);

// The figures a replay is checked by, as --verify-replay prints them.
struct ReplayFigures {
    int32_t score = 0, lives = 0, wagons = 0;
    uint32_t steps = 0;
    uint64_t hash = 0;
};
ReplayFigures figuresOfGame(const PlayState& game);
// Plays the whole replay headless as fast as it goes. True when the game ends
// on the trailer's figures (a replay without its trailer never does).
bool verifyReplay(const Replay& replay, ReplayFigures& reached, std::string& why);
