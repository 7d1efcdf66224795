// tests/screens/language_test.cpp -- the flags in three columns, moving
// through them, choosing one, and the first start's compulsory choice.
#include "base/persistent_state.h"
#include "graphics/sprite_bank.h"
#include "graphics/sprite_ids.h"
#include "screen_fixture.h"
#include "screens/language_grid.h"
#include "screens/screens.h"

namespace {

// Rows are the languages over three columns rounded up: 19 / 3 gives 7. A step of 96 leaves one
// step above the first row and one below the last, 8 x 96 = 768.
TEST(LanguageGrid, NineteenLanguagesFillSevenRowsOfThreeColumns) {
    const LanguageGrid grid = languageGrid(19);
    EXPECT_EQ(grid.count, 19);
    EXPECT_EQ(grid.rows, 7);
    EXPECT_EQ(grid.step, 96);
    struct Case {
        // Numbers run down a column before the next begins, so language 18 is column 2, row 4 (18
        // = 2 * 7 + 4), at y = 96 * 5 = 480.
        int language, x, y;
    } cases[] = {{0, 170, 96}, {6, 170, 672}, {7, 511, 96}, {13, 511, 672}, {14, 852, 96}, {18, 852, 480}};
    for (const Case& c : cases) {
        const LanguagePosition at = languageFlagPosition(grid, c.language);
        EXPECT_EQ(at.x, c.x) << c.language;
        EXPECT_EQ(at.y, c.y) << c.language;
    }
}

TEST(LanguageGrid, CountsBeyondAPageAndEmptyListsStayInBounds) {
    struct Case {
        // A page shows at most 19, so 20 and 31 give the same grid. Zero and negative counts show
        // nothing but keep one row, and with it a usable step of 384.
        int languages, shown, rows, step;
    } cases[] = {{31, 19, 7, 96}, {20, 19, 7, 96}, {3, 3, 1, 384}, {4, 4, 2, 256}, {0, 0, 1, 384}, {-2, 0, 1, 384}};
    for (const Case& c : cases) {
        const LanguageGrid grid = languageGrid(c.languages);
        EXPECT_EQ(grid.count, c.shown) << c.languages;
        EXPECT_EQ(grid.rows, c.rows) << c.languages;
        EXPECT_EQ(grid.step, c.step) << c.languages;
    }
}

using Language = ScreenTest;

TEST_F(Language, FlagHotspotsAndKeysFollowTheColumns) {
    struct Case {
        // Left and Right move by one column, 7 languages, and stay put when that leaves the list:
        // 11 goes to 18, but 3 - 7 does not move. Up and Down move by one and wrap between 0 and
        // 18.
        int start;
        SDLKey press;
        int selected;
    } cases[] = {
        {15, SDLK_RIGHT, 15},  // 15 + 7 is past the last language
        {11, SDLK_RIGHT, 18}, {15, SDLK_LEFT, 8}, {3, SDLK_LEFT, 3},
        {0, SDLK_UP, 18},     {18, SDLK_DOWN, 0}, {7, SDLK_UP, 6},  // Up and Down run down the columns
    };
    for (const Case& c : cases) {
        persistentState.language = c.start;
        key(c.press);
        quit();
        EXPECT_EQ(runLanguageScreen(menu), ScreenState::Quit);
        EXPECT_EQ(menu.selected, c.selected) << c.start;
        EXPECT_EQ(persistentState.language, c.start);  // nothing chosen
    }
    // Language 7's flag (40 by 20 in the fixture) is centred on (511, 96).
    EXPECT_EQ(hotspotTable[7].x1, 491);
    // These read the table as the last showing left it. Half of the 40 by 20 flag each way from
    // (511, 96) gives 491 to 531 across and 86 at the top.
    EXPECT_EQ(hotspotTable[7].y1, 86);
    EXPECT_EQ(hotspotTable[7].x2, 531);
    EXPECT_EQ(hotspotTable[7].code, 7);
    // Entries 0 to 18 are the flags, so the end mark comes right after them at 19.
    EXPECT_EQ(hotspotTable[19].x1, kHotspotEnd);
}

TEST_F(Language, MoreLanguagesThanAPageShowTheFirstNineteen) {
    persistentState.languageCount = kFixtureFlagCount;
    persistentState.language = 18;
    // Down wraps from 18 to 0, so the final 18 can only come from the pointer.
    keys({SDLK_DOWN});
    motion(852, 480);  // the last flag shown
    quit();
    EXPECT_EQ(runLanguageScreen(menu), ScreenState::Quit);
    EXPECT_EQ(menu.selected, 18);
    EXPECT_EQ(hotspotTable[19].x1, kHotspotEnd);
}

TEST_F(Language, ChoosingSetsTheLanguageAndEscapeKeepsIt) {
    persistentState.language = 4;
    keys({SDLK_DOWN, SDLK_RETURN});
    EXPECT_EQ(runLanguageScreen(menu), ScreenState::MainMenu);
    EXPECT_EQ(persistentState.language, 5);
    // The page opens on 5, the language just chosen; Down moves to 6, and Escape drops that move.
    keys({SDLK_DOWN, SDLK_ESCAPE});
    EXPECT_EQ(runLanguageScreen(menu), ScreenState::MainMenu);
    EXPECT_EQ(persistentState.language, 5);
    // A click on a flag chooses it.
    motion(511, 96);
    button(511, 96);
    EXPECT_EQ(runLanguageScreen(menu), ScreenState::MainMenu);
    EXPECT_EQ(persistentState.language, 7);
}

// The first start offers the desktop's language (LC_ALL, LC_MESSAGES, LANG,
// the first set deciding) when the game has it, and English otherwise.
TEST_F(Language, FirstStartIgnoresEscapeAndOffersTheDesktopsLanguage) {
    // The position in this list is the language's number, which the cases below expect: "de" is 2,
    // "no" is 9, "ja" is 18.
    const char* const codes[] = {"en", "fr", "de", "es", "it", "pt", "nl", "sv", "da", "no",
                                 "fi", "pl", "cs", "hu", "tr", "el", "ru", "zh", "ja"};
    for (int i = 0; i < 19; ++i) std::snprintf(languageFileTable[i], kLanguageNameSize, "lang_%s.dat", codes[i]);
    struct Case {
        // A null means the variable is unset. The nb_NO case expects "no", and the last one shows
        // that "C" in LC_ALL settles on English although LANG names French.
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        int offered;
    } cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", 2}, {nullptr, "ja_JP.UTF-8", "de_DE.UTF-8", 18},
        {"nb_NO.UTF-8", nullptr, "de_DE", 9}, {nullptr, nullptr, "C", 0},
        {nullptr, nullptr, nullptr, 0},       {nullptr, nullptr, "ko_KR.UTF-8", 0},  // one the game lacks
        {"C", nullptr, "fr_FR.UTF-8", 0},
    };
    const char* const names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // The values are copied because setenv and unsetenv may invalidate what getenv returned.
    // wasSet tells an unset variable from an empty one.
    std::string saved[3];
    bool wasSet[3];
    for (int v = 0; v < 3; ++v) {
        const char* value = std::getenv(names[v]);
        wasSet[v] = value != nullptr;
        saved[v] = value != nullptr ? value : "";
    }
    for (const Case& c : cases) {
        const char* values[] = {c.lcAll, c.lcMessages, c.lang};
        for (int v = 0; v < 3; ++v) {
            if (values[v] != nullptr)
                setenv(names[v], values[v], 1);
            else
                unsetenv(names[v]);
        }
        SCOPED_TRACE(c.offered);
        persistentState.language = -1;
        // Had Escape left the page, the result would be MainMenu; Quit shows that it was still
        // open.
        key(SDLK_ESCAPE);
        quit();
        EXPECT_EQ(runLanguageScreen(menu), ScreenState::Quit);
        EXPECT_EQ(menu.selected, c.offered);
        EXPECT_EQ(persistentState.language, -1);
        keys({SDLK_ESCAPE, SDLK_ESCAPE, SDLK_RETURN});
        EXPECT_EQ(runLanguageScreen(menu), ScreenState::MainMenu);
        EXPECT_EQ(persistentState.language, c.offered);
    }
    // The environment and the name table outlive this test, so both are put back. The checks above
    // are EXPECTs, which let a failing case still reach this point.
    for (int v = 0; v < 3; ++v) {
        if (wasSet[v])
            setenv(names[v], saved[v].c_str(), 1);
        else
            unsetenv(names[v]);
    }
    for (auto& name : languageFileTable) name[0] = '\0';
}

TEST_F(Language, SelectorStandsBesideTheFlag) {
    persistentState.language = 7;
    escapeLater();
    EXPECT_EQ(runLanguageScreen(menu), ScreenState::MainMenu);
    const std::vector<DrawEntry> left = lastFrame(SpriteSelectorLeft);
    const std::vector<DrawEntry> right = lastFrame(SpriteSelectorRight);
    // ASSERT ends the test here if a selector was not drawn once, before the element is read.
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(left[0].x, 491 - 5);
    EXPECT_EQ(right[0].x, 531 + 5);
    EXPECT_EQ(left[0].y, 96);
}

}  // namespace
