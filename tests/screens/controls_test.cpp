// tests/screens/controls_test.cpp -- the controls page: a chosen row takes
// the next key (F12 too), swapped with the action that had it, a click
// gives up the wait, the reset puts back the defaults, and every change is
// on disk as it is made.
#include <vector>

#include "base/settings.h"
#include "graphics/key_names.h"
#include "screen_fixture.h"
#include "screens/controls_layout.h"
#include "screens/screens.h"

namespace {

using Controls = ScreenTest;

constexpr int kResetItem = ControlActionCount;

// From the back sign (where the page opens) down to an action's row.
std::vector<SDLKey> downTo(int row) { return std::vector<SDLKey>(static_cast<size_t>(row + 1), SDLK_DOWN); }

TEST_F(Controls, AChosenRowTakesTheNextKeyAndTheOldHolderTheKeyGivenUp) {
    keys(downTo(ControlUp));
    keys({SDLK_RETURN, SDLK_p});                                               // P was the pause's
    keys({SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN});  // the screenshot row
    keys({SDLK_RETURN, SDLK_F1});
    escapeLater();
    EXPECT_EQ(runControlsScreen(menu), ScreenState::MainMenu);
    EXPECT_EQ(gameSettings.controls[ControlUp].key, SDLK_p);
    EXPECT_EQ(gameSettings.controls[ControlPause].key, SDLK_UP);
    EXPECT_EQ(gameSettings.controls[ControlScreenshot].key, SDLK_F1);
    GameSettings onDisk;
    ASSERT_TRUE(readGameSettings(settingsPath(), onDisk));
    EXPECT_EQ(onDisk.controls[ControlUp].key, SDLK_p);
    EXPECT_EQ(onDisk.controls[ControlPause].key, SDLK_UP);
}

TEST_F(Controls, F12IsAKeyLikeAnotherWhileOneIsAwaited) {
    keys(downTo(ControlHint));
    keys({SDLK_RETURN, SDLK_F12});
    escapeLater();
    runControlsScreen(menu);
    EXPECT_EQ(gameSettings.controls[ControlHint].key, SDLK_F12);
    EXPECT_EQ(gameSettings.controls[ControlScreenshot].key, SDLK_h);
}

TEST_F(Controls, AClickGivesUpTheWaitAndTheResetPutsBackTheDefaults) {
    bindKey(gameSettings, ControlLeft, SDLK_a);
    keys(downTo(ControlRight));
    key(SDLK_RETURN);
    motion(300, controlsRowY(ControlDown));  // a click on another row
    button(300, controlsRowY(ControlDown));
    key(SDLK_ESCAPE);  // leaves the page, not taken as the right's key
    EXPECT_EQ(runControlsScreen(menu), ScreenState::MainMenu);
    EXPECT_EQ(gameSettings.controls[ControlRight].key, SDLK_RIGHT);
    EXPECT_EQ(gameSettings.controls[ControlLeft].key, SDLK_a);
    key(SDLK_UP);  // from back to the reset sign
    key(SDLK_RETURN);
    key(SDLK_ESCAPE);
    runControlsScreen(menu);
    EXPECT_EQ(menu.selected, kResetItem);
    EXPECT_EQ(gameSettings.controls[ControlLeft].key, SDLK_LEFT);
}

// The named keys are told by a word of their own in the player's language,
// each key by another; letters, digits and F1 to F12 are written as keyboards
// print them, and the arrows drawn.
TEST(KeyNames, EveryNamedKeyHasAWordOfItsOwn) {
    const SDLKey named[] = {SDLK_SPACE,    SDLK_RETURN, SDLK_ESCAPE, SDLK_TAB,       SDLK_BACKSPACE, SDLK_LSHIFT,
                            SDLK_RSHIFT,   SDLK_LCTRL,  SDLK_RCTRL,  SDLK_LALT,      SDLK_RALT,      SDLK_PAGEUP,
                            SDLK_PAGEDOWN, SDLK_HOME,   SDLK_END,    SDLK_INSERT,    SDLK_DELETE,    SDLK_CAPSLOCK,
                            SDLK_KP0,      SDLK_KP5,    SDLK_KP9,    SDLK_KP_PERIOD, SDLK_KP_ENTER,  SDLK_KP_EQUALS};
    std::vector<PageWord> seen;
    for (const SDLKey key : named) {
        const PageWord word = keyNameWord(key);
        ASSERT_NE(word, kPageWordCount) << key;
        EXPECT_EQ(pageWordStyle(word), WordStyleKeyName) << key;
        for (const PageWord other : seen) EXPECT_NE(word, other) << key;
        seen.push_back(word);
    }
    EXPECT_EQ(keyNameWord(SDLK_KP_ENTER), WordKeypadEnter);
    EXPECT_EQ(keyNameWord(SDLK_KP7), WordKeypad7);
    for (const SDLKey plain : {SDLK_a, SDLK_z, SDLK_0, SDLK_9, SDLK_F1, SDLK_F12, SDLK_UP, SDLK_LEFT, SDLK_UNKNOWN})
        EXPECT_EQ(keyNameWord(plain), kPageWordCount) << plain;
}

}  // namespace
