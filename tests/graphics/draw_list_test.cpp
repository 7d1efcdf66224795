// tests/graphics/draw_list_test.cpp -- the two page records: a picture is
// erased when its page is drawn again, lines by their bounding box, the
// panel's icons and score, and a full list that never overflows.
#include "graphics/draw_list.h"

#include "graphics/text.h"
#include "graphics_fixture.h"

using namespace testgfx;

namespace {

constexpr int kMover = 3;  // a bank slot the fixture fills with a small picture

class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        openScreen();
        freshBank(kGrey);
        buildSprite(spriteBank[kMover], {solidFrame(8, 8, 4, 4, kRed)});
        buildSprite(spriteBank[SpriteLifeIcon], {solidFrame(20, 20, 10, 10, kGreen)});
        SpriteRecordData digits;
        for (int d = 0; d < 10; ++d) digits.push_back(solidFrame(10, 16, 5, 8, 0x100000 * (d + 1)));
        buildSprite(spriteBank[SpriteDigits], digits);
        buildGlyphMap();
        for (DrawList& list : drawLists) resetPage(list, SpritePlayCanvas);
    }
};

}  // namespace

TEST_F(DrawListTest, ResetShowsTheBackgroundAndForgetsThePanel) {
    fill(screen, kBlue);
    drawLists[0].count = 7;
    drawLists[0].panelIcons = 4;
    drawLists[0].panelScore = 120;
    resetPage(drawLists[0], SpritePlayCanvas);
    EXPECT_EQ(screenAt(0, 0), kGrey);
    EXPECT_EQ(screenAt(1023, 767), kGrey);
    EXPECT_EQ(drawLists[0].count, 0);
    EXPECT_EQ(drawLists[0].panelIcons, 0);
    EXPECT_EQ(drawLists[0].panelScore, -1);
}

// Two pages take turns on one surface: a picture drawn for page 0 stays up
// while page 1 is drawn and goes when page 0 is drawn again.
TEST_F(DrawListTest, PictureIsErasedTwoFramesLaterNotOne) {
    pushFrame(drawLists[0], kMover, 0, 200, 200);
    EXPECT_EQ(drawLists[0].count, 1);
    EXPECT_EQ(screenAt(200, 200), kRed);
    eraseList(drawLists[1], SpritePlayCanvas);  // frame f + 1
    EXPECT_EQ(screenAt(200, 200), kRed);
    eraseList(drawLists[0], SpritePlayCanvas);  // frame f + 2
    EXPECT_EQ(screenAt(200, 200), kGrey);
    EXPECT_EQ(screenAt(196, 196), kGrey);
    EXPECT_EQ(drawLists[0].count, 0);
}

TEST_F(DrawListTest, EraseRestoresOnlyWhatWasDrawn) {
    fill(screen, kBlue);
    pushFirstFrame(drawLists[0], kMover, 300, 300);
    eraseList(drawLists[0], SpritePlayCanvas);
    EXPECT_EQ(screenAt(296, 296), kGrey);
    EXPECT_EQ(screenAt(303, 303), kGrey);
    EXPECT_EQ(screenAt(295, 296), kBlue);
    EXPECT_EQ(screenAt(304, 303), kBlue);
    eraseList(drawLists[0], SpritePlayCanvas);  // empty: nothing happens
    EXPECT_EQ(drawLists[0].count, 0);
}

TEST_F(DrawListTest, LineIsErasedByItsBoundingBox) {
    fill(screen, kBlue);
    pushLine(drawLists[0], 100, 200, 60, 180);
    const DrawEntry& e = drawLists[0].entries[0];
    EXPECT_EQ(e.sprite, SpriteLineMarker);
    EXPECT_EQ(screenAt(100, 200), kWhite);
    eraseList(drawLists[0], SpritePlayCanvas);
    EXPECT_EQ(screenAt(60, 180), kGrey);
    EXPECT_EQ(screenAt(100, 200), kGrey);  // 41 by 21 from (60, 180)
    EXPECT_EQ(screenAt(100, 180), kGrey);
    EXPECT_EQ(screenAt(59, 180), kBlue);
    EXPECT_EQ(screenAt(101, 200), kBlue);
    EXPECT_EQ(screenAt(60, 201), kBlue);
}

