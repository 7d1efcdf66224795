// tests/screens/high_scores_test.cpp -- where a new score enters the table,
// the name entry's limits, the two modes of the screen, and a recorded row
// chosen to be watched.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/persistent_state.h"
#include "base/replay_links.h"
#include "base/screen_surface.h"
#include "base/settings.h"
#include "graphics/sprite_bank.h"
#include "graphics/sprite_ids.h"
#include "screen_fixture.h"
#include "screens/high_score_table.h"
#include "screens/name_letters.h"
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

// The limit is as many of the widest character as 459 pixels take: with the
// fixture's glyphs (10 pixels and 2 between, the space 30) that is 15
// spaces, and every character stops there alike, the narrow dot included.
TEST_F(NameEntry, EveryCharacterIsTakenAlikeUpToTheFieldsLimit) {
    EXPECT_EQ(nameCharacterLimit(), 15);
    struct Case {
        int typed;
        int acceptedLength;
    } cases[] = {{'.', 15}, {'w', 15}, {'Q', 15}, {'R', 15}, {' ', 15}, {'#', 0}, {'=', 0}};
    for (const Case& c : cases) {
        char name[kHighScoreNameSize] = {};
        int length = 0;
        for (int i = 0; i < 100; ++i) appendNameCharacter(name, length, c.typed);
        EXPECT_EQ(length, c.acceptedLength) << c.typed;
        EXPECT_EQ(std::strlen(name), static_cast<size_t>(c.acceptedLength)) << c.typed;
    }
    // With one place left, Q and R alike are taken; a letter that stands
    // for two is not split.
    for (const int last : {int{'Q'}, int{'R'}, 0x00E9 /* é */}) {
        char name[kHighScoreNameSize] = {};
        int length = 0;
        for (int i = 0; i < 14; ++i) appendNameCharacter(name, length, 'A');
        EXPECT_FALSE(appendNameCharacter(name, length, 0x00DF /* ß */)) << last;
        EXPECT_TRUE(appendNameCharacter(name, length, last)) << last;
        EXPECT_EQ(length, 15);
    }
}

// Letters with accents give the letter without them, as the table says,
// each its own case; letters no table has are refused.
TEST(NameLetters, TypedLettersGiveThePlainLettersOfTheTable) {
    const struct {
        int unicode;
        const char* letters;
    } cases[] = {
        {'Z', "Z"},    {0x00E9, "e"}, {0x00C9, "E"}, {0x00DF, "ss"}, {0x1E9E, "SS"}, {0x00FC, "u"},    {0x00F6, "o"},
        {0x00E4, "a"}, {0x00C5, "A"}, {0x00F1, "n"}, {0x00E7, "c"},  {0x00F8, "o"},  {0x00C6, "AE"},   {0x0153, "oe"},
        {0x0142, "l"}, {0x015F, "s"}, {0x011F, "g"}, {0x0131, "i"},  {0x0130, "I"},  {0x010D, "c"},    {0x0159, "r"},
        {0x0151, "o"}, {0x0171, "u"}, {0x0219, "s"}, {0x0416, "ZH"}, {0x0436, "zh"}, {0x0449, "shch"}, {0x0401, "E"},
        {0x03A9, "O"}, {0x03AC, "a"}, {0x03C2, "s"},
    };
    for (const auto& c : cases) {
        const char* letters = nameLettersOf(c.unicode);
        ASSERT_NE(letters, nullptr) << std::hex << c.unicode;
        EXPECT_STREQ(letters, c.letters) << std::hex << c.unicode;
    }
    for (const int refused : {0x00D7 /* × */, 0x4E2D /* 中 */, 0x20AC /* € */, 0})
        EXPECT_EQ(nameLettersOf(refused), nullptr) << std::hex << refused;
}

TEST_F(NameEntry, TheScreenStoresZoeWithItsAccentAsItsLetter) {
    fillTable(persistentState.highScores, {500});
    persistentState.score = 600;
    key(SDLK_z, 'Z');
    key(SDLK_o, 'o');
    key(SDLK_WORLD_73, 0x00E9);  // é, as a French keyboard types it
    key(SDLK_RETURN);
    EXPECT_EQ(runHighScoreScreen(menu, kEntryMode), ScreenState::HighScores);
    EXPECT_STREQ(persistentState.highScores[0].name, "Zoe");
}

