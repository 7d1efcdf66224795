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

// The journal never writes over a file already there.
TEST_F(ReplayFileTest, TheJournalNeverOverwritesAFile) {
    std::ofstream(path) << "kept";
    ReplayJournal journal;
    EXPECT_FALSE(openReplayJournal(journal, path, ReplayStart{}));
    EXPECT_EQ(headless::readText(path), "kept");
}

}  // namespace
