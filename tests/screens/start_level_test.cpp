// tests/screens/start_level_test.cpp -- the start-level arrows and their
// frames at both ends, and what each item starts.
#include "base/persistent_state.h"
#include "base/settings.h"
#include "graphics/sprite_ids.h"
#include "screen_fixture.h"
#include "screens/level_pages.h"
#include "screens/level_set_choice.h"
#include "screens/screens.h"

namespace {

using StartLevel = ScreenTest;

// Checks the start-level page through what it returns, what it stores and what its last frame
// drew, then the difficulty page that follows it. Keys and clicks are queued before a run. Where
// the pictures matter, Escape comes later on the stepped clock, so that frames are drawn first and
// the arrow buttons can be picked out of the draw list. Both pages leave their choice in the
// persistent state, which the runs within one test share.
struct Buttons {
    int left, right;
};

// The two buttons share one sprite and are told apart by position: x = 442 is the left one, any
// other x counts as the right. A side that was not drawn stays -1.
Buttons drawnButtons(const std::vector<DrawEntry>& entries) {
    Buttons b{-1, -1};
    for (const DrawEntry& e : entries) (e.x == 442 ? b.left : b.right) = e.frame;
    return b;
}

TEST_F(StartLevel, NothingDoneGoesStraightToDifficultyAtTheFirstLevel) {
    persistentState.highestLevel = 0;
    // A value other than the expected 0, so that the reset to the first level shows.
    persistentState.level = 5;
    key(SDLK_ESCAPE);  // never seen: no page is shown
    EXPECT_EQ(runStartLevelScreen(menu), ScreenState::Difficulty);
    EXPECT_EQ(persistentState.level, 0);
    SDL_Event e;
    // The Escape must still be waiting: 1 means the poll found an event, so the call returned
    // without reading its input.
    EXPECT_EQ(SDL_PollEvent(&e), 1);
}

TEST_F(StartLevel, ArrowsShowTheirFramesAtBothEnds) {
    persistentState.highestLevel = 4;
    struct Case {
        std::vector<SDLKey> keys;
        int chosen;
        Buttons frames;
    } cases[] = {
        {{}, 4, {ArrowLeft, ArrowRightUnavailable}},
        {{SDLK_RIGHT}, 4, {ArrowLeft, ArrowRightUnavailable}},
        {{SDLK_LEFT}, 3, {ArrowLeft, ArrowRight}},
        {{SDLK_LEFT, SDLK_LEFT, SDLK_LEFT, SDLK_LEFT}, 0, {ArrowLeftUnavailable, ArrowRight}},
        {{SDLK_LEFT, SDLK_LEFT, SDLK_LEFT, SDLK_LEFT, SDLK_LEFT, SDLK_LEFT}, 0, {ArrowLeftUnavailable, ArrowRight}},
    };
    for (const Case& c : cases) {
        keys(c.keys);
        // Arrives after 120 ms of stepped frames, about seven at 16 ms each, by which time the
        // queued keys have acted and the arrows are drawn in their final state.
        escapeLater();
        EXPECT_EQ(runStartLevelScreen(menu), ScreenState::MainMenu);
        // With highestLevel 4 the range is 0 to 4: Right at 4 stays at 4, and six Lefts end at 0
        // just as four do.
        EXPECT_EQ(menu.chosenLevel, c.chosen);
        const Buttons b = drawnButtons(lastFrame(SpriteArrowButtons));
        EXPECT_EQ(b.left, c.frames.left) << c.keys.size();
        EXPECT_EQ(b.right, c.frames.right) << c.keys.size();
        EXPECT_EQ(lastFrame(SpriteSelectorLeft).size(), 1u);
        EXPECT_EQ(persistentState.level, 0);  // Escape starts nothing
    }
}

TEST_F(StartLevel, PointerOnAnArrowHighlightsItAndHidesTheSelector) {
    persistentState.highestLevel = 4;
    key(SDLK_LEFT);  // level 3 of 0..4: both arrows available
    motion(442, 464);
    escapeLater();
    EXPECT_EQ(runStartLevelScreen(menu), ScreenState::MainMenu);
    // The page's items are 0 to 2, so 3 stands for the left arrow under the pointer.
    EXPECT_EQ(menu.selected, 3);
    Buttons b = drawnButtons(lastFrame(SpriteArrowButtons));
    EXPECT_EQ(b.left, ArrowLeftHighlighted);
    EXPECT_EQ(b.right, ArrowRight);
    EXPECT_TRUE(lastFrame(SpriteSelectorLeft).empty());
    // A click on the right arrow steps up, until it is unavailable.
    motion(582, 464);
    // Two clicks are more than the one step from 3 to 4, so a level without an upper limit would
    // end above the expected 4.
    button(582, 464);
    button(582, 464);
    escapeLater();
    EXPECT_EQ(runStartLevelScreen(menu), ScreenState::MainMenu);
    EXPECT_EQ(menu.chosenLevel, 4);
    b = drawnButtons(lastFrame(SpriteArrowButtons));
    EXPECT_EQ(b.right, ArrowRightUnavailable);
}

TEST_F(StartLevel, ItemsChooseTheLevelToStartAt) {
    persistentState.highestLevel = 4;
    struct Case {
        std::vector<SDLKey> keys;
        ScreenState result;
        int level;
    } cases[] = {
        {{SDLK_LEFT, SDLK_LEFT, SDLK_RETURN}, ScreenState::Difficulty, 2},             // continue at the level shown
        {{SDLK_LEFT, SDLK_UP, SDLK_SPACE}, ScreenState::Difficulty, 0},                // start anew, whatever is shown
        {{SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_KP_ENTER}, ScreenState::MainMenu, 0},  // back
        {{SDLK_LEFT, SDLK_ESCAPE}, ScreenState::MainMenu, 0},
        {{SDLK_LEFT, SDLK_DOWN, SDLK_RETURN}, ScreenState::Difficulty, 3},  // practise the level shown
    };
    for (const Case& c : cases) {
        menu = MenuState{};  // each case as the page first opens
        keys(c.keys);
        EXPECT_EQ(runStartLevelScreen(menu), c.result);
        EXPECT_EQ(persistentState.level, c.level);
        // Only the practice sign asks for a practice.
        EXPECT_EQ(practiceRequested, &c == &cases[4]);
    }
    practiceRequested = false;
}

// A practice asked for but not started (Escape on the difficulty page) is
// forgotten: the next game is a game.
TEST_F(StartLevel, APracticeNotStartedIsForgotten) {
    practiceRequested = true;
    key(SDLK_ESCAPE);
    EXPECT_EQ(runDifficultyScreen(menu), ScreenState::MainMenu);
    EXPECT_FALSE(practiceRequested);
}

// Two level sets handed down: the second's highest level is 2.
int playedSet = 0;
std::vector<int> chosenSets;
int twoSets() { return 2; }
int setPlayed() { return playedSet; }
std::string setTitle(int set) { return set == 0 ? "FERROWICK" : "MEADOW"; }
bool chooseSet(int set) {
    chosenSets.push_back(set);
    playedSet = set;
    persistentState.highestLevel = set == 1 ? 2 : 0;
    return true;
}

class StartLevelWithSets : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        playedSet = 0;
        chosenSets.clear();
        setLevelSetChoice({twoSets, setPlayed, setTitle, chooseSet});
    }
    void TearDown() override {
        setLevelSetChoice({});
        refreshLevelSets();
        ScreenTest::TearDown();
    }
};

