// tests/screens/kept_item_test.cpp -- every page with items comes back on the
// item it was left on: after a page it opened, and where the game keeps it,
// at its next opening; as one table.
#include "base/persistent_state.h"
#include "screen_fixture.h"
#include "screens/screens.h"

namespace {

struct KeptCase {
    const char* page;
    ScreenState (*run)(MenuState&);
    void (*prepare)();
    // The page's first showing, left by these keys (none: no first showing).
    std::vector<SDLKey> leave;
    void (*between)();
    // The showing looked at: these keys, then the program's end.
    std::vector<SDLKey> again;
    int selected;
    int chosenLevel;  // the level page's level, -1 where it does not matter
};

void none() {}
void threeLevelsDone() { persistentState.highestLevel = 3; }
void oneMoreLevelDone() { persistentState.highestLevel = 4; }

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.page; }

class KeptItem : public ScreenTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptItem, ThePageComesBackOnIt) {
    const KeptCase& c = GetParam();
    c.prepare();
    if (!c.leave.empty()) {
        keys(c.leave);
        EXPECT_NE(c.run(menu), ScreenState::Quit);
        menu.selected = 7;  // another page chose its own items meanwhile
    }
    c.between();
    keys(c.again);
    quit();
    EXPECT_EQ(c.run(menu), ScreenState::Quit);
    EXPECT_EQ(menu.selected, c.selected);
    if (c.chosenLevel >= 0) {
        EXPECT_EQ(menu.chosenLevel, c.chosenLevel);
    }
}

// Options rows: the language is row 4, the controls sign item 8, Back 9,
// where the page opens.
INSTANTIATE_TEST_SUITE_P(
    Pages, KeptItem,
    ::testing::Values(
        KeptCase{
            "main menu after the options", runMainMenu, none, {SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}, none, {}, 2, -1},
        KeptCase{"level page after a practice",
                 runStartLevelScreen,
                 threeLevelsDone,
                 {SDLK_LEFT, SDLK_DOWN, SDLK_RETURN},
                 none,
                 {},
                 5,
                 2},
        KeptCase{"level page after continuing lower",
                 runStartLevelScreen,
                 threeLevelsDone,
                 {SDLK_LEFT, SDLK_LEFT, SDLK_RETURN},
                 none,
                 {},
                 1,
                 1},
        KeptCase{"level page offers a level reached since",
                 runStartLevelScreen,
                 threeLevelsDone,
                 {SDLK_LEFT, SDLK_LEFT, SDLK_RETURN},
                 oneMoreLevelDone,
                 {},
                 1,
                 4},
        KeptCase{"level page left by back starts anew",
                 runStartLevelScreen,
                 threeLevelsDone,
                 {SDLK_UP, SDLK_RETURN},
                 none,
                 {},
                 0,
                 3},
        KeptCase{"level page left by escape on the practice",
                 runStartLevelScreen,
                 threeLevelsDone,
                 {SDLK_DOWN, SDLK_DOWN, SDLK_ESCAPE},
                 none,
                 {},
                 5,
                 3},
        KeptCase{"difficulty chosen last", runDifficultyScreen, none, {SDLK_DOWN, SDLK_RETURN}, none, {}, 2, -1},
        KeptCase{"difficulty left by escape", runDifficultyScreen, none, {SDLK_DOWN, SDLK_ESCAPE}, none, {}, 1, -1},
        KeptCase{"options after the language page",
                 runOptionsScreen,
                 none,
                 {},
                 none,
                 {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN, SDLK_ESCAPE},
                 4,
                 -1},
        KeptCase{"options after the controls page",
                 runOptionsScreen,
                 none,
                 {},
                 none,
                 {SDLK_UP, SDLK_RETURN, SDLK_ESCAPE},
                 8,
                 -1},
        KeptCase{"pause menu after the options",
                 runPauseMenu,
                 none,
                 {},
                 none,
                 {SDLK_DOWN, SDLK_RETURN, SDLK_ESCAPE},
                 1,
                 -1}));

}  // namespace
