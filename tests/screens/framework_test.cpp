// tests/screens/framework_test.cpp -- pointer scaling, hover and click on
// hotspots, the pointer's clamped drawing, the common loop's exits.
#include <QImage>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "base/screen_surface.h"
#include "graphics/sprite_ids.h"
#include "screen_fixture.h"
#include "screens/screens.h"

namespace {

// Builds the event by hand and hands it straight to translateEvent, past SDL's queue. The zeroed
// start leaves the button state and the relative movement at 0.
SDL_Event motionEvent(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Uint16>(x);
    e.motion.y = static_cast<Uint16>(y);
    return e;
}

// The button is a parameter because SDL 1.2 reports wheel steps as button presses too, and the
// hotspot tests send one.
SDL_Event buttonEvent(int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.state = SDL_PRESSED;
    e.button.button = which;
    e.button.x = static_cast<Uint16>(x);
    e.button.y = static_cast<Uint16>(y);
    return e;
}

// The window position is in display pixels; gameX and gameY are what it must become on the game's
// 1024 by 768 picture.
struct ScalingCase {
    int displayWidth, displayHeight, windowX, windowY, gameX, gameY;
};

class PointerScaling : public ScreenTest, public ::testing::WithParamInterface<ScalingCase> {};

TEST_P(PointerScaling, MapsWindowPixelsToGamePixels) {
    const ScalingCase c = GetParam();
    persistentState.displayWidth = c.displayWidth;
    persistentState.displayHeight = c.displayHeight;
    // With no hotspot list in place, the press below is judged by its position alone.
    setHotspots(nullptr);
    SDL_Event move = motionEvent(c.windowX, c.windowY);
    translateEvent(move, menu);
    EXPECT_EQ(inputState.x, c.gameX);
    EXPECT_EQ(inputState.y, c.gameY);
    // A press scales the same way.
    SDL_Event press = buttonEvent(c.windowX, c.windowY);
    // Cleared to a value no case expects, so the press must write the position itself and cannot
    // pass on what the motion left behind.
    inputState.x = inputState.y = -1;
    translateEvent(press, menu);
    EXPECT_EQ(inputState.x, c.gameX);
    EXPECT_EQ(inputState.y, c.gameY);
}

// Results are cut down, not rounded: at 800 by 600, y 299 gives 299 * 768 / 600 = 382.72 and must
// be 382. At 1440 by 1080 the last pixel, 1439, gives 1023.29 and so stays on the picture at 1023.
INSTANTIATE_TEST_SUITE_P(
    Displays, PointerScaling,
    ::testing::Values(ScalingCase{2048, 1536, 1024, 768, 512, 384}, ScalingCase{1024, 768, 1020, 2, 1020, 2},
                      ScalingCase{1440, 1080, 1439, 1079, 1023, 767}, ScalingCase{800, 600, 401, 299, 513, 382},
                      // never settled: the game's own size, no division by zero
                      ScalingCase{0, 0, 300, 200, 300, 200}, ScalingCase{-1, -1, 300, 200, 300, 200},
                      ScalingCase{1024, 0, 300, 200, 300, 200}));

// Record 0 and record 1 overlap on (50..100, 50..100); record 1 is inactive;
// record 3, behind the end marker, covers everything and must never be read.
class Hotspots : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        hotspotTable[0] = Hotspot{0, 0, 100, 100, 0, 1};
        hotspotTable[1] = Hotspot{50, 50, 150, 150, 1, 0};
        // Only x1 carries the end marker; a scan has to test it before it looks at the record's
        // other fields.
        hotspotTable[2].x1 = kHotspotEnd;
        // Code 7 is expected nowhere, so reading past the marker shows up at (500, 500) as a
        // selection of 7 or as a press turned into Return.
        hotspotTable[3] = Hotspot{0, 0, 1023, 767, 7, 1};
        setHotspots(hotspotTable);
        // No record has code 5, so a selection that was left alone can be told from one that was
        // written.
        menu.selected = 5;
    }
};

// The cases share one menu and depend on their order. (101, 20) is one pixel right of record 0 and
// above record 1, and (500, 500) is in neither, so both keep the 1 chosen before them.
TEST_F(Hotspots, HoverSelectsTheLastMatchingRecordActiveOrNot) {
    struct Case {
        int x, y, selected;
    } cases[] = {{75, 75, 1}, {20, 20, 0}, {120, 140, 1}, {100, 100, 1}, {101, 20, 1}, {500, 500, 1}};
    for (const Case& c : cases) {
        SDL_Event e = motionEvent(c.x, c.y);
        translateEvent(e, menu);
        EXPECT_EQ(menu.selected, c.selected) << c.x << "," << c.y;
        EXPECT_EQ(e.type, SDL_MOUSEMOTION);
    }
}