TEST_F(StartLevelWithSets, ThePageShowsBeforeAnyLevelIsWonAndItsLastRowChoosesTheSet) {
    persistentState.highestLevel = 0;
    // Up wraps to the set row; Right plays the next set, Left the one before.
    keys({SDLK_UP, SDLK_RIGHT});
    escapeLater();
    EXPECT_EQ(runStartLevelScreen(menu), ScreenState::MainMenu);
    EXPECT_EQ(chosenSets, std::vector<int>{1});
    EXPECT_EQ(menu.chosenLevel, 2);  // the new set's highest level
    EXPECT_EQ(menu.selected, 6);  // the set row, after the practice sign
    EXPECT_EQ(lastFrame(SpriteArrowButtons).size(), 4u);
    // Opened again, the page is on the set row it was left on. Left from
    // it wraps back; Down from it reaches the first item.
    keys({SDLK_LEFT, SDLK_LEFT, SDLK_DOWN, SDLK_RETURN});
    EXPECT_EQ(runStartLevelScreen(menu), ScreenState::Difficulty);
    EXPECT_EQ(chosenSets, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(persistentState.level, 0);
}

TEST_F(StartLevelWithSets, OneSetLeavesThePageAsItWas) {
    setLevelSetChoice({[] { return 1; }, setPlayed, setTitle, chooseSet});
    persistentState.highestLevel = 0;
    key(SDLK_ESCAPE);  // never seen: no page is shown
    EXPECT_EQ(runStartLevelScreen(menu), ScreenState::Difficulty);
    EXPECT_TRUE(chosenSets.empty());
}

TEST_F(ScreenTest, DifficultyIsTheChosenItemAndStartsThePlay) {
    // The middle one first, then each time the one chosen last.
    struct Case {
        std::vector<SDLKey> keys;
        int chosen;
    } cases[] = {
        {{SDLK_RETURN}, 1},
        {{SDLK_UP, SDLK_RETURN}, 0},
        {{SDLK_RETURN}, 0},
        {{SDLK_UP, SDLK_SPACE}, 2},
        {{SDLK_DOWN, SDLK_DOWN, SDLK_KP_ENTER}, 1},
    };
    for (const Case& c : cases) {
        keys(c.keys);
        EXPECT_EQ(runDifficultyScreen(menu), ScreenState::Play);
        EXPECT_EQ(persistentState.difficulty, c.chosen) << c.keys.size();
    }
    // Escape chooses nothing, and the next showing is on the one chosen last.
    persistentState.difficulty = 2;
    keys({SDLK_UP, SDLK_ESCAPE});
    EXPECT_EQ(runDifficultyScreen(menu), ScreenState::MainMenu);
    EXPECT_EQ(persistentState.difficulty, 2);
    key(SDLK_RETURN);
    EXPECT_EQ(runDifficultyScreen(menu), ScreenState::Play);
    EXPECT_EQ(persistentState.difficulty, 1);
}

}  // namespace
