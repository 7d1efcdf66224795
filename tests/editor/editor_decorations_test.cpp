// tests/editor/editor_decorations_test.cpp -- decorations placed, dragged and
// picked up with the mouse land where play will draw them, in the units a
// level file stores.
#include <gtest/gtest.h>

#include <SDL.h>

#include "editor/editor_tools.h"
#include "gameplay/level_set.h"
#include "graphics/sprite_bank.h"

namespace {

class EditorDecorations : public ::testing::Test {
protected:
    void SetUp() override {
        levelSet.count = 1;
        clearLevel(0);
        levelEditor = LevelEditor{};
        if (spriteBank.sprites.size() < 66) spriteBank.sprites.resize(66);
        spriteBank[SpriteDecorations].frameCount = 16;
        handleEditorKey(SDLK_p);  // the decoration tool, kind 1
    }
    void TearDown() override { spriteBank[SpriteDecorations].frameCount = 0; }

    // One press held over the given pointer positions, then released.
    static void press(std::initializer_list<std::pair<int, int>> points) {
        EditorStroke s;
        s.buttonDown = true;
        for (auto [x, y] : points) {
            s.pointerColumn = x / kCellSize;
            applyEditorTool(editedLevel(), s, x, y);
        }
        releaseEditorButton(editedLevel(), s);
    }
    // Where the play screen draws a stored decoration, counted from its
    // board's corner: the point of the editor's board it must match.
    static std::pair<int, int> playBoardPoint(const Decoration& d) {
        return {decorationPlayPixel(d.x) - kPlayBoardOrigin, decorationPlayPixel(d.y) - kPlayBoardOrigin};
    }
};

struct PlaceCase {
    int x, y;            // the pointer on the editor's board
    int unitsX, unitsY;  // what the level stores
};

TEST_F(EditorDecorations, APlacedDecorationIsDrawnInPlayUnderThePointer) {
    const PlaceCase cases[] = {
        {0, 0, 0, 0},         {24, 24, 20, 20},      // the centre of cell (0, 0): 20 units
        {408, 360, 340, 300},                        // the centre of cell (8, 7)
        {400, 300, 334, 250}, {815, 719, 679, 599},  // the board's far corner, between two units
        {1, 7, 1, 6},         {5, 11, 4, 9},         // pixels no unit lands on take the nearer lower unit
        {601, 599, 501, 499},
    };
    for (const PlaceCase& c : cases) {
        clearLevel(0);
        press({{c.x, c.y}});
        ASSERT_EQ(editedLevel().decorationCount, 1);
        const Decoration& d = editedLevel().decorations[0];
        EXPECT_EQ(d.x, c.unitsX) << "pointer " << c.x << ", " << c.y;
        EXPECT_EQ(d.y, c.unitsY) << "pointer " << c.x << ", " << c.y;
        const auto [px, py] = playBoardPoint(d);
        // Units are 1.2 pixels apart: play lands on the pointer, or one pixel
        // short of it where no unit lands on the pointer's pixel.
        EXPECT_LE(c.x - px, 1) << c.x;
        EXPECT_GE(c.x - px, 0) << c.x;
        EXPECT_LE(c.y - py, 1) << c.y;
        EXPECT_GE(c.y - py, 0) << c.y;
    }
}

TEST_F(EditorDecorations, EveryStoredPositionSurvivesPickingUpAndPuttingBack) {
    // The shipped levels hold units 0..680 across and 0..600 down; a
    // decoration picked up at its drawn point and let go there is unmoved.
    for (int units = 0; units <= 1000; ++units)
        ASSERT_EQ(decorationUnitsAt(decorationBoardPixel(units)), units) << units;
    const Decoration stored[] = {{3, 37, 41}, {4, 333, 251}, {5, 679, 599}, {6, 5, 599}};
    for (const Decoration& d : stored) {
        clearLevel(0);
        editedLevel().decorationCount = 1;
        editedLevel().decorations[0] = d;
        const auto [x, y] = std::pair{decorationBoardPixel(d.x), decorationBoardPixel(d.y)};
        press({{x, y}, {x, y}, {x, y}});
        ASSERT_EQ(editedLevel().decorationCount, 1);
        EXPECT_EQ(editedLevel().decorations[0].x, d.x);
        EXPECT_EQ(editedLevel().decorations[0].y, d.y);
        EXPECT_EQ(editedLevel().decorations[0].kind, d.kind);
        EXPECT_EQ(levelEditor.decorationKind, d.kind);
    }
}

TEST_F(EditorDecorations, PickUpDistanceIsMeasuredToTheDrawnPosition) {
    struct Case {
        int pointerX, pointerY;
        bool picked;
    };
    // Stored at (500, 500) units, drawn at (600, 600) on the board: the old
    // measure to the raw units would pick up at (500, 500) and miss (660, 660).
    const Case cases[] = {
        {600, 600, true},  {696, 600, true},  {600, 504, true},  {667, 667, true},
        {697, 600, false}, {500, 500, false}, {600, 697, false},
    };
    for (const Case& c : cases) {
        clearLevel(0);
        editedLevel().decorationCount = 1;
        editedLevel().decorations[0] = {7, 500, 500};
        press({{c.pointerX, c.pointerY}, {c.pointerX, c.pointerY}});
        EXPECT_EQ(editedLevel().decorationCount, c.picked ? 1 : 2) << c.pointerX << ", " << c.pointerY;
        const Decoration& last = editedLevel().decorations[editedLevel().decorationCount - 1];
        EXPECT_EQ(last.x, decorationUnitsAt(c.pointerX));
        EXPECT_EQ(last.y, decorationUnitsAt(c.pointerY));
    }
}

TEST_F(EditorDecorations, ADraggedDecorationFollowsThePointerInPlayUnits) {
    editedLevel().decorationCount = 1;
    editedLevel().decorations[0] = {2, 100, 100};  // drawn at (120, 120)
    press({{120, 120}, {300, 200}, {500, 400}});
    const Decoration& d = editedLevel().decorations[0];
    EXPECT_EQ(playBoardPoint(d), std::make_pair(500, 400));
    EXPECT_EQ(d.x, 417);
    EXPECT_EQ(d.y, 334);
}

TEST(DecorationPlacement, PlayStillDrawsStoredUnitsAsBefore) {
    // 24 + 1.2 x, truncated: the shipped levels look exactly as they did.
    const std::pair<int, int> cases[] = {{0, 24},  {1, 25},    {5, 30},    {20, 48},
                                         {40, 72}, {333, 423}, {680, 840}, {65535, 78666}};
    for (auto [units, pixel] : cases) EXPECT_EQ(decorationPlayPixel(units), pixel) << units;
    EXPECT_EQ(decorationUnitsAt(-50), 0);
    EXPECT_EQ(decorationUnitsAt(1 << 30), kMaxStoredNumber);
}

}  // namespace
