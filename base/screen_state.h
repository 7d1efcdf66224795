// base/screen_state.h -- the codes every screen returns to name the next one.
#pragma once

// The numbers are also the codes of the user events the window's menu bar
// sends (New game, High scores, Options), which the screen loop hands on as
// the next screen.
enum class ScreenState : int {
    Stay = 0,  // a key or event that leaves the current screen running
    MainMenu = 1,
    Difficulty = 3,
    StartLevel = 4,
    Language = 5,
    Play = 6,
    HighScores = 7,
    EnterHighScore = 8,
    Options = 9,
    Credits = 10,
    Quit = 12,
    Editor = 13,
    WatchReplay = 14,  // the recorded game of chosenReplay (base/replay_links.h)
    Attract = 15,      // the main menu left alone: the best recorded game until any input
};
