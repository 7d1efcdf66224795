// screens/screens.h -- the menu screens, one unit each.
#pragma once

#include "base/screen_state.h"
#include "screens/screen_framework.h"

ScreenState runMainMenu(MenuState& menu);
ScreenState runStartLevelScreen(MenuState& menu);
ScreenState runDifficultyScreen(MenuState& menu);
// mode 0 view, 1 insertion and name entry
ScreenState runHighScoreScreen(MenuState& menu, int mode);
ScreenState runOptionsScreen(MenuState& menu);
void setUpOptionsPage(MenuState& menu);
ScreenState runLanguageScreen(MenuState& menu);
ScreenState runPauseMenu(MenuState& menu);
// redrawGame draws the game's picture on the screen again (in the language
// now chosen) after the options page, for the panel to stand over.
ScreenState runPauseMenu(MenuState& menu, void (*redrawGame)());
// The credits movie; always returns ScreenState::MainMenu.
ScreenState showCredits();
void setUpPauseMenu(MenuState& menu);
