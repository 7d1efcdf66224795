// tests/screens/controls_test.cpp -- the controls page: a chosen row takes
// the next key (F12 too), swapped with the action that had it, a click
// gives up the wait, the reset puts back the defaults, and every change is
// on disk as it is made.
#include <vector>

#include "base/settings.h"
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

}  // namespace
