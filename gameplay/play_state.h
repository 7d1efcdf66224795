// gameplay/play_state.h -- the running game as a record of its own (level,
// lives, score, speeds, spacing, effects, train, board, the step count and the
// random generator) and the step that advances it.
#pragma once

#include <cstdint>

#include "gameplay/board.h"
#include "gameplay/pcg32.h"
#include "gameplay/play_input.h"
#include "gameplay/train.h"

// The simulation's one step: the frame tick. A slow frame runs several, a
// fast one none.
constexpr int kStepMs = 16;

enum class PlayPhase : int32_t {
    Running,   // steps advance the level
    LevelWon,  // the stop after the last wagon is over: the next level waits
    Lost,      // the stop after the last life is over
};

struct PlayState {
    int32_t level = 0;  // index into the level set
    int32_t difficulty = 1;
    int32_t lives = 0;
    int32_t score = 0;
    double baseSpeed = 0;  // pixels a second
    double speed = 0;
    float wagonSpacing = 0;
    uint8_t paused = 0;
    uint8_t hintOn = 0;
    PlayPhase phase = PlayPhase::Running;
    uint32_t steps = 0;    // since the game began
    int32_t clockMs = 0;   // steps times their length: the stop's clock
    int32_t playTime = 0;  // ms the train has run on this level: the effects' clock
    int32_t heldArrows = 0;
    int32_t preferences[4] = {DirUp, DirDown, DirLeft, DirRight};
    Board board{};
    Train train{};
    Pcg32 rng{};
    PlayState();
};

extern PlayState playState;

// Train speeds in pixels a second by difficulty.
constexpr double kSpeedEasy = 80.0;
constexpr double kSpeedNormal = 120.0;
constexpr double kSpeedHard = 180.0;
constexpr int kStartLives = 3;
constexpr int kLifeBonus = 100;  // for each life left after the last level

// What a step ended with, for the screen to follow up.
enum class StepEvent {
    None,
    LevelRestarted,  // a crash's stop is over: the level begins again, paused
    LevelWon,        // see PlayPhase::LevelWon
    GameLost,
};

// What a level begins from that the levels before it in the game decided:
// the lives and score, the hint, the steps played, the junctions' order of
// preference and the random generator, as they stand just before the level
// is laid out. A level begun from its carry plays as it did in the game.
struct LevelCarry {
    int32_t lives = kStartLives;
    int32_t score = 0;
    uint8_t hintOn = 1;
    uint32_t steps = 0;
    int32_t preferences[4] = {DirUp, DirDown, DirLeft, DirRight};
    Pcg32 rng{};
};
// A new game's carry: every random outcome chosen by the seed.
LevelCarry newGameCarry(uint64_t seed);
// The carry of the next level, taken before beginNextLevel lays it out.
LevelCarry carryOfGame(const PlayState& game);
// A game begun at levelIndex from the carry, paused before its first step.
void beginLevelFrom(int levelIndex, int difficulty, const LevelCarry& carry);
// A new game of the level set from levelIndex, paused before its first step;
// seed chooses every random outcome of the game.
void newGame(int levelIndex, int difficulty, uint64_t seed);
// Lays out the level afresh (board, train, speeds), keeping lives and score.
void startLevel(int levelIndex);
// What startLevel does after the board is laid: the train on the level's
// start, the speeds, paused. The level checker lays its own board.
void layLevelStart(const LevelRecord& level);
// Advances the game by one step of kStepMs.
StepEvent stepPlay(const PlayInput& input);
// After LevelWon: the next level, paused; false after the last one, whose
// bonus for each life left is then added to the score.
bool beginNextLevel();

// What the preferences record keeps of the running game (level, lives,
// score, speeds, spacing), copied at the points where it is saved.
struct PersistentState;
void copyGameToPreferences(const PlayState& game, PersistentState& preferences);

void drawPlayFrame(const PlayState& game, DrawList& list);
void handlePlayKey(int key);
// P, H and F12: handled once as the key goes down, not once a frame while it
// is held, so a press toggles once and takes one picture.
bool actsOncePerPress(int key);
// The arrow-key bit of an SDL key code, 0 for other keys.
int32_t arrowBit(int key);
