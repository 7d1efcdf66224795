// tests/gameplay/replay_file_test.cpp -- replay files: what the journal writes
// reads back and plays to its figures, a file cut at any byte loads up to its
// last whole record, a changed byte is refused or plays differently (never a
// crash), and the shipped levels' golden runs play as replays.
#include <gtest/gtest.h>

#include <unistd.h>

#include "tests/gameplay/replay_fixture.h"

namespace {

struct ReplayFileTest : ::testing::Test {
    std::string path = ::testing::TempDir() + "replay_file_test_" + std::to_string(getpid()) + kReplayExtension;
    void TearDown() override { std::remove(path.c_str()); }
    golden::Run goldenRun(const std::string& number, std::string& levelText) {
        return replays::goldenRun(number, levelText);
    }
};

TEST_F(ReplayFileTest, EveryGoldenRunPlaysAsAReplayToItsFigures) {
    const auto levels = headless::shippedLevelFiles();
    for (const auto& level : levels) {
        const std::string number = level.filename().string().substr(0, 3);
        std::string text;
        const golden::Run run = goldenRun(number, text);
        const std::vector<uint8_t> bytes = replays::journalOf(run, text, path);
        Replay replay;
        std::string why;
        ASSERT_TRUE(parseReplay(bytes.data(), bytes.size(), replay, why)) << number << ": " << why;
        ASSERT_TRUE(replay.hasTrailer);
        EXPECT_EQ(serializeReplay(replay), bytes) << number;
        ReplayFigures reached;
        EXPECT_TRUE(verifyReplay(replay, reached, why)) << number << ": " << why;
        // The golden figures are those before the bonus of the lives left.
        EXPECT_EQ(reached.score, run.end.score + run.end.lives * kLifeBonus) << number;
        EXPECT_EQ(reached.wagons, run.end.wagons) << number;
        EXPECT_EQ(reached.steps, run.end.steps) << number;
    }
}

// Cut after every byte: a cut in the header is refused, any later cut loads
// the steps of its whole records, never more, and plays them without fault.
TEST_F(ReplayFileTest, ACutFileLoadsUpToItsLastWholeRecord) {
    std::string text;
    const std::vector<uint8_t> whole = replays::journalOf(goldenRun("001", text), text, path);
    Replay full;
    std::string why;
    ASSERT_TRUE(parseReplay(whole.data(), whole.size(), full, why)) << why;
    const size_t header = serializeReplay(Replay{full.start, {}, false, {}, 0}).size();
    uint32_t previous = 0;
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        Replay replay;
        const bool loaded = parseReplay(whole.data(), cut, replay, why);
        if (cut < header) {
            EXPECT_FALSE(loaded) << cut;
            continue;
        }
        ASSERT_TRUE(loaded) << cut << ": " << why;
        EXPECT_FALSE(replay.hasTrailer) << cut;
        EXPECT_GE(replay.coveredSteps, previous) << cut;
        EXPECT_LE(replay.coveredSteps, full.coveredSteps) << cut;
        previous = replay.coveredSteps;
        // Exactly the whole records before the cut: written out again, they
        // are the file's first bytes.
        const std::vector<uint8_t> again = serializeReplay(replay);
        ASSERT_LE(again.size(), cut);
        EXPECT_TRUE(std::equal(again.begin(), again.end(), whole.begin())) << cut;
        EXPECT_LT(cut - again.size(), 48u) << cut;
    }
    // A cut file plays its steps and stops there, not checked against anything.
    Replay cut;
    ASSERT_TRUE(parseReplay(whole.data(), whole.size() - 40, cut, why));
    ReplayFigures reached;
    EXPECT_FALSE(verifyReplay(cut, reached, why));
    EXPECT_EQ(reached.steps, cut.coveredSteps);
}

// Every byte changed in turn (a few values each): the reader refuses it or the
// game it plays differs from the trailer, or the byte did not matter. Never a
// crash, never a read past the end (the sanitizer build runs this too).
TEST_F(ReplayFileTest, AChangedByteIsRefusedOrDiffers) {
    std::string text;
    const std::vector<uint8_t> whole = replays::journalOf(goldenRun("002", text), text, path);
    int refused = 0, differed = 0;
    for (size_t at = 0; at < whole.size(); ++at)
        for (const uint8_t flip : {0x01, 0x80, 0xFF}) {
            std::vector<uint8_t> bytes = whole;
            bytes[at] ^= flip;
            Replay replay;
            std::string why;
            if (!parseReplay(bytes.data(), bytes.size(), replay, why)) {
                EXPECT_FALSE(why.empty()) << at;
                ++refused;
                continue;
            }
            ReplayFigures reached;
            if (!verifyReplay(replay, reached, why)) ++differed;
        }
    EXPECT_GT(refused, 0);
    EXPECT_GT(differed, 0);
}

