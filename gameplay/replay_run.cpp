// gameplay/replay_run.cpp -- stepping the running game from a replay's records:
// each input change holds until the next, the next level begins where the
// recorded game began it, and the trailer's figures are what it must reach.
#include "gameplay/replay_run.h"

#include <memory>

#include "audio/sound_manager.h"
#include "base/settings.h"
#include "gameplay/level_set.h"
#include "gameplay/play_hash.h"

ReplaySandbox::ReplaySandbox(bool silent)
    : levels_(std::make_unique<LevelSet>(levelSet)),
      game_(std::make_unique<PlayState>(playState)),
      start_(levelStart),
      speedPercent_(gameSettings.speedPercent),
      assisted_(currentGameAssisted),
      muted_(soundManager.effectsMuted) {
    if (silent) soundManager.effectsMuted = true;
}

ReplaySandbox::~ReplaySandbox() {
    levelSet = *levels_;
    playState = *game_;
    levelStart = start_;
    gameSettings.speedPercent = speedPercent_;
    currentGameAssisted = assisted_;
    soundManager.effectsMuted = muted_;
}

bool startReplay(const Replay& replay, ReplayCursor& cursor, std::string& why) {
    cursor = ReplayCursor{};
    const ReplayStart& start = replay.start;
    auto set = std::make_unique<LevelSet>();
    if (!parseLevels(start.levelBytes.data(), start.levelBytes.size(), *set, &why)) return false;
    if (start.startLevel < 0 || start.startLevel >= set->count) {
        why = "its first level is not in its level set";
        return false;
    }
    levelSet = *set;
    // The speed assist decides the train's speed each time a level is laid
    // out: it is the recorded game's for as long as the replay plays (the
    // caller puts the player's back).
    cursor.speedPercent = start.speedPercent;
    gameSettings.speedPercent = start.speedPercent;
    beginLevelFrom(start.startLevel, start.difficulty, start.carry);
    return true;
}

namespace {

void countReplayStep(ReplayCursor& cursor, StepEvent event) {
    countStep(cursor.timer, playState);
    if (event == StepEvent::LevelWon) noteLevelWon(cursor.timer);
}

}  // namespace

bool startLevelRunAt(const Replay& run, int levelIndex, ReplayCursor& cursor, std::string& why) {
    cursor = ReplayCursor{};
    if (run.start.holds != ReplayHolds::Level) {
        why = "it holds a whole game, not one level's run";
        return false;
    }
    if (levelIndex < 0 || levelIndex >= levelSet.count) {
        why = "the level is not in the level set played";
        return false;
    }
    auto alone = std::make_unique<LevelSet>();
    alone->count = 1;
    alone->levels[0] = levelSet.levels[levelIndex];
    if (serializeLevels(*alone) != run.start.levelBytes) {
        why = "its level is not the level at that place";
        return false;
    }
    cursor.speedPercent = run.start.speedPercent;
    gameSettings.speedPercent = run.start.speedPercent;
    beginLevelFrom(levelIndex, run.start.difficulty, run.start.carry);
    return true;
}

ReplayTick advanceReplay(const Replay& replay, ReplayCursor& cursor) {
    ReplayTick tick;
    PlayState& game = playState;
    // A crash lays the level out again inside a step: at the recorded speed,
    // even when a ghost's steps come between the player's.
    gameSettings.speedPercent = cursor.speedPercent;
    while (!cursor.ended) {
        const bool atEnd = cursor.entry >= replay.entries.size();
        const ReplayEntry* entry = atEnd ? nullptr : &replay.entries[cursor.entry];
        const uint32_t target = atEnd ? replay.coveredSteps : entry->step;
        if (game.steps < target) {
            // A game that stopped before the steps recorded has left the
            // recorded one: it ends here and its figures tell.
            if (game.phase != PlayPhase::Running) {
                cursor.ended = true;
                break;
            }
            tick.stepped = true;
            tick.event = stepPlay(cursor.held);
            countReplayStep(cursor, tick.event);
            return tick;
        }
        if (atEnd) {
            cursor.ended = true;
            break;
        }
        cursor.entry += 1;
        switch (entry->kind) {
        case ReplayInput:
            if (game.phase != PlayPhase::Running) {
                cursor.ended = true;
                return tick;
            }
            cursor.held = entry->input;
            tick.stepped = true;
            tick.event = stepPlay(entry->input);
            countReplayStep(cursor, tick.event);
            cursor.held.pressCount = 0;
            cursor.held.clicks = 0;
            return tick;
        case ReplayNextLevel:
            if (game.phase != PlayPhase::LevelWon) {
                cursor.ended = true;
                return tick;
            }
            // After the last level this adds the bonus for the lives left,
            // and the trailer follows.
            tick.nextLevel = beginNextLevel();
            if (tick.nextLevel) return tick;
            break;
        case ReplaySpeed:
            cursor.speedPercent = entry->speedPercent;
            gameSettings.speedPercent = entry->speedPercent;
            break;
        default: break;  // a mark: the steps up to it are played
        }
    }
    return tick;
}

ReplayFigures figuresOfGame(const PlayState& game) {
    ReplayFigures f;
    f.score = game.score;
    f.lives = game.lives;
    f.wagons = game.train.carCount - 2;
    f.steps = game.steps;
    f.hash = hashPlayState(game);
    return f;
}

bool verifyReplay(const Replay& replay, ReplayFigures& reached, std::string& why) {
    ReplayCursor cursor;
    const int32_t playersSpeed = gameSettings.speedPercent;
    if (!startReplay(replay, cursor, why)) return false;
    while (!cursor.ended) advanceReplay(replay, cursor);
    reached = figuresOfGame(playState);
    gameSettings.speedPercent = playersSpeed;
    if (!replay.hasTrailer) {
        why = "the replay ends without its trailer (the game was cut short): nothing to check it against";
        return false;
    }
    const ReplayTrailer& t = replay.trailer;
    if (reached.score != t.score || reached.lives != t.lives || reached.wagons != t.wagons ||
        reached.steps != t.steps || reached.hash != t.hash) {
        why = "the game played differs from the recorded one: it should end with score " + std::to_string(t.score) +
              " wagons " + std::to_string(t.wagons) + " steps " + std::to_string(t.steps);
        return false;
    }
    return true;
}
