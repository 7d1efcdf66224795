// gameplay/play_loop.cpp -- the play screen: events, play time, the train's
// advance each frame, and the steps between levels.
#include "gameplay/play_loop.h"

#include <SDL.h>

#include "audio/movie_player.h"
#include "audio/sound_manager.h"
#include "base/frame_clock.h"
#include "base/persistent_state.h"
#include "base/screen_surface.h"
#include "base/settings.h"
#include "core/host/host.h"
#include "gameplay/level_set.h"
#include "gameplay/play_state.h"
#include "graphics/draw_list.h"
#include "graphics/sprite_ids.h"
#include "screens/screens.h"

namespace {

constexpr char kCrashMovie[] = "movies/crash.divx";

void flipPage() {
    hostFlip(screen);
    playState.parity = (playState.parity + 1) % 2;
}

// Keys let go while another window had the focus, or in the pause menu,
// send no release here: held, they would end the pause at once and steer on.
void forgetHeldKeys() {
    heldArrows = 0;
    playState.lastKey = 0;
}

}  // namespace

void presentPlayCanvas() {
    resetPage(drawLists[playState.parity], SpritePlayCanvas);
    flipPage();
    resetPage(drawLists[playState.parity], SpritePlayCanvas);
}

ScreenState runPlay() {
    int i = persistentState.level;
    if (i < 0 || i >= levelSet.count) i = 0;
    if (levelSet.count < 1) return ScreenState::MainMenu;
    playState.hintOn = 1;
    currentGameAssisted = false;
    startLevel(i);
    presentPlayCanvas();
    playState.paused = 1;
    frameClock.now = frameTicks();
    playState.playTime = 0;
    playState.lastKey = 0;
    persistentState.lives = kStartLives;
    persistentState.score = 0;
    // A held stick is a held arrow here, one press however long it is held.
    const HostGamepadRepeat noRepeat(false);
    Train& train = playState.train;
    for (;;) {
        // A key pressed and let go between two frames acts once all the
        // same: its release comes in the same batch of events and would
        // otherwise clear it before the frame handles it.
        int pressedThisFrame = 0;
        SDL_Event event;
        while (hostPollEvent(&event)) {
            switch (event.type) {
            case SDL_ACTIVEEVENT:
                if (event.active.gain == 1) {
                    presentPlayCanvas();
                } else {
                    playState.paused = 1;
                    // Only the pointer leaving keeps the keyboard: its
                    // releases still arrive here.
                    if (event.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE)) {
                        forgetHeldKeys();
                        pressedThisFrame = 0;
                    }
                }
                break;
            case SDL_KEYDOWN:
                if (event.key.state != SDL_PRESSED) break;
                event.key.keysym.sym = static_cast<SDLKey>(playKeyOf(event.key.keysym));
                if (event.key.keysym.sym == SDLK_ESCAPE) {
                    const ScreenState next = runPauseMenu(menuState);
                    if (next != ScreenState::Play) return next;
                    composePlayCanvas(i);
                    presentPlayCanvas();
                    playState.paused = 1;
                    forgetHeldKeys();
                    pressedThisFrame = 0;
                } else if (actsOncePerPress(event.key.keysym.sym)) {
                    // Handled as the key goes down, however long it is held;
                    // the press is used up, so no held or tapped key acts in
                    // its stead.
                    playState.lastKey = 0;
                    pressedThisFrame = 0;
                    if (train.stopUntil == -1) handlePlayKey(event.key.keysym.sym);
                } else {
                    playState.lastKey = event.key.keysym.sym;
                    pressedThisFrame = event.key.keysym.sym;
                    heldArrows |= arrowBit(event.key.keysym.sym);
                }
                break;
            case SDL_KEYUP:
                event.key.keysym.sym = static_cast<SDLKey>(playKeyOf(event.key.keysym));
                heldArrows &= ~arrowBit(event.key.keysym.sym);
                if (heldArrows == 0) playState.lastKey = 0;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.state == SDL_PRESSED) cyclePreference();
                break;
            case SDL_QUIT: return ScreenState::Quit;
            default: break;
            }
        }
        const int key = playState.lastKey != 0 ? playState.lastKey : pressedThisFrame;
        if (key != 0 && train.stopUntil == -1) handlePlayKey(key);
        stepFrame();
        int dt;
        if (playState.paused || train.stopUntil > frameClock.now) {
            frameClock.previous = frameClock.now;
            dt = 0;
        } else {
            dt = frameClock.now - frameClock.previous;
        }
        playState.playTime += dt;
        if (train.stopUntil == -1 && !playState.paused) advanceTrain(dt, playState.playTime);
        drawPlayFrame();
        flipPage();
        if (train.stopUntil >= 0 && frameClock.now > train.stopUntil) {
            if (persistentState.lives < 0)
                return playInterlude(kCrashMovie) == MovieResult::Quit ? ScreenState::Quit
                                                                       : ScreenState::EnterHighScore;
            if (train.levelComplete) {
                // The level reached is the player's from the moment it is
                // won: written before the interlude, so a crash, a hang-up
                // or a power cut during it keeps it.
                const bool lastLevel = i + 1 >= levelSet.count;
                if (!lastLevel && i + 1 > persistentState.highestLevel) persistentState.highestLevel = i + 1;
                savePreferences();
                if (playInterlude(nullptr) == MovieResult::Quit) return ScreenState::Quit;
                i += 1;
                if (lastLevel) {
                    persistentState.score += persistentState.lives * kLifeBonus;
                    return ScreenState::EnterHighScore;
                }
            }
            nextTune();
            startLevel(i);
            presentPlayCanvas();
            playState.playTime = 0;
            playState.paused = 1;
            forgetHeldKeys();
        }
    }
}
