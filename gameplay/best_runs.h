// gameplay/best_runs.h -- the best run of each level at each difficulty, kept
// apart from the recorded games: recorded in memory while the level is
// played, kept when won with more points than the best, watched from the
// level page and run beside play as the ghost train.
#pragma once

#include <cstdint>
#include <string>

#include "gameplay/level_format.h"
#include "gameplay/replay_format.h"

// The player's data folder's "best": one file a level and difficulty, named
// by the hash of the level alone and the difficulty, so a level keeps its
// best in whatever set it stands and an edited level starts afresh.
std::string bestRunsFolder();
std::string bestRunPath(const LevelRecord& level, int difficulty);
// The points a level's run earned: the score it ended on less the score the
// level began with (the game's bonus for the lives left is no part of it).
int32_t levelRunPoints(const Replay& run);
// The best run of the level at the difficulty, loaded whole; false when there
// is none (or it no longer loads).
bool loadBestRun(const LevelRecord& level, int difficulty, Replay& run);

// For the level page, of the level set played: the points of the level's
// best run at the difficulty (-1 when it has none), and making it the one
// chosen to watch, with the level page to go back to.
int32_t bestRunPointsOfLevel(int level, int difficulty);
bool chooseBestRunOfLevel(int level, int difficulty);

// The run of the level being played, kept in memory until the level ends.
struct LevelRunRecorder {
    bool active = false;
    LevelRecord level;
    Replay run;
    PlayInput expected;  // what the next step repeats unless it changes
    bool anyInput = false;
};

// Begins the level's run at the level the game is about to lay out, from the
// carry taken before it was laid out.
void beginLevelRecording(LevelRunRecorder& recorder, const LevelRecord& level, int difficulty, int32_t speedPercent,
                         const LevelCarry& carry);
// The input of step (the count of steps played before it).
void recordLevelInput(LevelRunRecorder& recorder, uint32_t step, const PlayInput& input);
// The level was won in game, in levelSteps steps of play (the run timer's
// count, which the run keeps as a game's file does): the run is played again
// on its own and, when it reaches the game's figures and earned more points
// than the best kept, it becomes the level's best. The game, the level set,
// the sound and the settings are as they were afterwards. True when it was
// kept.
bool finishLevelRecording(LevelRunRecorder& recorder, const PlayState& game, uint32_t levelSteps);
