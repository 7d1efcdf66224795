// screens/screens.h -- the menu screens, one unit each.
#pragma once

#include <string>

#include "base/screen_state.h"
#include "screens/screen_framework.h"

// Each page as a screen of the loop, set up as it is made, and the call that
// runs it on the loop until it ends.
std::unique_ptr<Screen> mainMenuScreen(MenuState& menu);
ScreenState runMainMenu(MenuState& menu);
std::unique_ptr<Screen> startLevelScreen(MenuState& menu);
ScreenState runStartLevelScreen(MenuState& menu);
std::unique_ptr<Screen> difficultyScreen(MenuState& menu);
ScreenState runDifficultyScreen(MenuState& menu);
// mode 0 view, 1 insertion and name entry
std::unique_ptr<Screen> highScoreScreen(MenuState& menu, int mode);
ScreenState runHighScoreScreen(MenuState& menu, int mode);
ScreenState runOptionsScreen(MenuState& menu);
std::unique_ptr<Screen> optionsScreen(MenuState& menu);
void setUpOptionsPage(MenuState& menu);
std::unique_ptr<Screen> languageScreen(MenuState& menu);
ScreenState runLanguageScreen(MenuState& menu);
// The controls page, from the options; ends with ScreenState::MainMenu when
// left by its back sign or Escape.
std::unique_ptr<Screen> controlsScreen(MenuState& menu);
ScreenState runControlsScreen(MenuState& menu);
// The pause menu over the game as the screen shows it now, to be pushed;
// redrawGame (or null) draws the game's picture on the screen again, in the
// language now chosen, after the options page, for the panel to stand over.
std::unique_ptr<Screen> pauseMenuScreen(MenuState& menu, void (*redrawGame)() = nullptr);
ScreenState runPauseMenu(MenuState& menu);
// The credits movie; always ends with ScreenState::MainMenu.
std::unique_ptr<Screen> creditsScreen();
ScreenState showCredits();
// The credits' strip of a language ("credits/credits_de.png"), English for a
// language the game does not have.
std::string creditsStripName(int language);
// Loads that strip (English when the language's is missing) for the next
// credits; false, after saying why, when neither serves.
bool loadCreditsFor(int language);
void setUpPauseMenu(MenuState& menu);