// Hover and press search differently: at (75, 75) hover picks record 1, the last match, while a
// press succeeds because record 0 is active there, even though the inactive record 1 covers the
// same point.
TEST_F(Hotspots, PressOnAnActiveRecordBecomesReturnWithoutChangingTheSelection) {
    struct Case {
        int x, y;
        Uint8 button;
        bool becomesReturn;
    } cases[] = {
        {20, 20, SDL_BUTTON_LEFT, true},       // active record 0 only
        {75, 75, SDL_BUTTON_RIGHT, true},      // overlap: record 0 is active
        {120, 120, SDL_BUTTON_LEFT, false},    // inactive record 1 only
        {500, 500, SDL_BUTTON_LEFT, false},    // nothing but the stale record
        {20, 20, SDL_BUTTON_WHEELDOWN, true},  // the wheel clicks too
    };
    for (const Case& c : cases) {
        SDL_Event e = buttonEvent(c.x, c.y, c.button);
        translateEvent(e, menu);
        EXPECT_EQ(menu.selected, 5) << c.x << "," << c.y;
        EXPECT_EQ(inputState.x, c.x);
        EXPECT_EQ(inputState.y, c.y);
        // The event is rewritten in place, so code that handles the Return key takes a click
        // without a branch of its own. A press that misses keeps its type, but has still moved the
        // pointer.
        if (c.becomesReturn) {
            EXPECT_EQ(e.type, SDL_KEYDOWN);
            EXPECT_EQ(e.key.state, SDL_PRESSED);
            EXPECT_EQ(e.key.keysym.sym, SDLK_RETURN);
        } else {
            EXPECT_EQ(e.type, SDL_MOUSEBUTTONDOWN);
        }
    }
}

// SetUp filled the table and (20, 20) lies in active record 0, so only the missing list explains
// why nothing is selected or clicked.
TEST_F(Hotspots, NoListMeansNoSelectionButThePointerStillMoves) {
    setHotspots(nullptr);
    SDL_Event move = motionEvent(20, 20);
    translateEvent(move, menu);
    SDL_Event press = buttonEvent(20, 20);
    translateEvent(press, menu);
    EXPECT_EQ(menu.selected, 5);
    EXPECT_EQ(press.type, SDL_MOUSEBUTTONDOWN);
    EXPECT_EQ(inputState.x, 20);
}

TEST_F(ScreenTest, HotspotFromSpriteCentresFrameZeroAndKeepsTheEndMarkersSlot) {
    // Sprite 61 is 100 by 40 in the fixture bank.
    setHotspotFromSprite(3, SpriteTextBack, 512, 300);
    // Centred on (512, 300), half of 100 by 40 goes to each side: x 512 - 50 to 512 + 50, y 300 -
    // 20 to 300 + 20. The record's index also becomes its code.
    EXPECT_EQ(hotspotTable[3].x1, 462);
    EXPECT_EQ(hotspotTable[3].y1, 280);
    EXPECT_EQ(hotspotTable[3].x2, 562);
    EXPECT_EQ(hotspotTable[3].y2, 320);
    EXPECT_EQ(hotspotTable[3].code, 3);
    EXPECT_EQ(hotspotTable[3].active, 1);
    // A marked value shows that the call for slot kMaxPageItems writes nothing: that slot is kept
    // for the end marker, which endHotspots may put there.
    hotspotTable[kMaxPageItems].x1 = 1234;
    setHotspotFromSprite(kMaxPageItems, SpriteTextBack, 512, 300);
    EXPECT_EQ(hotspotTable[kMaxPageItems].x1, 1234);
    EXPECT_TRUE(endHotspots(kMaxPageItems));
    EXPECT_EQ(hotspotTable[kMaxPageItems].x1, kHotspotEnd);
    EXPECT_FALSE(endHotspots(kHotspotCapacity));
}

// The drawn position is held to x 5..985 and y 10..732, so (-30, 900) is drawn at (5, 732). The
// clamp touches the draw list entry only, never inputState.
TEST_F(ScreenTest, CursorIsDrawnClampedWhileThePositionKeepsItsValue) {
    struct Case {
        int x, y, drawnX, drawnY;
    } cases[] = {{1020, 2, 985, 10}, {4, 9, 5, 10},        {5, 10, 5, 10},
                 {-30, 900, 5, 732}, {985, 732, 985, 732}, {400, 300, 400, 300}};
    for (const Case& c : cases) {
        inputState.x = c.x;
        inputState.y = c.y;
        // Emptied for each case, so that entry 0 is this case's pointer.
        drawLists[0].count = 0;
        drawCursor(0);
        ASSERT_EQ(drawLists[0].count, 1);
        EXPECT_EQ(drawLists[0].entries[0].sprite, SpritePointer);
        EXPECT_EQ(drawLists[0].entries[0].x, c.drawnX) << c.x;
        EXPECT_EQ(drawLists[0].entries[0].y, c.drawnY) << c.y;
        EXPECT_EQ(inputState.x, c.x);
        EXPECT_EQ(inputState.y, c.y);
    }
    drawLists[0].count = 0;
}

