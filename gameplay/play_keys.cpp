// gameplay/play_keys.cpp -- what a key does during play: ending the pause,
// P and H, the arrows' preferences and the numbered screenshots.
#include <SDL.h>

#include "base/screen_surface.h"
#include "base/settings.h"
#include "core/host/host.h"
#include "gameplay/play_state.h"
#include "graphics/screenshot.h"

namespace {

// Keys that end the pause by themselves: Return, space to F11, and Num Lock
// to the left Ctrl. The control codes below space, F12 to F15 and the keys
// from Alt on keep the game paused and go on to their own action, so F12
// takes a screenshot of the paused board.
bool endsPause(int key) {
    return key == SDLK_RETURN || (key >= SDLK_SPACE && key <= SDLK_F11) || (key > SDLK_F15 && key <= SDLK_LCTRL);
}

// The count still numbers the pictures of this game; the file's name comes
// from the time it was taken, so no earlier picture is ever replaced.
void saveNumberedScreenshot() {
    playState.screenshotCount += 1;
    writeScreenshot(screen);
}

}  // namespace

int playKeyOf(const SDL_keysym& key) {
    switch (hostPadControlOf(key)) {
    case HostPadNone: return playKeyOfKey(gameSettings, key.sym);
    case HostPadButton: return playKeyOfPadButton(gameSettings, hostPadButtonOf(key));
    // The pad's stick and hat always steer, its first buttons and Start
    // keep their Return and Escape.
    default: return key.sym;
    }
}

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
    case SDLK_F12: saveNumberedScreenshot(); break;
    default: break;
    }
}
