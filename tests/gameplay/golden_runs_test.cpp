// tests/gameplay/golden_runs_test.cpp -- every shipped level's recorded run
// (tests/gameplay/golden/) replayed headless to its end: the outcome, score,
// lives, wagons, steps and the game's hash must all be as recorded. With
// FERROWICK_RECORD_GOLDEN=1 the autopilot plays each level again and the files
// are written anew (`make golden`).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "gameplay/run_timer.h"
#include "tests/gameplay/golden_run.h"

namespace {

const std::filesystem::path kGolden = FERROWICK_SOURCE_DIR "/tests/gameplay/golden";

// The run's file is named by the level's number: 001.txt for 001-first-loop.txt.
std::filesystem::path goldenFileOf(const std::filesystem::path& level) {
    return kGolden / (level.filename().string().substr(0, 3) + ".txt");
}

// Each run at one of the three difficulties in turn, under a seed of its own.
int difficultyOf(size_t index) { return static_cast<int>(index % 3); }

void recordAll(const std::vector<std::filesystem::path>& levels) {
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string text = headless::readText(levels[i]);
        const std::string name = levels[i].filename().string();
        golden::Run run = golden::record(name, text, difficultyOf(i), 1000 + i);
        // The pilot does not finish every level at every speed; where it
        // fails, the checker's winning run is played instead.
        if (run.end.result != "won") run = golden::record(name, text, 1, 1000 + i);
        if (run.end.result != "won") run = golden::recordProof(name, text, difficultyOf(i), 1000 + i);
        std::ofstream(goldenFileOf(levels[i])) << golden::format(run);
        std::printf("%s: %s at difficulty %d, %d wagons, %d points, %d lives, %u steps\n", name.c_str(),
                    run.end.result.c_str(), run.difficulty, run.end.wagons, run.end.score, run.end.lives,
                    run.end.steps);
    }
}

std::string describe(const golden::Figures& f) {
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016" PRIx64, f.hash);
    return f.result + ", score " + std::to_string(f.score) + ", lives " + std::to_string(f.lives) + ", wagons " +
           std::to_string(f.wagons) + ", steps " + std::to_string(f.steps) + ", hash " + hash;
}

TEST(GoldenRuns, EveryShippedLevelReplaysToItsRecordedEnd) {
    const auto levels = headless::shippedLevelFiles();
    ASSERT_EQ(levels.size(), 32u);
    if (const char* record = std::getenv("FERROWICK_RECORD_GOLDEN"); record && std::string(record) == "1")
        recordAll(levels);
    for (const auto& level : levels) {
        const std::filesystem::path file = goldenFileOf(level);
        golden::Run run;
        std::string why;
        ASSERT_TRUE(golden::parse(headless::readText(file), run, why)) << file.filename() << ": " << why;
        EXPECT_EQ(run.level, level.filename().string()) << file.filename();
        EXPECT_EQ(run.end.result, "won") << file.filename() << ": the recorded run does not complete its level";
        const golden::Figures now = golden::replay(run, headless::readText(level));
        EXPECT_TRUE(now == run.end) << file.filename() << " (" << run.level << ")\n  recorded: " << describe(run.end)
                                    << "\n  replayed: " << describe(now);
    }
}

// Steps a game through the inputs to its level's end, the run timer counting
// as the play screen's does.
StepEvent timedRun(const std::vector<PlayInput>& inputs, RunTimer& timer) {
    startRunTimer(timer);
    StepEvent last = StepEvent::None;
    for (const PlayInput& input : inputs) {
        last = stepPlay(input);
        countStep(timer, playState);
        if (last == StepEvent::LevelWon || last == StepEvent::GameLost) break;
    }
    return last;
}

