// tests/gameplay/level_pack_test.cpp -- the level pack's image: written and
// read back the same, refused whole for any one byte changed and past every
// limit; and the checker's figures on two small boards, one won by the train
// left to itself and one that needs a turn taken.
#include <gtest/gtest.h>

#include "gameplay/level_checker.h"
#include "gameplay/level_pack_format.h"
#include "gameplay/play_hash.h"
#include "tests/gameplay/headless.h"

namespace {

// The rows go through headless::levelText, which pads them to a full grid, so the boards below may
// leave out trailing cells and rows.
LevelRecord levelOf(const std::vector<std::string>& rows) {
    LevelText level;
    std::string error;
    EXPECT_TRUE(parseLevelText(headless::levelText("title test", rows), level, error)) << error;
    return level.level;
}

// A loop with wagons on it: the train goes round and couples them all.
const std::vector<std::string> kLoop = {
    "", "", "", "..#########", "..#.......#", "..#.......W", "..#.......#", "..#.......#", "..###>##W##",
};
// The same loop with a side loop off its right side; the only wagon lies on
// the side loop, and straight on at both junctions never goes there.
const std::vector<std::string> kSideLoop = {
    "",
    "",
    "",
    "..###########",
    "..#.........#",
    "..#.........####",
    "..#.........#..W",
    "..#.........####",
    "..#.........#",
    "..###>#######",
};

// There is one proof per level, in the same order. The first is empty, as the plain loop needs no
// input; the second pairs rising step numbers with the arrows held from then on. These steps serve
// only to test the format and are not replayed. The title has a letter outside ASCII, so such text
// must survive the round trip too.
LevelPack smallPack() {
    LevelPack pack;
    pack.title = "Två banor";
    pack.author = "Ada";
    pack.levels = {levelOf(kLoop), levelOf(kSideLoop)};
    pack.proofs = {{}, {{12, HeldRight}, {90, 0}, {400, HeldUp}}};
    return pack;
}

TEST(LevelPack, ReadsBackAsItWasWritten) {
    const LevelPack pack = smallPack();
    const std::vector<uint8_t> image = serializePack(pack);
    ASSERT_FALSE(image.empty());
    LevelPack back;
    std::string why;
    ASSERT_TRUE(parsePack(image.data(), image.size(), back, why)) << why;
    EXPECT_EQ(back.title, pack.title);
    EXPECT_EQ(back.author, pack.author);
    ASSERT_EQ(back.levels.size(), 2u);
    EXPECT_EQ(std::memcmp(back.levels[1].grid, pack.levels[1].grid, kBoardCells), 0);
    EXPECT_EQ(back.levels[1].startColumn, pack.levels[1].startColumn);
    EXPECT_EQ(back.proofs, pack.proofs);
    // Writing the parsed pack again must give the same bytes, which also covers what is not
    // compared one by one above, such as the first level.
    EXPECT_EQ(serializePack(back), image);
}

// Beyond damaged bytes, this also tries each shorter length from zero up and one extra byte at the
// end.
TEST(LevelPack, AnyOneByteChangedIsRefusedWhole) {
    const std::vector<uint8_t> image = serializePack(smallPack());
    for (size_t at = 0; at < image.size(); ++at)
        for (uint8_t flip : {0x01, 0x80}) {
            // A fresh copy each time, so exactly one bit differs from the good image: the lowest
            // for 0x01, the highest for 0x80.
            std::vector<uint8_t> damaged = image;
            damaged[at] ^= flip;
            LevelPack pack;
            pack.title = "kept";
            std::string why;
            EXPECT_FALSE(parsePack(damaged.data(), damaged.size(), pack, why)) << "byte " << at;
            EXPECT_FALSE(why.empty());
            // A refused image must leave the caller's pack untouched, not half filled.
            EXPECT_EQ(pack.title, "kept") << "byte " << at;
        }
    for (size_t length = 0; length < image.size(); ++length) {
        LevelPack pack;
        std::string why;
        EXPECT_FALSE(parsePack(image.data(), length, pack, why)) << "cut to " << length;
    }
    std::vector<uint8_t> longer = image;
    longer.push_back(0);
    LevelPack pack;
    std::string why;
    EXPECT_FALSE(parsePack(longer.data(), longer.size(), pack, why));
}

// An empty image is how serializePack refuses. Each case starts from the small pack, which the
// round trip above shows can be written, so the one change made is what gets it refused.
TEST(LevelPack, NothingPastItsLimitsIsWritten) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas capture nothing.
        void (*spoil)(LevelPack&);
    };
    const Case cases[] = {
        {"a proof missing", [](LevelPack& p) { p.proofs.pop_back(); }},
        {"a title too long", [](LevelPack& p) { p.title.assign(kMaxPackText + 1, 'x'); }},
        {"an author too long", [](LevelPack& p) { p.author.assign(kMaxPackText + 1, 'x'); }},
        {"steps out of order",
         [](LevelPack& p) {
             // Two entries at the same step are refused, so step numbers must strictly rise.
             p.proofs[1] = {{50, HeldUp}, {50, 0}};
         }},
        {"two arrows at once",
         [](LevelPack& p) {
             // The held arrows are bits and can be combined, but a proof entry may name only one
             // of them, or 0 for none.
             p.proofs[1] = {{50, HeldUp | HeldLeft}};
         }},
        {"a step before the start",
         [](LevelPack& p) {
             p.proofs[1] = {{-1, HeldUp}};
         }},
        {"too many levels",
         [](LevelPack& p) {
             // Levels and proofs grow together; otherwise the pack would be refused for a missing
             // proof and the limit on levels would go untested.
             p.levels.resize(kMaxLevels + 1, p.levels[0]);
             p.proofs.resize(kMaxLevels + 1);
         }},
    };
    for (const Case& c : cases) {
        LevelPack pack = smallPack();
        c.spoil(pack);
        EXPECT_TRUE(serializePack(pack).empty()) << c.what;
    }
}

