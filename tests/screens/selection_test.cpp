// tests/screens/selection_test.cpp -- Up and Down on every menu screen, the
// wrap at both ends included, as one table.
#include "base/persistent_state.h"
#include "screen_fixture.h"
#include "screens/screens.h"

namespace {

// Checks how the selection moves on the menu screens by running them headless, one table row at a
// time. A row gives the screen's run function, a preparation of the persistent state, the keys to
// queue and the item that must be selected at the end. The state must be prepared and the events
// queued before the screen runs, because the run returns only when the screen has ended. The
// result is then read from the fixture's MenuState, which is new for each row.
struct SelectionCase {
    const char* screen;
    ScreenState (*run)(MenuState&);
    void (*prepare)();
    std::vector<SDLKey> keys;
    int selected;
};

void none() {}
// With a highest level of 0 and a single level set the start-level page is skipped for the
// difficulty page, so its rows need some level done.
void someLevelsDone() { persistentState.highestLevel = 3; }
// Starts on the first of the rows 0 to 18, so a single Up must wrap.
void languageZero() { persistentState.language = 0; }
void languageEighteen() { persistentState.language = 18; }

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.screen; }

class Selection : public ScreenTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(Selection, UpAndDownWrapAround) {
    const SelectionCase& c = GetParam();
    c.prepare();
    keys(c.keys);
    // Queued last, so the screen handles the keys first; the Quit result shows that none of them
    // ended it early.
    quit();
    EXPECT_EQ(c.run(menu), ScreenState::Quit);
    EXPECT_EQ(menu.selected, c.selected);
}

// Item numbers need not follow the order on the page: on the start-level page one Up from 0 gives
// 2, yet it takes four Downs to come round to 0.
INSTANTIATE_TEST_SUITE_P(
    Screens, Selection,
    ::testing::Values(SelectionCase{"main menu up from 0", runMainMenu, none, {SDLK_UP}, 4},
                      SelectionCase{"main menu down from 4", runMainMenu, none, {SDLK_UP, SDLK_DOWN}, 0},
                      SelectionCase{"main menu down", runMainMenu, none, {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN}, 3},
                      SelectionCase{"difficulty starts in the middle", runDifficultyScreen, none, {}, 1},
                      SelectionCase{"difficulty up from 0", runDifficultyScreen, none, {SDLK_UP, SDLK_UP}, 2},
                      SelectionCase{"difficulty down from 2", runDifficultyScreen, none, {SDLK_DOWN, SDLK_DOWN}, 0},
                      SelectionCase{"start level up from 0", runStartLevelScreen, someLevelsDone, {SDLK_UP}, 2},
                      SelectionCase{"start level down from back",
                                    runStartLevelScreen,
                                    someLevelsDone,
                                    {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN},
                                    0},
                      SelectionCase{
                          "start level right selects continue", runStartLevelScreen, someLevelsDone, {SDLK_RIGHT}, 1},
                      SelectionCase{"options starts on back", runOptionsScreen, none, {}, 10},
                      SelectionCase{"options down from back", runOptionsScreen, none, {SDLK_DOWN}, 0},
                      SelectionCase{"options up from 0", runOptionsScreen, none, {SDLK_DOWN, SDLK_UP}, 10},
                      SelectionCase{"options left and right keep the row",
                                    runOptionsScreen,
                                    none,
                                    {SDLK_DOWN, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT},
                                    1},
                      SelectionCase{"language up from 0", runLanguageScreen, languageZero, {SDLK_UP}, 18},
                      SelectionCase{"language down from 18", runLanguageScreen, languageEighteen, {SDLK_DOWN}, 0},
                      SelectionCase{"pause up from 0", runPauseMenu, none, {SDLK_UP}, 2},
                      SelectionCase{"pause down from 2", runPauseMenu, none, {SDLK_UP, SDLK_DOWN}, 0}));

}  // namespace