// What cannot be played as it was is refused with the reason.
TEST_F(ReplayFileTest, AReplayTheGameCannotReproduceIsRefusedSayingWhy) {
    std::string text;
    const std::vector<uint8_t> whole = replays::journalOf(goldenRun("003", text), text, path);
    Replay replay;
    std::string why;
    ASSERT_TRUE(parseReplay(whole.data(), whole.size(), replay, why));
    struct Case {
        const char* name;
        void (*change)(Replay&);
        const char* reason;
    };
    const Case cases[] = {
        {"other rules", [](Replay& r) { r.start.rulesVersion = kReplayRulesVersion + 1; }, "rules version"},
        {"a level changed", [](Replay& r) { r.start.levelBytes[40] ^= 1; }, "hash"},
        {"levels unreadable",
         [](Replay& r) {
             r.start.levelBytes.resize(10);
             r.start.levelSetHash = replayLevelSetHash(r.start.levelBytes.data(), 10);
         },
         "level set cannot be read"},
        {"first level past the set", [](Replay& r) { r.start.startLevel = 5; }, "first level"},
        {"difficulty", [](Replay& r) { r.start.difficulty = 3; }, "difficulty"},
    };
    for (const Case& c : cases) {
        Replay changed = replay;
        c.change(changed);
        const std::vector<uint8_t> bytes = serializeReplay(changed);
        Replay back;
        EXPECT_FALSE(parseReplay(bytes.data(), bytes.size(), back, why)) << c.name;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    }
    std::vector<uint8_t> bytes = whole;
    bytes.push_back(0);
    EXPECT_FALSE(parseReplay(bytes.data(), bytes.size(), replay, why));
    EXPECT_NE(why.find("after the trailer"), std::string::npos) << why;
    const uint8_t other[] = {'P', 'K', 3, 4, 0, 0};
    EXPECT_FALSE(parseReplay(other, sizeof other, replay, why));
    EXPECT_EQ(why, "not a replay file");
}

// Each won level's time is kept in the file as the run timer counted it, and
// playing the file back counts the same: on every golden run, the level's
// one record, read back, equals what the cursor's timer reached.
TEST_F(ReplayFileTest, AWonLevelsTimeIsKeptAndPlaysBackAlike) {
    for (const char* number : {"001", "007", "019"}) {
        std::string text, why;
        const golden::Run run = goldenRun(number, text);
        const std::vector<uint8_t> bytes = replays::journalOf(run, text, path);
        Replay replay;
        ASSERT_TRUE(parseReplay(bytes.data(), bytes.size(), replay, why)) << why;
        EXPECT_EQ(replay.start.formatVersion, kReplayFormatVersion);
        const std::vector<uint32_t> kept = recordedLevelSteps(replay);
        ASSERT_EQ(kept.size(), 1u) << number;
        EXPECT_GT(kept[0], 0u) << number;
        EXPECT_LT(kept[0], run.end.steps) << number << ": the card after the last wagon is no play";
        ReplayCursor cursor;
        ASSERT_TRUE(startReplay(replay, cursor, why)) << why;
        while (!cursor.ended) advanceReplay(replay, cursor);
        ASSERT_EQ(cursor.timer.levelsWon, 1) << number;
        EXPECT_EQ(cursor.timer.wonSteps[0], kept[0]) << number;
        EXPECT_EQ(cursor.timer.gameSteps, kept[0]) << number;
    }
}

// A file of the first format (a game recorded through the window before
// levels' times were kept) reads and plays as it did, and written again it
// is the same game in today's format; a level's time in such a file is a
// record it cannot hold.
TEST_F(ReplayFileTest, AFileOfTheFirstFormatReadsAsBefore) {
    const std::vector<uint8_t> old = replays::fileBytes(FERROWICK_SOURCE_DIR "/fuzz/regressions/replay/played_game");
    ASSERT_GT(old.size(), 32u);
    ASSERT_EQ(old[4] | old[5] << 8, 1);
    Replay replay;
    std::string why;
    ASSERT_TRUE(parseReplay(old.data(), old.size(), replay, why)) << why;
    EXPECT_EQ(replay.start.formatVersion, 1);
    ASSERT_TRUE(replay.hasTrailer);
    EXPECT_TRUE(recordedLevelSteps(replay).empty());
    ReplayFigures reached;
    EXPECT_TRUE(verifyReplay(replay, reached, why)) << why;
    const std::vector<uint8_t> again = serializeReplay(replay);
    Replay today;
    ASSERT_TRUE(parseReplay(again.data(), again.size(), today, why)) << why;
    EXPECT_EQ(today.start.formatVersion, kReplayFormatVersion);
    EXPECT_EQ(today.entries.size(), replay.entries.size());
    ReplayFigures same;
    EXPECT_TRUE(verifyReplay(today, same, why)) << why;
    EXPECT_EQ(same.hash, reached.hash);

    // The time of a level put before the trailer of the old file.
    constexpr size_t kTrailerBytes = 26;
    std::vector<uint8_t> timed(old.begin(), old.end() - kTrailerBytes);
    const uint32_t steps = replay.coveredSteps;
    const uint8_t record[] = {ReplayLevelTime,
                              static_cast<uint8_t>(steps),
                              static_cast<uint8_t>(steps >> 8),
                              static_cast<uint8_t>(steps >> 16),
                              static_cast<uint8_t>(steps >> 24),
                              1,
                              0,
                              0,
                              0};
    timed.insert(timed.end(), record, record + sizeof record);
    timed.insert(timed.end(), old.end() - kTrailerBytes, old.end());
    EXPECT_FALSE(parseReplay(timed.data(), timed.size(), today, why));
    EXPECT_NE(why.find("unknown kind"), std::string::npos) << why;
    for (const uint16_t format : {uint16_t{0}, uint16_t{kReplayFormatVersion + 1}}) {
        std::vector<uint8_t> other = old;
        other[4] = static_cast<uint8_t>(format);
        other[5] = static_cast<uint8_t>(format >> 8);
        EXPECT_FALSE(parseReplay(other.data(), other.size(), today, why)) << format;
        EXPECT_NE(why.find("replay format"), std::string::npos) << why;
    }
}