// The run timer counts the steps played: in a golden run won without a crash
// those are the steps the train ran (its effects' clock), never the card
// after the last wagon; and the wait for the first key and a pause put in
// the middle add steps to the game but nothing to its time.
TEST(GoldenRuns, TheRunTimerOfAGoldenRunIsTheStepsPlayed) {
    const auto levels = headless::shippedLevelFiles();
    ASSERT_GE(levels.size(), 3u);
    constexpr int kWait = 90, kPause = 70;
    for (size_t i = 0; i < 3; ++i) {
        golden::Run run;
        std::string why;
        const std::string levelText = headless::readText(levels[i]);
        ASSERT_TRUE(golden::parse(headless::readText(goldenFileOf(levels[i])), run, why)) << why;
        ASSERT_EQ(run.end.lives, kStartLives) << run.level << ": a run without a crash is needed";

        golden::startRun(run, levelText);
        RunTimer timer;
        ASSERT_EQ(timedRun(run.inputs, timer), StepEvent::LevelWon) << run.level;
        const uint32_t ran = static_cast<uint32_t>(playState.playTime / kStepMs);
        EXPECT_EQ(timer.gameSteps, ran) << run.level;
        EXPECT_LT(ran, run.end.steps) << run.level << ": the card after the last wagon is no play";
        EXPECT_EQ(gameTimerMs(timer), ran * static_cast<uint32_t>(kStepMs)) << run.level;
        EXPECT_EQ(levelTimerMs(timer), gameTimerMs(timer)) << run.level;
        noteLevelWon(timer);
        ASSERT_EQ(timer.levelsWon, 1);
        EXPECT_EQ(timer.wonSteps[0], ran) << run.level;
        EXPECT_EQ(levelTimerMs(timer), 0u) << "the next level starts at zero";
        EXPECT_EQ(gameTimerMs(timer), ran * static_cast<uint32_t>(kStepMs)) << "the game's time goes on";

        // The same game waiting for its first key, and paused with P halfway
        // through: the same end, more steps, the same time.
        std::vector<PlayInput> slower(kWait, PlayInput{});
        // Halfway, where the step repeats the one before, so the key that
        // ends the pause takes the place of nothing the game needed.
        size_t half = run.inputs.size() / 2;
        while (half + 1 < run.inputs.size() && !golden::sameInput(run.inputs[half], run.inputs[half - 1])) ++half;
        slower.insert(slower.end(), run.inputs.begin(), run.inputs.begin() + static_cast<long>(half));
        PlayInput held = run.inputs[half];
        held.key = 0;
        held.pressCount = 0;
        held.clicks = 0;
        PlayInput pause = held;
        addPress(pause, SDLK_p);
        slower.push_back(pause);
        slower.insert(slower.end(), kPause, held);
        PlayInput resume = run.inputs[half];
        resume.key = SDLK_RETURN;
        slower.push_back(resume);
        slower.insert(slower.end(), run.inputs.begin() + static_cast<long>(half) + 1, run.inputs.end());
        golden::startRun(run, levelText);
        RunTimer paused;
        ASSERT_EQ(timedRun(slower, paused), StepEvent::LevelWon) << run.level;
        EXPECT_EQ(playState.score, run.end.score) << run.level;
        EXPECT_EQ(playState.train.carCount - 2, run.end.wagons) << run.level;
        EXPECT_EQ(playState.steps, run.end.steps + kWait + kPause + 1) << run.level;
        EXPECT_EQ(paused.gameSteps, ran) << run.level;
        EXPECT_EQ(paused.levelSteps, ran) << run.level;
    }
}

TEST(RunTimer, TheTimeIsWrittenInSecondsAndTenths) {
    const struct {
        uint32_t ms;
        const char* text;
    } cases[] = {{0, "0.0"}, {99, "0.0"}, {100, "0.1"}, {16 * 63, "1.0"}, {83456, "83.4"}, {599999, "599.9"}};
    for (const auto& c : cases) {
        char text[24];
        formatTimer(c.ms, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.ms;
    }
}

// A recorded run survives its own file: what format writes, parse reads back
// step for step, presses and clicks on the step they were given.
TEST(GoldenRuns, AFileReadsBackAsTheInputsWritten) {
    golden::Run run;
    run.level = "x.txt";
    run.end.result = "won";
    PlayInput in;
    in.key = SDLK_RETURN;
    run.inputs.push_back(in);
    in = PlayInput{};
    run.inputs.push_back(in);
    in.heldArrows = HeldUp;
    in.key = SDLK_UP;
    run.inputs.push_back(in);
    addPress(in, SDLK_p);
    run.inputs.push_back(in);
    run.inputs.push_back(in);  // the same press on the next step too
    in.pressCount = 0;
    in.clicks = 2;
    run.inputs.push_back(in);
    in.clicks = 0;
    run.inputs.push_back(in);
    run.inputs.push_back(in);
    run.end.steps = static_cast<uint32_t>(run.inputs.size());
    golden::Run back;
    std::string why;
    ASSERT_TRUE(golden::parse(golden::format(run), back, why)) << why;
    ASSERT_EQ(back.inputs.size(), run.inputs.size());
    for (size_t s = 0; s < run.inputs.size(); ++s) EXPECT_TRUE(golden::sameInput(back.inputs[s], run.inputs[s])) << s;
    const std::string broken[] = {"level x.txt\nsteps 3\ninput 1 held 0 key 0\n", "input 0 held 0 key\nsteps 1\n",
                                  "input 0 held 0 key 0\ninput 0 held 1 key 0\nsteps 2\n", "speed 3\n"};
    for (const std::string& text : broken) EXPECT_FALSE(golden::parse(text, back, why)) << text;
}

}  // namespace