TEST_F(ScreenTest, TypeableCharactersAreTheFontsGlyphsAndTheSpace) {
    for (int ch : {'a', 'Z', '7', ' ', '.', '?', '&', ';'}) EXPECT_TRUE(isTypeable(ch)) << char(ch);
    // The int casts give the list a single element type, which a braced list in a range-for needs;
    // failures print the number, as some of these codes have no visible form.
    for (int ch : {int('#'), int('='), int('@'), int('\t'), 0, 0x7F}) EXPECT_FALSE(isTypeable(ch)) << ch;
}

// The event is queued before the screen runs, since the call returns only once an event ends its
// loop. User codes come back as plain casts, 0 and 42 included.
TEST_F(ScreenTest, EveryMenuReturnsQuitAndUserCodesUnchanged) {
    quit();
    EXPECT_EQ(runDifficultyScreen(menu), ScreenState::Quit);
    for (int code : {6, 7, 9, 0, 42}) {
        userEvent(code);
        EXPECT_EQ(runMainMenu(menu), static_cast<ScreenState>(code));
    }
}

TEST_F(ScreenTest, F12WritesTheScreenshotAndTheScreenCarriesOn) {
    // A folder of this run's own: runs side by side must not count or wipe
    // each other's pictures.
    std::string made = (std::filesystem::temp_directory_path() / "screens-shot-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in this string, so the path may be taken from it
    // only afterwards.
    ASSERT_NE(mkdtemp(made.data()), nullptr);
    const std::filesystem::path dir = made;
    const std::filesystem::path before = std::filesystem::current_path();
    // With the working folder moved here as well, a picture written to it by mistake is found by
    // the last loop below.
    std::filesystem::current_path(dir);
    const char* home = std::getenv("HOME");
    // Copied before setenv, which may invalidate the pointer getenv returned.
    const std::string oldHome = home ? home : "";
    setenv("HOME", dir.c_str(), 1);
    key(SDLK_F12);
    key(SDLK_DOWN);
    key(SDLK_F12);
    quit();
    EXPECT_EQ(runMainMenu(menu), ScreenState::Quit);
    EXPECT_EQ(menu.selected, 1);  // keys after the first F12 were still handled
    // Two presses, two pictures of the whole screen in the pictures folder,
    // nothing in the working folder.
    std::vector<std::filesystem::path> shots;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "Pictures" / "Ferrowick"))
        shots.push_back(entry.path());
    // Two files also prove that the second picture, taken moments later, did not overwrite the
    // first.
    ASSERT_EQ(shots.size(), 2u);
    for (const auto& shot : shots) {
        // A file that fails to decode gives a null image of size 0 by 0, so the size check covers
        // that too.
        const QImage picture(QString::fromStdString(shot.string()), "PNG");
        EXPECT_EQ(picture.size(), QSize(kScreenWidth, kScreenHeight)) << shot;
    }
    // This iterator does not descend, so the pictures in their subfolder are not counted.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path();
    setenv("HOME", oldHome.c_str(), 1);
    // Step out of the folder before it is removed, or the process would be left in a working
    // folder that no longer exists.
    std::filesystem::current_path(before);
    std::filesystem::remove_all(dir);
}

TEST_F(ScreenTest, FramesDrawOnlyWhenTheQueueIsEmptyAndAlternatePages) {
    // Queued events are all consumed before any frame: nothing was drawn.
    drawLists[0].count = drawLists[1].count = 0;
    keys({SDLK_DOWN, SDLK_DOWN});
    quit();
    EXPECT_EQ(runMainMenu(menu), ScreenState::Quit);
    EXPECT_EQ(drawLists[0].count + drawLists[1].count, 0);
    // With frames drawn, each page holds its own selector pair and pointer.
    escapeLater();
    EXPECT_EQ(runMainMenu(menu), ScreenState::Quit);
    for (const DrawList& list : drawLists) {
        // Exactly three entries in both lists means that both pages were drawn and neither relies
        // on the other for its selector or pointer.
        ASSERT_EQ(list.count, 3);
        EXPECT_EQ(list.entries[0].sprite, SpriteSelectorLeft);
        EXPECT_EQ(list.entries[1].sprite, SpriteSelectorRight);
        EXPECT_EQ(list.entries[2].sprite, SpritePointer);
    }
}

}  // namespace
