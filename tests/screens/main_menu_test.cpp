// tests/screens/main_menu_test.cpp -- the main menu's items, Ctrl+E and the
// hidden word that open the editor, and the wait before the attract mode.
#include "graphics/sprite_ids.h"
#include "screen_fixture.h"
#include "screens/screens.h"
#include "tests/stepped_clock.h"

namespace {

using MainMenu = ScreenTest;

TEST_F(MainMenu, ItemsReturnTheirScreensByKeyAndByClick) {
    const ScreenState expected[] = {ScreenState::StartLevel, ScreenState::HighScores, ScreenState::Options,
                                    ScreenState::Credits, ScreenState::Quit};
    for (int item = 0; item < 5; ++item) {
        // The menu comes back on the item it was left on, the one before.
        if (item > 0) key(SDLK_DOWN);
        key(item % 2 ? SDLK_SPACE : SDLK_KP_ENTER);
        EXPECT_EQ(runMainMenu(menu), expected[item]) << item;
        // The pointer entering item `item` selects it; the click chooses it.
        const int y = 334 + 70 * item;
        motion(809, y);
        button(809, y);
        EXPECT_EQ(runMainMenu(menu), expected[item]) << item;
    }
    key(SDLK_ESCAPE);
    EXPECT_EQ(runMainMenu(menu), ScreenState::Quit);
}

TEST_F(MainMenu, ComesBackOnTheItemItWasLeftOn) {
    EXPECT_EQ(menu.selected, 0);
    keys({SDLK_DOWN, SDLK_DOWN, SDLK_RETURN});  // the options
    EXPECT_EQ(runMainMenu(menu), ScreenState::Options);
    menu.selected = 6;  // another page chose its own items meanwhile
    key(SDLK_RETURN);
    EXPECT_EQ(runMainMenu(menu), ScreenState::Options);
    // Left by the pointer on the high scores, through the window's menu.
    motion(809, 404);
    userEvent(static_cast<int>(ScreenState::Play));
    EXPECT_EQ(runMainMenu(menu), ScreenState::Play);
    key(SDLK_RETURN);
    EXPECT_EQ(runMainMenu(menu), ScreenState::HighScores);
}

TEST_F(MainMenu, HiddenWordTypedBackwardsOpensTheEditor) {
    struct Case {
        const char* typed;
        bool opens;
    } cases[] = {
        {"mrog", true},  {"MROG", true},   {"xyzzy!mrog", true},  // any typing may come first
        {"mr#og", true},                                          // a character without a glyph is skipped
        {"mreog", true},                                          // the letter e never enters the word
        {"gorm", false},                                          // forwards is not the word
        {"mrOG", false},                                          // cases are not mixed
        {"mro", false},  {"mro g", false},                        // a space is not typed: it chooses the item
    };
    for (const Case& c : cases) {
        typeText(c.typed);
        quit();
        const ScreenState result = runMainMenu(menu);
        if (c.opens)
            EXPECT_EQ(result, ScreenState::Editor) << c.typed;
        else
            EXPECT_NE(result, ScreenState::Editor) << c.typed;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
    }
}

TEST_F(MainMenu, PartlyTypedLettersAreForgottenOnReentry) {
    typeText("mr");
    quit();
    EXPECT_EQ(runMainMenu(menu), ScreenState::Quit);
    typeText("og");
    quit();
    EXPECT_EQ(runMainMenu(menu), ScreenState::Quit);
}

TEST_F(MainMenu, CtrlEOpensTheEditorOnlyWithTheLeftCtrlAlone) {
    struct Case {
        int mod;
        ScreenState result;
    } cases[] = {
        {KMOD_LCTRL, ScreenState::Editor},
        {KMOD_RCTRL, ScreenState::Quit},
        {KMOD_LCTRL | KMOD_RCTRL, ScreenState::Quit},
        {KMOD_LCTRL | KMOD_LSHIFT, ScreenState::Quit},
        {KMOD_LCTRL | KMOD_CAPS, ScreenState::Quit},
        {KMOD_LCTRL | KMOD_NUM, ScreenState::Quit},
        {KMOD_NONE, ScreenState::Quit},
    };
    for (const Case& c : cases) {
        key(SDLK_e, c.mod & KMOD_CTRL ? 5 : 'e', static_cast<SDLMod>(c.mod));
        quit();
        EXPECT_EQ(runMainMenu(menu), c.result) << std::hex << c.mod;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
    }
}

TEST_F(MainMenu, KeysWithoutACharacterLeaveTheWordAlone) {
    key(SDLK_m, 'm');
    key(SDLK_r, 'r');
    keys({SDLK_LEFT, SDLK_RIGHT, SDLK_F3, SDLK_F12});
    key(SDLK_o, 'o');
    key(SDLK_g, 'g');
    EXPECT_EQ(runMainMenu(menu), ScreenState::Editor);
}

}  // namespace

// Left alone for 30 s the menu gives way to a recorded game; any event from
// the player starts the 30 s again.
TEST_F(MainMenu, ThirtySecondsWithoutInputStartTheAttractMode) {
    stepped::clock().watchdogMs = 120000;  // the menu is meant to wait longer than a screen's watchdog
    const uint32_t start = stepped::elapsed();
    EXPECT_EQ(runMainMenu(menu), ScreenState::Attract);
    const uint32_t idle = stepped::elapsed() - start;
    EXPECT_GE(idle, 30000u);
    EXPECT_LT(idle, 30100u);
    keyLater(SDLK_F1, 20000);
    const uint32_t again = stepped::elapsed();
    EXPECT_EQ(runMainMenu(menu), ScreenState::Attract);
    EXPECT_GE(stepped::elapsed() - again, 50000u);
}
