// tests/graphics/blit_test.cpp -- frames placed by their hot spot, areas and
// rectangles restored from a background, and the points of a drawn line.
#include "graphics/blit.h"

#include <utility>

#include "graphics_fixture.h"

using namespace testgfx;

namespace {

// Three colours tell the outcomes apart: red was drawn from the marker, blue is untouched screen,
// grey came from the play canvas. The marker's hot spot (10, 20) lies outside its 4 by 3 pixels,
// so drawing at the raw position would miss every pixel the tests probe.
class BlitTest : public ::testing::Test {
protected:
    void SetUp() override {
        openScreen();
        freshBank(kGrey);
        fill(screen, kBlue);
        buildSprite(marker, {solidFrame(4, 3, 10, 20, kRed)});
    }
    SDL_Surface* canvas() { return spriteBank[SpritePlayCanvas].surfaces[0]; }
    Sprite marker;
};

// Collects the points in the order they are visited. The callback captures nothing, so the vector
// travels through the context pointer and is cast back inside.
std::vector<std::pair<int, int>> linePoints(int x1, int y1, int x2, int y2) {
    std::vector<std::pair<int, int>> points;
    forEachLinePoint(
        x1, y1, x2, y2,
        [](int x, int y, void* c) {
            static_cast<std::vector<std::pair<int, int>>*>(c)->push_back({x, y});
        },
        &points);
    return points;
}

// Scans the whole screen, so a stray pixel anywhere shows up in the count.
int whitePixels() {
    int count = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) count += screenAt(x, y) == kWhite;
    return count;
}

}  // namespace

TEST_F(BlitTest, FrameLandsWithItsHotSpotOnThePosition) {
    drawFrame(marker, 100, 100, 0);
    EXPECT_EQ(screenAt(90, 80), kRed);  // top-left = (100 - 10, 100 - 20)
    EXPECT_EQ(screenAt(93, 82), kRed);  // bottom-right of the 4 by 3 frame
    EXPECT_EQ(screenAt(89, 80), kBlue);
    EXPECT_EQ(screenAt(90, 79), kBlue);
    EXPECT_EQ(screenAt(94, 82), kBlue);
    EXPECT_EQ(screenAt(93, 83), kBlue);
}

TEST_F(BlitTest, DrawingIntoATargetLeavesTheScreenAlone) {
    drawFrame(marker, 100, 100, 0, canvas());
    EXPECT_EQ(pixelAt(canvas(), 90, 80), kRed);
    EXPECT_EQ(screenAt(90, 80), kBlue);
}

TEST_F(BlitTest, FramesOffTheScreenAreClippedOrSkipped) {
    drawFrame(marker, 10, 20, 0);       // top-left exactly at (0, 0)
    // The top-left falls at (-2, 1), leaving screen columns 0 and 1 of rows 1 to 3. Pixel (1, 3)
    // can only come from this draw, as the one before ends at row 2.
    drawFrame(marker, 8, 21, 0);        // two columns off the left
    drawFrame(marker, 5000, -5000, 0);  // wholly off
    // The marker has a single frame, so 1 and -1 are both out of range. Either would have coloured
    // (90, 80) if it had been drawn.
    drawFrame(marker, 100, 100, 1);     // a frame the sprite does not have
    drawFrame(marker, 100, 100, -1);
    EXPECT_EQ(screenAt(0, 0), kRed);
    EXPECT_EQ(screenAt(1, 3), kRed);
    EXPECT_EQ(screenAt(90, 80), kBlue);
}

TEST_F(BlitTest, EmptySpriteDrawsAndRestoresNothing) {
    Sprite empty;
    drawFrame(empty, 100, 100, 0);
    // With no frames there is no area to work out, so the call returns 0 and the screen keeps its
    // blue instead of turning canvas grey.
    EXPECT_EQ(restoreFrameArea(empty, 100, 100, 0, canvas()), 0);
    restoreRect(empty, 0, 0, 50, 50, canvas());
    EXPECT_EQ(screenAt(0, 0), kBlue);
    EXPECT_EQ(screenAt(50, 50), kBlue);
}

TEST_F(BlitTest, RestoreFrameAreaUndoesExactlyTheFrame) {
    // A third colour around the marker shows where the restore stops: grey inside the frame's 4 by
    // 3 pixels, green just beyond them.
    fill(screen, kGreen, 80, 70, 30, 30);
    drawFrame(marker, 100, 100, 0);
    EXPECT_EQ(restoreFrameArea(marker, 100, 100, 0, canvas()), 0);
    EXPECT_EQ(screenAt(90, 80), kGrey);
    EXPECT_EQ(screenAt(93, 82), kGrey);
    EXPECT_EQ(screenAt(89, 80), kGreen);
    EXPECT_EQ(screenAt(94, 83), kGreen);
}

