// tests/gameplay/replay_fixture.h -- replay files made from the golden runs:
// a shipped level's recorded run written through the journal, as the play
// screen writes a game, with its figures as the trailer.
#pragma once

#include <iterator>

#include "gameplay/replay_run.h"
#include "tests/gameplay/golden_run.h"

namespace replays {

inline const std::filesystem::path kGolden = FERROWICK_SOURCE_DIR "/tests/gameplay/golden";

// The golden run of the level numbered so, and the level's text.
inline golden::Run goldenRun(const std::string& number, std::string& levelText) {
    golden::Run run;
    std::string why;
    EXPECT_TRUE(golden::parse(headless::readText(kGolden / (number + ".txt")), run, why)) << why;
    for (const auto& level : headless::shippedLevelFiles())
        if (level.filename().string() == run.level) levelText = headless::readText(level);
    return run;
}

inline std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A golden run as a whole replay: its level alone as the level set, its
// inputs through the journal, the level's time once it is won (unless asked
// not to: a file as the formats before it were written), then its figures as
// the trailer.
inline std::vector<uint8_t> journalOf(const golden::Run& run, const std::string& levelText, const std::string& path,
                                      bool keepLevelTime = true) {
    golden::startRun(run, levelText);
    ReplayStart start;
    start.gameVersion = "test";
    start.levelBytes = serializeLevels(levelSet);
    start.levelSetHash = replayLevelSetHash(start.levelBytes.data(), start.levelBytes.size());
    start.difficulty = run.difficulty;
    start.seed = run.seed;
    start.carry = newGameCarry(run.seed);
    ReplayJournal journal;
    std::remove(path.c_str());
    EXPECT_TRUE(openReplayJournal(journal, path, start));
    StepEvent last = StepEvent::None;
    RunTimer timer;
    for (const PlayInput& input : run.inputs) {
        journalInput(journal, playState.steps, input);
        last = stepPlay(input);
        countStep(timer, playState);
        journalSteps(journal, playState.steps);
        if (last == StepEvent::LevelWon || last == StepEvent::GameLost) break;
    }
    ReplayEnding ending = ReplayEnding::Lost;
    if (last == StepEvent::LevelWon) {
        const uint32_t levelSteps = noteLevelWon(timer);
        if (keepLevelTime) journalLevelTime(journal, playState.steps, levelSteps);
        journalNextLevel(journal, playState.steps);
        EXPECT_FALSE(beginNextLevel());  // one level: the bonus for the lives left
        ending = ReplayEnding::Finished;
    }
    const ReplayFigures f = figuresOfGame(playState);
    closeReplayJournal(journal, {ending, f.score, f.lives, f.wagons, f.steps, f.hash});
    return fileBytes(path);
}

}  // namespace replays
