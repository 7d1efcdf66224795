// gameplay/play_state.h -- the state of the running game (board, train,
// preferences, pause and hint flags) and the steps of the play loop.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "gameplay/board.h"
#include "gameplay/train.h"

struct PlayState {
    uint8_t paused = 0;
    int32_t playTime = 0;
    int32_t lastKey = 0;
    int32_t preferences[4] = {DirUp, DirDown, DirLeft, DirRight};
    Board board{};
    Train train{};
    int32_t screenshotCount = 0;
    int32_t parity = 0;
    uint8_t hintOn = 0;
    PlayState();
};

extern PlayState playState;
// Arrow keys held during play: HeldUp, HeldDown, HeldLeft, HeldRight.
extern int32_t heldArrows;

// Train speeds in pixels a second by difficulty.
constexpr double kSpeedEasy = 80.0;
constexpr double kSpeedNormal = 120.0;
constexpr double kSpeedHard = 180.0;
constexpr int kStartLives = 3;
constexpr int kLifeBonus = 100;  // for each life left after the last level

void startLevel(int levelIndex);
void drawPlayFrame();
void handlePlayKey(int key);
// The key as play's tables know it, through the controls the player chose
// (settings.ini): a remapped key gives its action's default key, a default
// key whose action was given another gives 0.
int playKeyOf(const SDL_keysym& key);
// P, H and F12: handled once as the key goes down, not once a frame while it
// is held, so a press toggles once and takes one picture.
bool actsOncePerPress(int key);
void presentPlayCanvas();
// The arrow-key bit of an SDL key code, 0 for other keys.
int32_t arrowBit(int key);
