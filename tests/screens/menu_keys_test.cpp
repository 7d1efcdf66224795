// tests/screens/menu_keys_test.cpp -- the menus follow the chosen controls: a
// remapped set moves through the main menu, the pause menu and the controls
// page (which still takes the key it waits for as it is),
// leaves by the pause menu's key, leaves the arrows, Return and Escape their
// work where no other action took them, and types names on the keyboard as
// before while the pad's chosen buttons move the name entry's letters.
#include <cstring>
#include <vector>

#include "base/settings.h"
#include "host/host.h"
#include "screen_fixture.h"
#include "screens/menu_keys.h"
#include "screens/screens.h"

namespace {

// The player's set: WASD steer, Q is the pause menu, F11 the screenshot,
// the up arrow shows the hint, Escape and the other arrows do nothing in
// play; the pad's fifth and sixth buttons (4, 5) are up and the pause menu.
GameSettings remapped() {
    GameSettings s = defaultGameSettings();
    const int32_t keys[ControlActionCount] = {SDLK_w,  SDLK_s,   SDLK_a, SDLK_d, SDLK_p,
                                              SDLK_UP, SDLK_F11, SDLK_q, SDLK_r};
    for (int a = 0; a < ControlActionCount; ++a) s.controls[a] = {keys[a], kNoPadButton};
    s.controls[ControlUp].padButton = 4;
    s.controls[ControlPauseMenu].padButton = 5;
    return s;
}

SDL_keysym keyboardKey(SDLKey sym) {
    SDL_keysym k;
    std::memset(&k, 0, sizeof k);
    k.sym = sym;
    k.scancode = 40;  // a keyboard's X key code
    k.unicode = sym < 128 ? static_cast<Uint16>(sym) : 0;
    return k;
}

SDL_keysym padButton(int button) {
    SDL_keysym k;
    std::memset(&k, 0, sizeof k);
    k.sym = static_cast<SDLKey>(kHostPadButtonKey + button);
    k.scancode = HostPadButton;
    return k;
}

void pushKey(const SDL_keysym& k) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym = k;
    SDL_PushEvent(&e);
}

class MenuKeysTest : public ScreenTest {};

TEST_F(MenuKeysTest, AChosenKeyOrButtonStandsForTheMenusArrowEscapeOrF12) {
    gameSettings = remapped();
    const struct {
        SDLKey pressed;
        SDLKey menus;
    } keyboard[] = {
        {SDLK_w, SDLK_UP},          {SDLK_s, SDLK_DOWN},  {SDLK_a, SDLK_LEFT}, {SDLK_d, SDLK_RIGHT},
        {SDLK_q, SDLK_ESCAPE},      {SDLK_F11, SDLK_F12}, {SDLK_UP, SDLK_UP},  // given to the hint, which means nothing in a menu
        {SDLK_DOWN, SDLK_DOWN},                                                // given to nothing
        {SDLK_ESCAPE, SDLK_ESCAPE},                                            // given to nothing
        {SDLK_RETURN, SDLK_RETURN}, {SDLK_p, SDLK_p},     {SDLK_x, SDLK_x},
    };
    for (const auto& c : keyboard) {
        SDL_keysym k = keyboardKey(c.pressed);
        followChosenControls(k, MenuKeys::All);
        EXPECT_EQ(k.sym, c.menus) << c.pressed;
        if (c.menus != c.pressed) {
            EXPECT_EQ(k.unicode, 0) << c.pressed << " still types its letter";
        }
        SDL_keysym typed = keyboardKey(c.pressed);
        followChosenControls(typed, MenuKeys::PadOnly);
        EXPECT_EQ(typed.sym, c.pressed) << c.pressed << ": a name is typed as it is";
    }
    // The pad's chosen buttons come as its stick and its back button.
    for (const MenuKeys which : {MenuKeys::All, MenuKeys::PadOnly}) {
        SDL_keysym up = padButton(4), back = padButton(5), other = padButton(6);
        followChosenControls(up, which);
        followChosenControls(back, which);
        followChosenControls(other, which);
        EXPECT_EQ(up.sym, SDLK_UP);
        EXPECT_EQ(hostPadControlOf(up), HostPadDirection);
        EXPECT_EQ(back.sym, SDLK_ESCAPE);
        EXPECT_EQ(hostPadControlOf(back), HostPadBack);
        EXPECT_EQ(other.sym, kHostPadButtonKey + 6);
    }
    // With the defaults, no key of the keyboard changes.
    gameSettings = defaultGameSettings();
    for (int sym = 1; sym < SDLK_LAST; ++sym) {
        SDL_keysym k = keyboardKey(static_cast<SDLKey>(sym));
        followChosenControls(k, MenuKeys::All);
        ASSERT_EQ(k.sym, sym);
    }
}

TEST_F(MenuKeysTest, ARemappedSetMovesThroughTheMenusAndLeavesThem) {
    gameSettings = remapped();
    // The main menu: S twice and W once is the second item, the high scores.
    keys({SDLK_s, SDLK_s, SDLK_w, SDLK_RETURN});
    EXPECT_EQ(runMainMenu(menu), ScreenState::HighScores);
    EXPECT_EQ(menu.selected, 1);
    // Back on that item: the pad's up button, then its pause-menu button,
    // which leaves as Escape.
    pushKey(padButton(4));
    pushKey(padButton(5));
    EXPECT_EQ(runMainMenu(menu), ScreenState::Quit);
    EXPECT_EQ(menu.selected, 0);
    // The arrows and Escape, given to nothing the menus know, still work.
    keys({SDLK_DOWN, SDLK_DOWN, SDLK_UP, SDLK_ESCAPE});
    EXPECT_EQ(runMainMenu(menu), ScreenState::Quit);
    EXPECT_EQ(menu.selected, 1);
    // The pause menu: S S chooses the end of the game; Q continues.
    keys({SDLK_s, SDLK_s, SDLK_RETURN});
    EXPECT_EQ(runPauseMenu(menu), ScreenState::EnterHighScore);
    key(SDLK_q);
    EXPECT_EQ(runPauseMenu(menu), ScreenState::Play);
    // The controls page: S moves down its rows, and while a row waits the
    // key pressed is taken as it is (W, though it is up's), then Q leaves.
    keys({SDLK_s, SDLK_s, SDLK_RETURN, SDLK_w, SDLK_q});
    EXPECT_EQ(runControlsScreen(menu), ScreenState::MainMenu);
    EXPECT_EQ(gameSettings.controls[ControlDown].key, SDLK_w);
    EXPECT_EQ(gameSettings.controls[ControlUp].key, SDLK_s);
}

// Typing a name keeps every letter, WASD included; the pad's chosen up
// button still steps its letters.
TEST_F(MenuKeysTest, ANameIsTypedWithTheChosenKeysAsLetters) {
    gameSettings = remapped();
    for (int i = 0; i < kHighScoreCount; ++i) persistentState.highScores[i] = HighScoreEntry{};
    persistentState.score = 100;
    typeText("wasd");
    pushKey(padButton(4));  // A at the cursor
    pushKey(padButton(4));  // B
    SDL_keysym accept = keyboardKey(SDLK_RETURN);
    accept.scancode = HostPadAccept;
    pushKey(accept);  // into the name
    key(SDLK_RETURN);
    EXPECT_EQ(runHighScoreScreen(menu, 1), ScreenState::HighScores);
    EXPECT_STREQ(persistentState.highScores[0].name, "wasdB");
}

}  // namespace
