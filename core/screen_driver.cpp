// core/screen_driver.cpp -- the loop that runs one screen after the other,
// each screen's result naming the next.
#include "core/game_main.h"

bool isDriverScreen(ScreenState code) {
    switch (code) {
    case ScreenMainMenu:
    case ScreenDifficulty:
    case ScreenStartLevel:
    case ScreenLanguage:
    case ScreenPlay:
    case ScreenHighScores:
    case ScreenEnterHighScore:
    case ScreenOptions:
    case ScreenCredits:
    case ScreenEditor:
        return true;
    default:
        return false;  // ScreenQuit and every code no screen runs
    }
}

void runDriver(ScreenState first, ScreenState (*runner)(ScreenState)) {
    for (ScreenState code = first; isDriverScreen(code);) code = runner(code);
}
