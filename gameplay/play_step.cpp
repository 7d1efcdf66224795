// gameplay/play_step.cpp -- a new game, the start of a level, and the step that
// advances the running game from one input record: keys, clicks, the train,
// items, effects, crashes and the stop that follows them.
#include "base/persistent_state.h"
#include "base/settings.h"
#include "gameplay/level_set.h"
#include "gameplay/play_feedback.h"
#include "gameplay/play_state.h"

namespace {

// The generator's stream: any fixed odd increment would do; this one is the
// reference generator's default.
constexpr uint64_t kRandomStream = 54;

void applyPress(int32_t press) {
    if (press == kPausePress) {
        playState.paused = 1;
        return;
    }
    if (press == kSkipStopPress) {
        // The stop ends with this step.
        if (feedbackSkippable(playState)) playState.train.stopUntil = playState.clockMs > 0 ? playState.clockMs - 1 : 0;
        return;
    }
    if (playState.train.stopUntil == -1) handlePlayKey(press);
}

}  // namespace

void startLevel(int i) {
    playState.level = i;
    loadBoard(i);
    layLevelStart(levelSet.levels[i]);
}

void layLevelStart(const LevelRecord& level) {
    PlayState& game = playState;
    // A start direction outside the four would index past the step table.
    const int direction =
        level.startDirection >= DirLeft && level.startDirection <= DirDown ? level.startDirection : DirRight;
    placeTrain(level.startRow * kBoardColumns + level.startColumn, direction);
    pressDirection(direction);
    game.heldArrows = 0;
    const int difficulty = game.difficulty;
    const double full = difficulty == 0 ? kSpeedEasy : difficulty == 2 ? kSpeedHard : kSpeedNormal;
    // The speed assist slows the difficulty's speed, and with it every
    // effect reckoned from it; a game that starts any level so is assisted.
    const int percent = clampSpeedPercent(gameSettings.speedPercent);
    game.baseSpeed = percent == kFullSpeedPercent ? full : full * percent / kFullSpeedPercent;
    if (percent < kFullSpeedPercent) currentGameAssisted = true;
    game.speed = game.baseSpeed;
    game.playTime = 0;
    game.paused = 1;
    game.phase = PlayPhase::Running;
    poseCars(0);
    beginLevelFeedback(game);
}

LevelCarry newGameCarry(uint64_t seed) {
    LevelCarry carry;
    carry.rng = seedPcg32(seed, kRandomStream);
    return carry;
}

LevelCarry carryOfGame(const PlayState& game) {
    LevelCarry carry;
    carry.lives = game.lives;
    carry.score = game.score;
    carry.hintOn = game.hintOn;
    carry.steps = game.steps;
    for (int k = 0; k < 4; ++k) carry.preferences[k] = game.preferences[k];
    carry.rng = game.rng;
    return carry;
}

void beginLevelFrom(int levelIndex, int difficulty, const LevelCarry& carry) {
    playState = PlayState{};
    currentGameAssisted = false;
    PlayState& game = playState;
    game.difficulty = difficulty;
    game.rng = carry.rng;
    game.lives = carry.lives;
    game.score = carry.score;
    game.hintOn = carry.hintOn;
    game.steps = carry.steps;
    game.clockMs = static_cast<int32_t>(carry.steps) * kStepMs;
    for (int k = 0; k < 4; ++k) game.preferences[k] = carry.preferences[k];
    startLevel(levelIndex);
}

void newGame(int levelIndex, int difficulty, uint64_t seed) {
    beginLevelFrom(levelIndex, difficulty, newGameCarry(seed));
}

StepEvent stepPlay(const PlayInput& input) {
    PlayState& game = playState;
    if (game.phase != PlayPhase::Running) return StepEvent::None;
    Train& train = game.train;
    game.steps += 1;
    game.clockMs += kStepMs;
    game.heldArrows = input.heldArrows;
    const int presses = input.pressCount < kStepPressCapacity ? input.pressCount : kStepPressCapacity;
    for (int k = 0; k < presses; ++k) applyPress(input.presses[k]);
    for (int k = 0; k < input.clicks; ++k) cyclePreference();
    if (input.key != 0 && train.stopUntil == -1) handlePlayKey(input.key);
    if (!game.paused && train.stopUntil == -1) {
        game.playTime += kStepMs;
        advanceTrain(kStepMs, game.playTime);
    }
    poseCars(kStepMs);
    if (train.stopUntil < 0 || game.clockMs <= train.stopUntil) return StepEvent::None;
    if (game.lives < 0) {
        game.phase = PlayPhase::Lost;
        return StepEvent::GameLost;
    }
    if (train.levelComplete) {
        game.phase = PlayPhase::LevelWon;
        return StepEvent::LevelWon;
    }
    startLevel(game.level);
    return StepEvent::LevelRestarted;
}

bool beginNextLevel() {
    PlayState& game = playState;
    if (game.level + 1 >= levelSet.count) {
        game.score += game.lives * kLifeBonus;
        return false;
    }
    startLevel(game.level + 1);
    return true;
}

void copyGameToPreferences(const PlayState& game, PersistentState& preferences) {
    preferences.level = game.level;
    preferences.lives = game.lives;
    preferences.score = game.score;
    preferences.baseSpeed = game.baseSpeed;
    preferences.speed = game.speed;
    preferences.wagonSpacing = game.wagonSpacing;
}