// A change of the speed assist is a record of today's format: it reads and
// writes back as it was, and one the game has no such speed for is refused.
// A file of the format before (the same layout without such records) reads
// and plays as it did, and cannot hold one.
TEST_F(ReplayFileTest, AChangeOfSpeedReadsInTodaysFormatOnly) {
    std::string text, why;
    const std::vector<uint8_t> whole = replays::journalOf(goldenRun("001", text), text, path);
    Replay replay;
    ASSERT_TRUE(parseReplay(whole.data(), whole.size(), replay, why)) << why;
    ReplayFigures reached;
    ASSERT_TRUE(verifyReplay(replay, reached, why)) << why;
    std::vector<uint8_t> before = whole;
    before[4] = kReplaySpeedFormatVersion - 1;
    Replay third;
    ASSERT_TRUE(parseReplay(before.data(), before.size(), third, why)) << why;
    EXPECT_EQ(third.start.formatVersion, kReplaySpeedFormatVersion - 1);
    EXPECT_EQ(serializeReplay(third), whole) << "written again, the same game in today's format";
    ReplayFigures same;
    EXPECT_TRUE(verifyReplay(third, same, why)) << why;
    EXPECT_EQ(same.hash, reached.hash);

    const struct {
        int32_t percent;
        bool reads;
    } cases[] = {{90, true}, {50, true}, {100, true}, {40, false}, {110, false}, {95, false}, {0, false}};
    for (const auto& c : cases) {
        Replay changed = replay;
        ReplayEntry speed{ReplaySpeed, replay.start.carry.steps, {}};
        speed.speedPercent = c.percent;
        changed.entries.insert(changed.entries.begin(), speed);
        const std::vector<uint8_t> bytes = serializeReplay(changed);
        Replay back;
        EXPECT_EQ(parseReplay(bytes.data(), bytes.size(), back, why), c.reads) << c.percent << ": " << why;
        if (c.reads) {
            ASSERT_EQ(back.entries.size(), changed.entries.size());
            EXPECT_EQ(back.entries[0].kind, ReplaySpeed);
            EXPECT_EQ(back.entries[0].speedPercent, c.percent);
            EXPECT_EQ(serializeReplay(back), bytes) << c.percent;
        } else {
            EXPECT_NE(why.find("speed assist"), std::string::npos) << c.percent << ": " << why;
        }
        std::vector<uint8_t> older = bytes;
        older[4] = kReplaySpeedFormatVersion - 1;
        EXPECT_FALSE(parseReplay(older.data(), older.size(), back, why)) << c.percent;
        EXPECT_NE(why.find("unknown kind"), std::string::npos) << c.percent << ": " << why;
    }
}

// Levels' times longer than the game played so far are a damaged file.
TEST_F(ReplayFileTest, LevelsTimesLongerThanTheGameAreRefused) {
    std::string text, why;
    const std::vector<uint8_t> whole = replays::journalOf(goldenRun("001", text), text, path);
    Replay replay;
    ASSERT_TRUE(parseReplay(whole.data(), whole.size(), replay, why)) << why;
    for (ReplayEntry& entry : replay.entries)
        if (entry.kind == ReplayLevelTime) entry.levelSteps = entry.step + 1;
    const std::vector<uint8_t> bytes = serializeReplay(replay);
    EXPECT_FALSE(parseReplay(bytes.data(), bytes.size(), replay, why));
    EXPECT_NE(why.find("longer than the game"), std::string::npos) << why;
}

// The journal never writes over a file already there.
TEST_F(ReplayFileTest, TheJournalNeverOverwritesAFile) {
    std::ofstream(path) << "kept";
    ReplayJournal journal;
    EXPECT_FALSE(openReplayJournal(journal, path, ReplayStart{}));
    EXPECT_EQ(headless::readText(path), "kept");
}

}  // namespace
