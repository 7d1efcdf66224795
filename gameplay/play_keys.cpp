// gameplay/play_keys.cpp -- what a key does to the running game: ending the
// pause, P and H, and the arrows' preferences.
#include <SDL.h>

#include "gameplay/play_state.h"

namespace {

// Keys that end the pause by themselves: Return, space to F11, and Num Lock
// to the left Ctrl. The control codes below space, F12 to F15 and the keys
// from Alt on keep the game paused and go on to their own action, so F12
// takes a screenshot of the paused board.
bool endsPause(int key) {
    return key == SDLK_RETURN || (key >= SDLK_SPACE && key <= SDLK_F11) || (key > SDLK_F15 && key <= SDLK_LCTRL);
}

}  // namespace

int32_t arrowBit(int key) {
    switch (key) {
    case SDLK_UP: return HeldUp;
    case SDLK_DOWN: return HeldDown;
    case SDLK_LEFT: return HeldLeft;
    case SDLK_RIGHT: return HeldRight;
    default: return 0;
    }
}

bool actsOncePerPress(int key) {
    switch (key) {
    case SDLK_p:
    case SDLK_h:
    case SDLK_F12: return true;
    default: return false;
    }
}

void handlePlayKey(int key) {
    if (playState.paused && endsPause(key)) {
        playState.paused = 0;
        return;
    }
    switch (key) {
    case SDLK_p: playState.paused = 1; break;
    case SDLK_h: playState.hintOn = !playState.hintOn; break;
    case SDLK_UP: pressDirection(DirUp); break;
    case SDLK_DOWN: pressDirection(DirDown); break;
    case SDLK_RIGHT: pressDirection(DirRight); break;
    case SDLK_LEFT: pressDirection(DirLeft); break;
    default: break;
    }
}
