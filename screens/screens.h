// screens/screens.h -- the menu screens, one unit each.
#pragma once

#include <string>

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
// The credits movie; always returns ScreenState::MainMenu.
ScreenState showCredits();
// The credits' strip of a language ("credits/credits_de.png"), English for a
// language the game does not have.
std::string creditsStripName(int language);
// Loads that strip (English when the language's is missing) for the next
// credits; false, after saying why, when neither serves.
bool loadCreditsFor(int language);
void setUpPauseMenu(MenuState& menu);
