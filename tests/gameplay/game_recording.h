// tests/gameplay/game_recording.h -- a whole game of the shipped levels played
// by the autopilot through the input record, as the play screen plays one:
// the game written through the journal with each won level's time, and each
// won level's run recorded beside it and offered as the level's best.
#pragma once

#include <functional>

#include "base/settings.h"
#include "gameplay/best_runs.h"
#include "tests/gameplay/autopilot.h"
#include "tests/gameplay/replay_fixture.h"

namespace replays {

// The shipped levels as the level set, in their order.
inline void putShippedLevels() {
    headless::prepareScreen();
    const auto files = headless::shippedLevelFiles();
    levelSet.count = 0;
    for (size_t i = 0; i < files.size(); ++i)
        ASSERT_TRUE(headless::putLevel(static_cast<int>(i), headless::readText(files[i])));
    levelSet.count = static_cast<int32_t>(files.size());
}

// Plays from the first level until `levels` levels are won or the game is
// lost, writing the journal to path. At each level won, wonLevel hears the
// level's run (kept as the best when it beats the one kept) and the game as it
// stands. Returns how the game ended.
inline ReplayEnding playShippedGame(int levels, int difficulty, uint64_t seed, const std::string& path,
                                    const std::function<void(const LevelRunRecorder&, const PlayState&)>& wonLevel,
                                    const std::string& gameVersion = "test") {
    newGame(0, difficulty, seed);
    ReplayStart start;
    start.gameVersion = gameVersion;
    start.levelBytes = serializeLevels(levelSet);
    start.levelSetHash = replayLevelSetHash(start.levelBytes.data(), start.levelBytes.size());
    start.difficulty = difficulty;
    start.seed = seed;
    start.carry = newGameCarry(seed);
    ReplayJournal journal;
    std::remove(path.c_str());
    EXPECT_TRUE(openReplayJournal(journal, path, start));
    LevelRunRecorder recorder;
    beginLevelRecording(recorder, levelSet.levels[0], difficulty, kFullSpeedPercent, start.carry);
    autopilot::Pilot pilot;
    headless::releaseKeys();
    RunTimer timer;
    int won = 0;
    bool waiting = true;  // a level begins paused: a key ends the wait
    ReplayEnding ending = ReplayEnding::Left;
    for (int s = 0; s < 200000; ++s) {
        PlayInput input;
        if (waiting) {
            input.key = SDLK_RETURN;
            waiting = false;
        } else {
            if (playState.train.stopUntil == -1) autopilot::steer(pilot);
            input = headless::heldInput;
        }
        journalInput(journal, playState.steps, input);
        recordLevelInput(recorder, playState.steps, input);
        const StepEvent event = stepPlay(input);
        countStep(timer, playState);
        journalSteps(journal, playState.steps);
        if (event == StepEvent::LevelRestarted) pilot = autopilot::Pilot{};
        if (event == StepEvent::GameLost) {
            ending = ReplayEnding::Lost;
            break;
        }
        if (event != StepEvent::LevelWon) continue;
        const uint32_t levelSteps = noteLevelWon(timer);
        journalLevelTime(journal, playState.steps, levelSteps);
        const PlayState atWin = playState;
        const LevelRunRecorder run = recorder;
        finishLevelRecording(recorder, playState, levelSteps);
        wonLevel(run, atWin);
        // Enough levels: the game is left during the interlude.
        if (++won >= levels) break;
        journalNextLevel(journal, playState.steps);
        const LevelCarry carry = carryOfGame(playState);
        if (!beginNextLevel()) {
            ending = ReplayEnding::Finished;
            break;
        }
        beginLevelRecording(recorder, levelSet.levels[playState.level], difficulty, kFullSpeedPercent, carry);
        pilot = autopilot::Pilot{};
        headless::releaseKeys();
        waiting = true;
    }
    const ReplayFigures f = figuresOfGame(playState);
    closeReplayJournal(journal, {ending, f.score, f.lives, f.wagons, f.steps, f.hash});
    return ending;
}

}  // namespace replays
