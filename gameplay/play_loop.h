// gameplay/play_loop.h -- the play screen: a whole game from the stored level
// until it is lost, won, ended from the pause menu or the window is closed.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "base/screen_state.h"
#include "screens/screen_stack.h"

// What the play screen keeps beside the running game: which page is drawn
// and the count of screenshots taken.
struct PlayScreen {
    int32_t parity = 0;
    int32_t screenshotCount = 0;
};

extern PlayScreen playScreen;

// Whether the game is recorded in the replays folder: a game from the menus
// is, the editor's test play is not.
enum class PlayRecording { NotKept, Kept };
// The game's time and each level's, for the panel's run timer.
struct RunTimer;
extern RunTimer runTimer;

// The play screen of the loop, which pushes the pause menu and the movies
// over itself. It ends with ScreenState::Quit, ScreenState::EnterHighScore,
// or what the pause menu ended with other than ScreenState::Play.
std::unique_ptr<Screen> newPlayScreen(PlayRecording recording = PlayRecording::NotKept);
// Runs the play screen on the loop until it ends.
ScreenState runPlay(PlayRecording recording = PlayRecording::NotKept);
// Shows the freshly composed play canvas on both pages.
void presentPlayCanvas();
// Both pages show the frame of play as it stands, drawn whole.
void presentPlayFrame();
// The steps a frame of frameMs runs, with owedMs the time not yet stepped
// (kept between frames): whole steps only, and after a long stall (a
// suspended machine, a dragged window) no more than a second's worth.
int stepsForFrame(int frameMs, int& owedMs);
// The key as play's tables know it, through the controls the player chose
// (settings.ini): a remapped key gives its action's default key, a default
// key whose action was given another gives 0; the pad's stick, hat, first
// buttons and Start stay as they are.
int playKeyOf(const SDL_keysym& key);
