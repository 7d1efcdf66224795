// tools/sound/tests/score_test.cpp -- the text score: note names, where
// phrases land in a pattern, and the slips it refuses.
#include <gtest/gtest.h>

#include "tools/sound/score.h"

namespace {

// Notes count semitones from c0 as 1, so a natural c in octave n is 12n + 1 and b7, at 96, is the
// highest accepted. A 0 means the word was refused, as for b#7, which would come to 97, while cb4
// steps down across the octave to 48, the same as b3.
TEST(NoteName, ReadsLettersSharpsFlatsAndOctaves) {
    const struct {
        const char* word;
        int note;
    } cases[] = {
        {"c4", kNoteMiddleC}, {"a4", kNoteA440}, {"c0", 1}, {"b7", 96}, {"c#4", 50}, {"db4", 50}, {"bb3", 47},
        {"b3", 48},           {"cb4", 48},       {"h4", 0}, {"c", 0},   {"c44", 0},  {"C4", 0},   {"c8", 0},
        {"b#7", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(parseNoteName(c.word), c.note) << c.word;
}

// Both score tests build on this head: its 16 rows set the length a channel must fill, lead and
// kit become instruments 1 and 2, and channels a and b become columns 0 and 1.
const char kHead[] =
    "format xm\nrows 16\n"
    "instrument lead voice=pluck base=c5\n"
    "instrument kit voice=kick base=c4\n"
    "drum k kit c4\n"
    "channel a lead\nchannel b lead\n";

// Phrases follow one another, keep their lengths, transpose, repeat, and a
// drum word plays its own instrument and note whatever the transposition.
TEST(Score, PlacesPhrasesRowByRow) {
    // Each channel fills 16 rows: up takes 2 + 2 + 4 rows and is played twice, beat takes 4 + 4
    // and is repeated by *2.
    const std::string text = std::string(kHead) +
                             "phrase up c5:2 e5 g5:4v40 # a comment\n"
                             "phrase beat k:4 x:4\n"
                             "pattern P a: up+2 up\n"
                             "  b: beat+5*2\n"
                             "order P P\n";
    Song song;
    std::string error;
    ASSERT_TRUE(parseScore(text, song, error)) << error;
    ASSERT_EQ(song.patterns.size(), 1u);
    // Playing P twice stores it once and lists its index twice.
    EXPECT_EQ(song.order, (std::vector<int>{0, 0}));
    const Pattern& p = song.patterns[0];
    // Cells lie row by row, and the 2 is the channel count from kHead.
    auto cell = [&](int row, int ch) { return p.cells[static_cast<size_t>(row) * 2 + ch]; };
    const struct {
        // Volume is stored one higher than written, so v40 gives 41 and 0 means none was given. In
        // the first phrase c5 is 61, and +2 makes it 63.
        int row, channel, note, instrument, volume;
    } expected[] = {
        {0, 0, 63, 1, 0},   {2, 0, 67, 1, 0}, {4, 0, 70, 1, 41},      {8, 0, 61, 1, 0}, {10, 0, 65, 1, 0},
        {12, 0, 68, 1, 41}, {0, 1, 49, 2, 0}, {4, 1, kNoteOff, 0, 0}, {8, 1, 49, 2, 0}, {12, 1, kNoteOff, 0, 0},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(cell(e.row, e.channel).note, e.note) << "row " << e.row << " ch " << e.channel;
        EXPECT_EQ(cell(e.row, e.channel).instrument, e.instrument) << "row " << e.row;
        EXPECT_EQ(cell(e.row, e.channel).volume, e.volume) << "row " << e.row;
    }
    // Rows 1 and 6 fall inside held notes, which leave their later rows empty.
    EXPECT_EQ(cell(1, 0).note, kNoteNone);
    EXPECT_EQ(cell(6, 0).note, kNoteNone);
}

TEST(Score, RefusesSlipsWithTheLine) {
    const struct {
        const char* body;
        // A fragment of the message is enough to match. Bodies with no order line must fail on
        // their own slip before the missing order is reported.
        const char* says;
    } cases[] = {
        {"phrase p c5:8\npattern P a: p\norder P\n", "fills 8 of 16"},
        {"phrase p c5:8\npattern P a: p*3\norder P\n", "runs past"},
        {"phrase p c5:16\npattern P a: q\norder P\n", "unknown phrase"},
        {"phrase p c5:16\npattern P z: p\norder P\n", "unknown channel"},
        {"phrase p c5:16\npattern P a: p+60\norder P\n", "out of range"},
        {"phrase p c5:16v65\n", "bad volume"},
        {"phrase p c5:0\n", "bad length"},
        {"phrase p q5:16\n", "not a note"},
        {"phrase p c5@nobody:16\n", "unknown instrument"},
        {"phrase p c5:16\npattern P a: p\norder Q\n", "unknown pattern"},
        {"phrase p c5:16\npattern P a: p\n", "no order"},
        {"instrument x voice=pluck base=c5 envelope=0:64,0:10\n", "bad envelope"},
        {"instrument lead voice=pluck base=c5\n", "defined twice"},
        {"tempo 20\n", "bad tempo"},
    };
    for (const auto& c : cases) {
        Song song;
        std::string error;
        EXPECT_FALSE(parseScore(std::string(kHead) + c.body, song, error)) << c.body;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.body << " gave: " << error;
    }
}

}  // namespace