TEST_F(DrawListTest, PushesPastTheCapacityDrawButAreNotRecorded) {
    for (int i = 0; i < kDrawListCapacity; ++i) pushFrame(drawLists[0], kMover, 0, 10, 10);
    pushFrame(drawLists[0], kMover, 0, 500, 500);
    pushLine(drawLists[0], 600, 600, 610, 600);
    EXPECT_EQ(drawLists[0].count, kDrawListCapacity);
    EXPECT_EQ(screenAt(500, 500), kRed);
    EXPECT_EQ(screenAt(605, 600), kWhite);
    eraseList(drawLists[0], SpritePlayCanvas);
    EXPECT_EQ(screenAt(10, 10), kGrey);
    EXPECT_EQ(screenAt(500, 500), kRed);  // not recorded, so not erased
}

TEST_F(DrawListTest, PanelDrawsIconsAndScore) {
    updatePanel(drawLists[0], 3, 0);
    EXPECT_EQ(screenAt(932, 384), kGreen);
    EXPECT_EQ(screenAt(976, 384), kGreen);
    EXPECT_EQ(screenAt(932, 430), kGreen);
    EXPECT_EQ(screenAt(976, 430), kGrey);
    EXPECT_EQ(screenAt(950, 215), 0x100000u);  // digit 0 centred on (950, 215)
    EXPECT_EQ(drawLists[0].panelIcons, 3);
    EXPECT_EQ(drawLists[0].panelScore, 0);

    updatePanel(drawLists[0], 2, 0);  // losing a life takes icon 2 away
    EXPECT_EQ(screenAt(932, 430), kGrey);
    EXPECT_EQ(screenAt(976, 384), kGreen);
    EXPECT_EQ(drawLists[0].panelIcons, 2);
}

TEST_F(DrawListTest, AFourthLifeAndMoreAreCountedBesideTheThreeHearts) {
    updatePanel(drawLists[0], 4, 0);
    EXPECT_EQ(drawLists[0].panelIcons, 3);
    EXPECT_EQ(drawLists[0].panelExtraLives, 1);
    EXPECT_EQ(screenAt(932, 430), kGreen);     // the third heart stays
    EXPECT_EQ(screenAt(976, 430), 0x200000u);  // "+1": digit 1 where a fourth heart would be
    EXPECT_EQ(screenAt(932, 476), kGrey);      // no row of hearts below
    updatePanel(drawLists[0], 14, 0);
    EXPECT_EQ(drawLists[0].panelExtraLives, 11);
    EXPECT_EQ(screenAt(970, 430), 0x200000u);  // "+11", 21 pixels wide about x = 976
    EXPECT_EQ(screenAt(981, 430), 0x200000u);
    updatePanel(drawLists[0], 3, 0);  // back to three: the count goes
    EXPECT_EQ(drawLists[0].panelExtraLives, 0);
    EXPECT_EQ(screenAt(970, 430), kGrey);
    EXPECT_EQ(screenAt(981, 430), kGrey);
    EXPECT_EQ(screenAt(932, 430), kGreen);
    updatePanel(drawLists[0], 250, 0);
    EXPECT_EQ(drawLists[0].panelExtraLives, 99);  // two digits at most
}

TEST_F(DrawListTest, PanelShowsNoIconWhenTheLastLifeIsLost) {
    updatePanel(drawLists[0], 3, 5);
    updatePanel(drawLists[0], -1, 5);
    EXPECT_EQ(drawLists[0].panelIcons, 0);
    EXPECT_EQ(screenAt(932, 384), kGrey);
}

TEST_F(DrawListTest, ScoreIsRedrawnOnlyWhenItChanges) {
    updatePanel(drawLists[0], 0, 7);
    EXPECT_EQ(screenAt(950, 215), 0x800000u);  // digit 7
    fill(screen, kBlue, 940, 200, 20, 30);
    updatePanel(drawLists[0], 0, 7);
    EXPECT_EQ(screenAt(950, 215), kBlue);
    updatePanel(drawLists[0], 0, 12);          // the old number goes, the new comes
    EXPECT_EQ(screenAt(944, 215), 0x200000u);  // 1 then 2, 21 pixels wide
    EXPECT_EQ(screenAt(955, 215), 0x300000u);
    EXPECT_EQ(screenAt(958, 215), 0x300000u);
    EXPECT_EQ(screenAt(949, 215), kGrey);  // the gap between them: erased from the play canvas
    EXPECT_EQ(screenAt(949, 205), kBlue);  // above the old digit's box: left alone
}