// An empty proof here means that nothing need be pressed, not that no run was found; completable
// tells those apart, and par is still measured.
TEST(LevelChecker, ALevelWonWithNoInputIsReportedSo) {
    const LevelCheck check = checkLevelRecord(levelOf(kLoop));
    ASSERT_TRUE(check.completable) << levelCheckLine(1, check);
    EXPECT_TRUE(check.completesWithoutInput);
    EXPECT_EQ(check.choices, 0);
    EXPECT_TRUE(check.proof.empty());
    EXPECT_GT(check.parSteps, 0);
    char expected[80];
    std::snprintf(expected, sizeof expected, "level 4: ok, par %.1f s, 0 choices, completes with no input",
                  parSeconds(check.parSteps));
    // The number in the line is simply the one passed in, so 4 is printed although the board
    // belongs to no set.
    EXPECT_EQ(levelCheckLine(4, check), expected);
}

TEST(LevelChecker, ALevelThatNeedsATurnIsWonByItsProof) {
    const LevelRecord level = levelOf(kSideLoop);
    const LevelCheck check = checkLevelRecord(level);
    ASSERT_TRUE(check.completable) << levelCheckLine(1, check);
    EXPECT_FALSE(check.completesWithoutInput);
    EXPECT_GE(check.choices, 1);
    ASSERT_FALSE(check.proof.empty());
    EXPECT_EQ(replayProof(level, check.proof), check.parSteps);
    // With no input the replay never wins, which is reported as -1 rather than as a step count.
    EXPECT_EQ(replayProof(level, {}), -1);
    EXPECT_EQ(levelCheckLine(2, check).find("completes with no input"), std::string::npos);
    // The same level and budget give the same run every time.
    const LevelCheck again = checkLevelRecord(level);
    EXPECT_EQ(again.proof, check.proof);
    EXPECT_EQ(again.parSteps, check.parSteps);
}

// The check has to leave the global playState unchanged. A game is begun and then given odd
// values, such as a nose distance of 1234.5, so a check that merely restarted the level would not
// pass. The hash is taken after those changes and compared again once the check of a different
// board is done.
TEST(LevelChecker, ACheckLeavesTheGameAsItFoundIt) {
    ASSERT_TRUE(headless::putLevel(0, headless::levelText("title t", kLoop)));
    headless::beginLevel(0);
    playState.train.noseDistance = 1234.5f;
    playState.lives = 7;
    playState.heldArrows = HeldLeft;
    const uint64_t before = hashPlayState(playState);
    checkLevelRecord(levelOf(kSideLoop));
    EXPECT_EQ(hashPlayState(playState), before);
    EXPECT_EQ(playState.lives, 7);
}

}  // namespace