// Corners in any order restore the same rectangle, both edges included.
TEST_F(BlitTest, RestoreRectTakesCornersInAnyOrder) {
    const int corners[][4] = {{50, 40, 10, 60}, {10, 60, 50, 40}, {10, 40, 50, 60}, {50, 60, 10, 40}};
    for (const auto& c : corners) {
        SCOPED_TRACE(c[0]);
        // Repainted for each order, or grey left by the previous one would let a failed restore
        // pass.
        fill(screen, kBlue);
        restoreRect(marker, c[0], c[1], c[2], c[3], canvas());
        EXPECT_EQ(screenAt(10, 40), kGrey);
        EXPECT_EQ(screenAt(50, 60), kGrey);  // 41 by 21 pixels
        EXPECT_EQ(screenAt(9, 40), kBlue);
        EXPECT_EQ(screenAt(51, 60), kBlue);
        EXPECT_EQ(screenAt(10, 39), kBlue);
        EXPECT_EQ(screenAt(50, 61), kBlue);
    }
}

TEST_F(BlitTest, CanvasAtItsCentreCoversTheScreen) {
    Sprite& play = spriteBank[SpritePlayCanvas];
    // Half of 1024 by 768, so drawing at (512, 384) puts the canvas's top-left at (0, 0) and its
    // last pixel at (1023, 767).
    EXPECT_EQ(play.frames[0].hotX, 512);
    EXPECT_EQ(play.frames[0].hotY, 384);
    drawFirstFrame(512, 384, SpritePlayCanvas);
    EXPECT_EQ(screenAt(0, 0), kGrey);
    EXPECT_EQ(screenAt(1023, 767), kGrey);
    EXPECT_EQ(screenAt(0, 767), kGrey);
    drawFirstFrame(512, 384, 9999);  // a number past the bank draws nothing
}

TEST(LinePoints, CountsAreTheLengthRoundedUpPlusOne) {
    struct Case {
        int x1, y1, x2, y2;
        size_t points;
    };
    const Case cases[] = {
        {7, 9, 7, 9, 1},                           // a point to itself
        {0, 0, 10, 0, 11},       {0, 0, 3, 4, 6},  // length exactly 5
        {0, 0, 1, 1, 3},                           // 1.414 rounds up to 2
        {100, 200, 60, 180, 46},                   // 44.7 rounds up to 45
    };
    for (const Case& c : cases) {
        const auto points = linePoints(c.x1, c.y1, c.x2, c.y2);
        ASSERT_EQ(points.size(), c.points) << c.x2 << "," << c.y2;
        // Only the first point is checked for every case. The end point is checked below on a line
        // of whole length, where ten steps of one pixel land exactly on it.
        EXPECT_EQ(points.front(), std::make_pair(c.x1, c.y1));
    }
    EXPECT_EQ(linePoints(0, 0, 10, 0).back(), std::make_pair(10, 0));
    // Points run from the first end to the second, so index 3 of the reversed line is 10 - 3 = 7.
    EXPECT_EQ(linePoints(10, 0, 0, 0)[3], std::make_pair(7, 0));
}

TEST_F(BlitTest, LineIsWrittenWhiteIntoTheScreen) {
    drawLine(0, 0, 10, 0);
    EXPECT_EQ(whitePixels(), 11);
    for (int x = 0; x <= 10; ++x) EXPECT_EQ(screenAt(x, 0), kWhite) << x;
    // Wipes the first line so the next count starts from zero; a line from a point to itself still
    // writes one pixel.
    fill(screen, kBlue);
    drawLine(300, 300, 300, 300);
    EXPECT_EQ(whitePixels(), 1);
    EXPECT_EQ(screenAt(300, 300), kWhite);
}

// Points past the edges are dropped, never written outside the pixels.
TEST_F(BlitTest, LineOffTheScreenIsClipped) {
    // Of the 41 points from -20 to 20, the 21 from 0 to 20 are on the screen. The second line runs
    // off the bottom after two distinct pixels, and the third never reaches the screen, which
    // gives the total below.
    drawLine(-20, 5, 20, 5);
    drawLine(1020, 766, 1040, 790);
    drawLine(-5000, -5000, -4000, -4990);
    EXPECT_EQ(screenAt(0, 5), kWhite);
    EXPECT_EQ(screenAt(20, 5), kWhite);
    EXPECT_EQ(screenAt(1020, 766), kWhite);
    EXPECT_EQ(whitePixels(), 21 + 2);
}
