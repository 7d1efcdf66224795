// base/screen_state.h -- the codes every screen returns to name the next one.
#pragma once

using ScreenState = int;

enum : int {
    ScreenMainMenu = 1,
    ScreenDifficulty = 3,
    ScreenStartLevel = 4,
    ScreenLanguage = 5,
    ScreenPlay = 6,
    ScreenHighScores = 7,
    ScreenEnterHighScore = 8,
    ScreenOptions = 9,
    ScreenCredits = 10,
    ScreenQuit = 12,
    ScreenEditor = 13,
};