TEST_F(NameEntry, TheScreenTypesIntoTheInsertedRow) {
    fillTable(persistentState.highScores, {500, 300, 300, 100});
    persistentState.score = 300;
    typeText("Ann#");
    key(SDLK_BACKSPACE);
    typeText("a b");
    key(SDLK_RETURN);
    typeText("late");  // after Return: never typed
    EXPECT_EQ(runHighScoreScreen(menu, kEntryMode), ScreenState::HighScores);
    EXPECT_STREQ(persistentState.highScores[3].name, "Ana b");
    EXPECT_EQ(persistentState.highScores[3].score, 300);
    EXPECT_STREQ(persistentState.highScores[4].name, "row3");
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

TEST_F(NameEntry, TheTableFollowsWithTheNewRowLitOnce) {
    fillTable(persistentState.highScores, {500, 300, 300, 100});
    persistentState.score = 300;
    typeText("Cy");
    key(SDLK_RETURN);
    ASSERT_EQ(runHighScoreScreen(menu, kEntryMode), ScreenState::HighScores);
    // The driver runs the table next: its new row is lit by the arrows
    // beside it, and any key leads on to the main menu.
    keyLater(SDLK_a, 100);
    EXPECT_EQ(runHighScoreScreen(menu, kViewMode), ScreenState::MainMenu);
    const std::vector<DrawEntry> left = lastFrame(SpriteSelectorLeft);
    const std::vector<DrawEntry> right = lastFrame(SpriteSelectorRight);
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    const int row3Glyphs = 204 + 51 * 3 - 41;  // the middle of row 3's glyph band
    EXPECT_EQ(left[0].y, row3Glyphs);
    EXPECT_EQ(right[0].y, row3Glyphs);
    EXPECT_LT(left[0].x, 182);  // outside the rank and the score
    EXPECT_GT(right[0].x, 852);
    // The lit slot is on the page under the row, not under its neighbours
    // (the fixture's pictures are boxes of one colour).
    SDL_Surface* canvas = spriteBank[SpriteMenuCanvas].surfaces[0];
    SDL_LockSurface(canvas);
    const Uint32 lit = pixelAt(canvas, 518, row3Glyphs), above = pixelAt(canvas, 518, row3Glyphs - 51),
                 below = pixelAt(canvas, 518, row3Glyphs + 51);
    SDL_UnlockSurface(canvas);
    EXPECT_EQ(lit, 0xC08040u);
    EXPECT_NE(above, 0xC08040u);
    EXPECT_NE(below, 0xC08040u);

    // Shown again later, from the menu, the table lights nothing.
    keyLater(SDLK_a, 100);
    EXPECT_EQ(runHighScoreScreen(menu, kViewMode), ScreenState::MainMenu);
    EXPECT_TRUE(lastFrame(SpriteSelectorLeft).empty());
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

TEST_F(NameEntry, BackspaceWipesTheWholeWidthALongNameTookUp) {
    // 15 fixture glyphs, the field's limit, reach x = 252 + 15 * 12 - 2 =
    // 430; five Backspaces, pressed once both pages show the long name,
    // bring its end back to 370, and five dots show the places freed.
    fillTable(persistentState.highScores, {});
    persistentState.score = 10;
    for (int i = 0; i < 15; ++i) key(SDLK_w, 'w');
    for (int i = 0; i < 5; ++i) keyLater(SDLK_BACKSPACE, 100);
    escapeLater(300);
    ASSERT_EQ(runHighScoreScreen(menu, kEntryMode), ScreenState::HighScores);
    ASSERT_EQ(std::strlen(persistentState.highScores[0].name), 10u);
    SDL_LockSurface(screen);
    SDL_Surface* canvas = spriteBank[SpriteMenuCanvas].surfaces[0];
    // Row 0: a line through the glyphs that hang above its y, clear of the
    // selector arrow that now stands past the dots.
    const int glyphY = 204 - 56;
    int stale = 0;
    for (int x = 372; x < 430; ++x)
        if (pixelAt(screen, x, glyphY) != pixelAt(canvas, x, glyphY)) ++stale;
    SDL_UnlockSurface(screen);
    EXPECT_GT(stale, 0) << "no dot shows the free places";
    EXPECT_LE(stale, 5) << "glyphs of the removed characters are still on the screen";
}

// A game played with the speed assist marks its row once the name is in,
// and the mark stays with the row as better scores push it down; a game at
// full speed leaves no mark.
TEST_F(NameEntry, AnAssistedGamesRowIsMarkedAndKeepsItsMark) {
    fillTable(persistentState.highScores, {500, 300});
    for (const bool assisted : {true, false}) {
        currentGameAssisted = assisted;
        persistentState.score = assisted ? 400 : 450;
        typeText(assisted ? "Slow" : "Fast");
        key(SDLK_RETURN);
        runHighScoreScreen(menu, kEntryMode);
    }
    currentGameAssisted = false;
    // 500, then 450 Fast, then 400 Slow.
    EXPECT_STREQ(persistentState.highScores[2].name, "Slow");
    EXPECT_TRUE(isAssistedRow(gameSettings, persistentState.highScores, 2));
    EXPECT_FALSE(isAssistedRow(gameSettings, persistentState.highScores, 1));
    GameSettings onDisk;
    ASSERT_TRUE(readGameSettings(settingsPath(), onDisk));
    EXPECT_TRUE(isAssistedRow(onDisk, persistentState.highScores, 2));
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

// The name typed for a recorded game ties its file to the row; on the page
// Up or Down then chooses that row (only rows with a file) and Return asks
// for it to be watched. A game of another score is never tied to the name.
TEST_F(NameEntry, ARecordedRowCanBeChosenAndWatched) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("ferrowick-links-" + std::to_string(getpid()));
    const char* oldData = std::getenv("XDG_DATA_HOME");
    const std::string kept = oldData ? oldData : "";
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    std::filesystem::create_directories(replaysFolder());
    const std::string file = replaysFolder() + "/game.fwreplay";
    std::ofstream(file) << "game";

    fillTable(persistentState.highScores, {500, 300, 300, 100});
    noteRecordedGame(file, 200);  // not the score entered: not tied
    persistentState.score = 300;
    typeText("Lou");
    key(SDLK_RETURN);
    EXPECT_EQ(runHighScoreScreen(menu, kEntryMode), ScreenState::HighScores);
    noteRecordedGame(file, 300);
    typeText("Kim");
    key(SDLK_RETURN);
    EXPECT_EQ(runHighScoreScreen(menu, kEntryMode), ScreenState::HighScores);
    ASSERT_STREQ(persistentState.highScores[4].name, "Kim");  // below the equal scores
    EXPECT_EQ(recordedGameOf("Lou", 300), "");
    EXPECT_EQ(recordedGameOf("Kim", 300), file);

    for (SDLKey way : {SDLK_DOWN, SDLK_UP}) {
        keys({way, way, SDLK_RETURN});  // the one recorded row, however far it is gone
        chosenReplay = ChosenReplay{};
        EXPECT_EQ(runHighScoreScreen(menu, kViewMode), ScreenState::WatchReplay) << way;
        EXPECT_EQ(chosenReplay.path, file);
        EXPECT_EQ(chosenReplay.name, "Kim");
    }
    // Back from the game watched, its row is chosen still; shown again
    // after the menu, the table has none chosen, and Return leaves.
    key(SDLK_RETURN);
    EXPECT_EQ(runHighScoreScreen(menu, kViewMode), ScreenState::WatchReplay);
    key(SDLK_ESCAPE);
    EXPECT_EQ(runHighScoreScreen(menu, kViewMode), ScreenState::MainMenu);
    key(SDLK_RETURN);
    EXPECT_EQ(runHighScoreScreen(menu, kViewMode), ScreenState::MainMenu);
    std::filesystem::remove(file);
    key(SDLK_DOWN);  // the file gone: no row to choose
    EXPECT_EQ(runHighScoreScreen(menu, kViewMode), ScreenState::MainMenu);

    std::filesystem::remove_all(data);
    if (oldData)
        setenv("XDG_DATA_HOME", kept.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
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
    EXPECT_EQ(runHighScoreScreen(menu, kEntryMode), ScreenState::HighScores);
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
        EXPECT_EQ(runHighScoreScreen(menu, kEntryMode), ScreenState::HighScores) << x;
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
