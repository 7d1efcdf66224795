// tests/gameplay/best_runs_test.cpp -- the best run of a level: each won level
// of a game replays on its own to the very state the game reached, a run is
// kept only when it earned more points, and replay files of the first format
// still read and play as before.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "gameplay/play_hash.h"
#include "tests/gameplay/game_recording.h"
#include "tests/private_data_home.h"

namespace {

struct BestRunsTest : PrivateDataHome {};

// The hash of the game as a best run of its level alone reaches it: the same
// state but for the level's place in its set.
uint64_t hashAsLevelAlone(PlayState game) {
    game.level = 0;
    return hashPlayState(game);
}

TEST_F(BestRunsTest, EachWonLevelOfAGameReplaysOnItsOwnToTheStateTheGameReached) {
    replays::putShippedLevels();
    const auto shipped = std::make_unique<LevelSet>(levelSet);
    const std::string path = (folder / "game.fwreplay").string();
    int levelsWon = 0;
    const ReplayEnding ending =
        replays::playShippedGame(3, 1, 77, path, [&](const LevelRunRecorder& run, const PlayState& atWin) {
            const int level = atWin.level;
            Replay best;
            ASSERT_TRUE(loadBestRun(levelSet.levels[level], 1, best)) << "level " << level;
            EXPECT_EQ(best.start.holds, ReplayHolds::Level);
            EXPECT_EQ(best.start.carry.score, run.run.start.carry.score);
            EXPECT_EQ(best.trailer.hash, hashAsLevelAlone(atWin)) << "level " << level;
            EXPECT_EQ(levelRunPoints(best), atWin.score - run.run.start.carry.score);
            ReplayFigures reached;
            std::string why;
            ReplaySandbox game;  // the game goes on afterwards
            EXPECT_TRUE(verifyReplay(best, reached, why)) << "level " << level << ": " << why;
            ++levelsWon;
        });
    ASSERT_EQ(levelsWon, 3) << "the autopilot wins the first levels; the game ended " << static_cast<int>(ending)
                            << " on level " << playState.level << " at step " << playState.steps;
    // The game's own file still plays to its end, across the levels.
    Replay game;
    std::string why;
    ASSERT_TRUE(loadReplay(path, game, why)) << why;
    ReplayFigures reached;
    EXPECT_TRUE(verifyReplay(game, reached, why)) << why;
}

TEST_F(BestRunsTest, ARunIsKeptOnlyWhenItEarnedMorePointsThanTheBest) {
    replays::putShippedLevels();
    const std::string path = (folder / "game.fwreplay").string();
    int32_t firstPoints = -1;
    replays::playShippedGame(1, 1, 77, path, [&](const LevelRunRecorder&, const PlayState&) {
        Replay best;
        ASSERT_TRUE(loadBestRun(levelSet.levels[0], 1, best));
        firstPoints = levelRunPoints(best);
    });
    ASSERT_GT(firstPoints, 0);
    const std::string bestPath = bestRunPath(levelSet.levels[0], 1);
    const auto before = replays::fileBytes(bestPath);
    // The same game again earns as much, not more: the best stays.
    replays::playShippedGame(1, 1, 77, path, [](const LevelRunRecorder&, const PlayState&) {});
    EXPECT_EQ(replays::fileBytes(bestPath), before);
    // Another difficulty keeps a best of its own; another level's best is apart.
    replays::playShippedGame(1, 0, 77, path, [](const LevelRunRecorder&, const PlayState&) {});
    Replay easy;
    EXPECT_TRUE(loadBestRun(levelSet.levels[0], 0, easy));
    Replay none;
    EXPECT_FALSE(loadBestRun(levelSet.levels[1], 1, none));
    // A run that does not reach what the game reached is never kept.
    std::filesystem::remove(bestPath);
    LevelRunRecorder made;
    newGame(0, 1, 77);
    beginLevelRecording(made, levelSet.levels[0], 1, kFullSpeedPercent, newGameCarry(78));
    PlayInput go;
    go.key = SDLK_RETURN;
    recordLevelInput(made, playState.steps, go);
    stepPlay(go);
    EXPECT_FALSE(finishLevelRecording(made, playState, 0));
    EXPECT_FALSE(std::filesystem::exists(bestPath));
}

// A replay of the first format: the same file without the speed, what it
// holds and the carry, which are then full speed, a game and a new game's.
std::vector<uint8_t> asFirstFormat(std::vector<uint8_t> bytes, const Replay& replay) {
    const size_t carryAt =
        4 + 2 + 2 + 1 + replay.start.gameVersion.size() + 8 + 4 + replay.start.levelBytes.size() + 2 + 1 + 8;
    bytes[4] = 1;
    bytes[5] = 0;
    bytes.erase(bytes.begin() + static_cast<long>(carryAt), bytes.begin() + static_cast<long>(carryAt + 35));
    return bytes;
}

TEST_F(BestRunsTest, AFileOfTheFirstFormatReadsAndPlaysAsBefore) {
    std::string text, why;
    const std::string path = (folder / "golden.fwreplay").string();
    // Without the won level's time, which the first format never held.
    const std::vector<uint8_t> now = replays::journalOf(replays::goldenRun("004", text), text, path, false);
    Replay current;
    ASSERT_TRUE(parseReplay(now.data(), now.size(), current, why)) << why;
    const std::vector<uint8_t> old = asFirstFormat(now, current);
    Replay first;
    ASSERT_TRUE(parseReplay(old.data(), old.size(), first, why)) << why;
    EXPECT_EQ(first.start.speedPercent, kFullSpeedPercent);
    EXPECT_EQ(first.start.holds, ReplayHolds::Game);
    EXPECT_EQ(first.start.carry.rng.state, newGameCarry(current.start.seed).rng.state);
    EXPECT_EQ(serializeReplay(first), now) << "read as the same replay";
    ReplayFigures a, b;
    EXPECT_TRUE(verifyReplay(first, a, why)) << why;
    EXPECT_TRUE(verifyReplay(current, b, why)) << why;
    EXPECT_EQ(a.hash, b.hash);
    // Cut inside the part the first format lacks, a file of today's is refused.
    Replay cut;
    EXPECT_FALSE(parseReplay(now.data(), old.size() - (now.size() - old.size()) / 2, cut, why) && cut.hasTrailer);
}

// Each figure of the carry past what a game can reach is refused, saying why.
TEST_F(BestRunsTest, ACarryNoGameReachesIsRefused) {
    std::string text, why;
    const std::string path = (folder / "golden.fwreplay").string();
    const std::vector<uint8_t> whole = replays::journalOf(replays::goldenRun("001", text), text, path);
    Replay replay;
    ASSERT_TRUE(parseReplay(whole.data(), whole.size(), replay, why)) << why;
    const size_t carryAt = serializeReplay(Replay{replay.start, {}, false, {}, 0}).size() - 35;
    struct Case {
        const char* what;
        size_t offset;
        int value;  // -1: the next byte's, so a direction comes twice; -2: the byte made even
    } cases[] = {
        {"a speed assist of 55 %", 0, 55},  {"a speed assist of 110 %", 0, 110}, {"neither a game nor a level", 1, 2},
        {"negative lives", 5, 0x80},        {"a negative score", 9, 0x80},       {"a hint neither on nor off", 10, 2},
        {"steps past six hours", 14, 0x7f}, {"a direction twice", 15, -1},       {"a direction that is none", 16, 9},
        {"an even increment", 27, -2},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = whole;
        uint8_t& byte = bytes[carryAt + c.offset];
        byte = c.value == -1   ? bytes[carryAt + c.offset + 1]
               : c.value == -2 ? byte & 0xFE
                               : static_cast<uint8_t>(c.value);
        Replay damaged;
        why.clear();
        EXPECT_FALSE(parseReplay(bytes.data(), bytes.size(), damaged, why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

}  // namespace
