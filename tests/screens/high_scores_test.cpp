// tests/screens/high_scores_test.cpp -- where a new score enters the table,
// the name entry's limits, and the two modes of the screen.
#include <cstring>
#include <string>

#include "base/persistent_state.h"
#include "base/screen_surface.h"
#include "graphics/sprite_bank.h"
#include "graphics/sprite_ids.h"
#include "screen_fixture.h"
#include "screens/high_score_table.h"
#include "screens/screens.h"

namespace {

constexpr int kViewMode = 0;
constexpr int kEntryMode = 1;

void fillTable(HighScoreEntry (&table)[kHighScoreCount], std::initializer_list<int> scores) {
    int i = 0;
    for (HighScoreEntry& entry : table) {
        entry.score = 0;
        std::memset(entry.name, 0, sizeof entry.name);
    }
    for (int score : scores) {
        table[i].score = score;
        std::snprintf(table[i].name, sizeof table[i].name, "row%d", i);
        ++i;
    }
}

TEST(HighScoreInsertion, GoesBelowEqualScoresAndPushesTheLastRowOut) {
    struct Case {
        std::initializer_list<int> rows;
        int score;
        int row;
    } cases[] = {
        {{500, 300, 300, 100}, 300, 3},
        {{500, 300, 300, 100, 90, 80, 70, 60}, 300, 3},
        {{500, 300, 300, 100}, 600, 0},
        {{500, 300, 300, 100}, 1, 4},  // the rows behind hold 0
        {{}, 0, kNoHighScoreRow},      // 0 never beats a row of 0
        {{500, 400, 300, 200, 100, 90, 80, 70}, 70, kNoHighScoreRow},
        {{500, 400, 300, 200, 100, 90, 80, 70}, 71, 7},
        {{-5}, -1, 0},  // signed comparison
    };
    for (const Case& c : cases) {
        HighScoreEntry table[kHighScoreCount];
        fillTable(table, c.rows);
        HighScoreEntry before[kHighScoreCount];
        std::memcpy(before, table, sizeof table);
        const int row = insertHighScore(table, c.score);
        ASSERT_EQ(row, c.row) << c.score;
        if (row == kNoHighScoreRow) {
            EXPECT_EQ(std::memcmp(before, table, sizeof table), 0);
            continue;
        }
        for (int i = 0; i < row; ++i) EXPECT_STREQ(table[i].name, before[i].name);
        EXPECT_EQ(table[row].score, c.score);
        EXPECT_STREQ(table[row].name, "");
        for (int i = row + 1; i < kHighScoreCount; ++i) {
            EXPECT_EQ(table[i].score, before[i - 1].score);
            EXPECT_STREQ(table[i].name, before[i - 1].name);
        }
    }
}

class NameEntry : public ScreenTest {};

TEST_F(NameEntry, StopsAt79CharactersOr459PixelsAndRefusesCharactersWithoutAGlyph) {
    // Fixture glyphs: '.' is 1 pixel wide, the others 10, with 2 between.
    struct Case {
        char typed;
        int acceptedLength;
    } cases[] = {
        {'.', kMaxNameLength},  // narrow: the character limit comes first
        {'w', 38},              // 38 * 12 - 2 = 454; a 39th would make 466
        {' ', 15},              // spaces measure 30 each
        {'#', 0},
        {'=', 0},
    };
    for (const Case& c : cases) {
        char name[kHighScoreNameSize] = {};
        int length = 0;
        for (int i = 0; i < 100; ++i) appendNameCharacter(name, length, c.typed);
        EXPECT_EQ(length, c.acceptedLength) << c.typed;
        EXPECT_EQ(std::strlen(name), static_cast<size_t>(c.acceptedLength)) << c.typed;
    }
}

TEST_F(NameEntry, TheScreenTypesIntoTheInsertedRow) {
    fillTable(persistentState.highScores, {500, 300, 300, 100});
    persistentState.score = 300;
    typeText("Ann#");
    key(SDLK_BACKSPACE);
    typeText("a b");
    key(SDLK_RETURN);
    typeText("late");  // after Return: never typed
    EXPECT_EQ(runHighScoreScreen(menu, kEntryMode), ScreenState::MainMenu);
    EXPECT_STREQ(persistentState.highScores[3].name, "Ana b");
    EXPECT_EQ(persistentState.highScores[3].score, 300);
    EXPECT_STREQ(persistentState.highScores[4].name, "row3");
}

TEST_F(NameEntry, BackspaceOnAnEmptyNameAndClosingKeepTheRow) {
    fillTable(persistentState.highScores, {500});
    persistentState.score = 20;
    key(SDLK_BACKSPACE);
    typeText("Bo");
    quit();
    EXPECT_EQ(runHighScoreScreen(menu, kEntryMode), ScreenState::Quit);
    EXPECT_EQ(persistentState.highScores[1].score, 20);
    EXPECT_STREQ(persistentState.highScores[1].name, "Bo");
}

// The colour at (x, y) as 0xRRGGBB, whatever the surface's format: the
// screen and the canvas need not share one, and a 3-byte pixel is read
// whole without touching its neighbour.
Uint32 pixelAt(SDL_Surface* surface, int x, int y) {
    Uint32 value = 0;
    std::memcpy(&value,
                static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel,
                surface->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return (Uint32{r} << 16) | (Uint32{g} << 8) | b;
}

TEST_F(NameEntry, BackspaceWipesTheWholeWidthALongNameTookUp) {
    // 35 fixture glyphs reach x = 252 + 35 * 12 - 2 = 670, past x = 600;
    // five Backspaces, pressed once both pages show the long name, bring
    // its end back to 610.
    fillTable(persistentState.highScores, {});
    persistentState.score = 10;
    for (int i = 0; i < 35; ++i) key(SDLK_w, 'w');
    for (int i = 0; i < 5; ++i) keyLater(SDLK_BACKSPACE, 100);
    escapeLater(300);
    ASSERT_EQ(runHighScoreScreen(menu, kEntryMode), ScreenState::MainMenu);
    ASSERT_EQ(std::strlen(persistentState.highScores[0].name), 30u);
    SDL_LockSurface(screen);
    SDL_Surface* canvas = spriteBank[SpriteMenuCanvas].surfaces[0];
    // Row 0: a line through the glyphs that hang above its y, clear of the
    // selector arrow that now stands beside the shorter name.
    const int glyphY = 204 - 56;
    int stale = 0;
    for (int x = 612; x < 670; ++x)
        if (pixelAt(screen, x, glyphY) != pixelAt(canvas, x, glyphY)) ++stale;
    SDL_UnlockSurface(screen);
    EXPECT_EQ(stale, 0) << "glyphs of the removed characters are still on the screen";
}

// A name of 79 wide letters, as an edited preferences file may hold, is
// cut where its row ends: nothing of it is drawn over the score's column.
TEST_F(NameEntry, ANameFromTheFileIsCutWhereItsRowEnds) {
    char fitted[kHighScoreNameSize];
    fitName("wwwww", 58, fitted);  // five glyphs are 58 wide: all fit
    EXPECT_STREQ(fitted, "wwwww");
    fitName("wwwww", 57, fitted);
    EXPECT_STREQ(fitted, "wwww");
    fitName("wwwww", 0, fitted);
    EXPECT_STREQ(fitted, "");

    fillTable(persistentState.highScores, {9999999});
    std::memset(persistentState.highScores[0].name, 'w', kMaxNameLength);
    persistentState.highScores[0].name[kMaxNameLength] = '\0';
    // The fixture's page does not cover the canvas: each run starts on black.
    SDL_Surface* canvas = spriteBank[SpriteMenuCanvas].surfaces[0];
    SDL_FillRect(canvas, nullptr, 0);
    key(SDLK_a, 'a');
    ASSERT_EQ(runHighScoreScreen(menu, kViewMode), ScreenState::MainMenu);
    EXPECT_EQ(std::strlen(persistentState.highScores[0].name), 79u) << "the stored name is the player's";
    // Row 0 again without its name: every pixel right of the name's room
    // must be the same with and without it.
    SDL_Surface* withName = SDL_ConvertSurface(canvas, canvas->format, SDL_SWSURFACE);
    persistentState.highScores[0].name[0] = '\0';
    SDL_FillRect(canvas, nullptr, 0);
    key(SDLK_a, 'a');
    ASSERT_EQ(runHighScoreScreen(menu, kViewMode), ScreenState::MainMenu);
    const int glyphY = 204 - 56;
    int different = 0, drawn = 0;
    SDL_LockSurface(canvas);
    for (int x = 252; x < 1024; ++x) {
        if (pixelAt(withName, x, glyphY) == pixelAt(canvas, x, glyphY)) continue;
        ++drawn;
        if (x >= 252 + kMaxNameWidth) ++different;
    }
    SDL_UnlockSurface(canvas);
    SDL_FreeSurface(withName);
    EXPECT_GT(drawn, 0) << "the name shows at all";
    EXPECT_EQ(different, 0) << "the name runs past its room";
}

TEST_F(NameEntry, AScoreThatBeatsNoRowShowsNothing) {
    fillTable(persistentState.highScores, {});
    persistentState.score = 0;
    key(SDLK_a, 'a');
    EXPECT_EQ(runHighScoreScreen(menu, kEntryMode), ScreenState::MainMenu);
    SDL_Event e;
    EXPECT_EQ(SDL_PollEvent(&e), 1);  // the key is still queued: no loop ran
}

TEST_F(ScreenTest, HighScoreViewEndsOnAnyKeyButF12AndOnAClickAnywhere) {
    fillTable(persistentState.highScores, {500, 300});
    for (SDLKey sym : {SDLK_a, SDLK_ESCAPE, SDLK_SPACE, SDLK_LEFT}) {
        key(SDLK_F12);
        key(sym);
        EXPECT_EQ(runHighScoreScreen(menu, kViewMode), ScreenState::MainMenu) << sym;
    }
    button(1000, 20);
    EXPECT_EQ(runHighScoreScreen(menu, kViewMode), ScreenState::MainMenu);
    EXPECT_EQ(persistentState.highScores[0].score, 500);
}

// A pad's key as the host makes it: the control that made it in the scan
// code.
void padKey(SDLKey sym, HostPadControl control) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = control;
    e.key.keysym.unicode = sym == SDLK_RETURN ? '\r' : sym == SDLK_ESCAPE ? 0x1b : 0;
    SDL_PushEvent(&e);
}
void padUp() { padKey(SDLK_UP, HostPadDirection); }
void padDown() { padKey(SDLK_DOWN, HostPadDirection); }
void padAccept() { padKey(SDLK_RETURN, HostPadAccept); }
void padBack() { padKey(SDLK_ESCAPE, HostPadBack); }

TEST(PadNameEntry, StepsAcceptsDeletesAndEnds) {
    char name[kHighScoreNameSize] = {};
    int length = 0;
    PadNameEntry pad;
    const struct {
        SDLKey sym;
        HostPadControl control;
        bool done;
        const char* name;
        int letter;  // shown at the cursor afterwards, -1 for none
    } steps[] = {
        {SDLK_RIGHT, HostPadDirection, false, "", -1},  // nothing to accept yet
        {SDLK_LEFT, HostPadDirection, false, "", -1},
        {SDLK_UP, HostPadDirection, false, "", 0},     // A appears
        {SDLK_UP, HostPadDirection, false, "", 1},     // B
        {SDLK_RETURN, HostPadAccept, false, "B", -1},  // the first button puts it in
        {SDLK_DOWN, HostPadDirection, false, "B", 1},  // the next starts from B
        {SDLK_DOWN, HostPadDirection, false, "B", 0},
        {SDLK_DOWN, HostPadDirection, false, "B", kPadLetterCount - 1},  // wraps to the space
        {SDLK_UP, HostPadDirection, false, "B", 0},
        {SDLK_RIGHT, HostPadDirection, false, "BA", -1},  // so does right
        {SDLK_UP, HostPadDirection, false, "BA", 0},
        {SDLK_ESCAPE, HostPadBack, false, "BA", -1},  // the second button takes the letter back
        {SDLK_ESCAPE, HostPadBack, false, "B", -1},   // then the name's last character
        {SDLK_ESCAPE, HostPadBack, false, "", -1},
        {SDLK_ESCAPE, HostPadBack, false, "", -1},  // on an empty name: nothing
        {SDLK_UP, HostPadDirection, false, "", 0},
        {SDLK_ESCAPE, HostPadStart, true, "", 0},  // Start ends the entry
        {SDLK_RETURN, HostPadAccept, false, "A", -1},
        {SDLK_RETURN, HostPadAccept, true, "A", -1},  // no letter shown: done
    };
    for (const auto& s : steps) {
        EXPECT_EQ(padNameKey(pad, name, length, s.sym, s.control), s.done) << s.name;
        EXPECT_STREQ(name, s.name);
        EXPECT_EQ(length, static_cast<int>(std::strlen(name)));
        EXPECT_EQ(pad.letter, s.letter) << s.name;
    }
    // Every letter the pad offers has a glyph in the game's font, or is the
    // space, so each can go into a name.
    for (int i = 0; i < kPadLetterCount; ++i)
        EXPECT_TRUE(kPadLetters[i] == ' ' || (kPadLetters[i] >= '!' && kPadLetters[i] <= 'Z')) << i;
}

TEST_F(NameEntry, APadTypesANameAndTheKeyboardStillWorks) {
    fillTable(persistentState.highScores, {500, 300, 300, 100});
    persistentState.score = 300;
    padUp();
    padUp();
    padUp();  // C
    padAccept();
    padUp();  // C again
    padDown();
    padDown();  // A
    padAccept();
    padUp();    // A shown
    padBack();  // taken back
    padUp();
    padUp();  // B
    padKey(SDLK_RIGHT, HostPadDirection);
    typeText("x");  // the keyboard types beside the pad
    padAccept();    // nothing shown: done
    typeText("late");
    EXPECT_EQ(runHighScoreScreen(menu, kEntryMode), ScreenState::MainMenu);
    EXPECT_STREQ(persistentState.highScores[3].name, "CABx");
    SDL_Event left;
    while (SDL_PollEvent(&left)) {}

    // A keyboard's Escape and Return still end the entry at once, and a
    // click does too, whatever byte of the pointer's x lands in the scan code.
    for (int x : {2, 258, 515}) {
        fillTable(persistentState.highScores, {500});
        persistentState.score = 20;
        padUp();
        button(x, 300);
        typeText("late");
        EXPECT_EQ(runHighScoreScreen(menu, kEntryMode), ScreenState::MainMenu) << x;
        EXPECT_STREQ(persistentState.highScores[1].name, "") << x;
        while (SDL_PollEvent(&left)) {}
    }
}

}  // namespace

namespace {

// The left selector arrow's tip stands just before the name, clear of the
// rank's digits at x 182.
TEST_F(NameEntry, TheSelectorClearsTheRankDigit) {
    fillTable(persistentState.highScores, {});
    persistentState.score = 10;
    escapeLater();
    runHighScoreScreen(menu, kEntryMode);
    const std::vector<DrawEntry> left = lastFrame(SpriteSelectorLeft);
    ASSERT_FALSE(left.empty());
    EXPECT_GE(left[0].x - 26, 182 + 2 * kFixtureGlyphWidth) << "the arrow's tail stops short of the rank";
    EXPECT_LE(left[0].x, 252);
}

}  // namespace
