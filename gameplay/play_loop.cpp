// gameplay/play_loop.cpp -- the play screen: events, play time, the train's
// advance each frame, and the steps between levels.
#include "gameplay/play_loop.h"

#include <SDL.h>

#include "audio/movie_player.h"
#include "audio/sound_manager.h"
#include "base/frame_clock.h"
#include "base/persistent_state.h"
#include "base/screen_surface.h"
#include "core/host/host.h"
#include "gameplay/level_set.h"
#include "gameplay/play_state.h"
#include "graphics/draw_list.h"
#include "graphics/sprite_ids.h"
#include "screens/movie_screen.h"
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

namespace {

// What play waits for while a screen stands over it.
enum class Waiting { Nothing, Pause, CrashMovie, Interlude };

class PlayScreen : public Screen {
public:
    // A held stick is a held arrow here, one press however long it is held.
    bool padRepeats() const override { return false; }

    void enter() override {
        level_ = persistentState.level;
        if (level_ < 0 || level_ >= levelSet.count) level_ = 0;
        if (levelSet.count < 1) return endScreen(ScreenState::MainMenu);
        playState.hintOn = 1;
        startLevel(level_);
        presentPlayCanvas();
        playState.paused = 1;
        frameClock.now = frameTicks();
        playState.playTime = 0;
        playState.lastKey = 0;
        persistentState.lives = kStartLives;
        persistentState.score = 0;
    }

    void event(SDL_Event& event) override {
        switch (event.type) {
        case SDL_ACTIVEEVENT:
            if (event.active.gain == 1) {
                presentPlayCanvas();
            } else {
                playState.paused = 1;
                // Only the pointer leaving keeps the keyboard: its releases
                // still arrive here.
                if (event.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE)) {
                    forgetHeldKeys();
                    pressedThisFrame_ = 0;
                }
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.state != SDL_PRESSED) break;
            if (event.key.keysym.sym == SDLK_ESCAPE) {
                waiting_ = Waiting::Pause;
                pushScreen(pauseMenuScreen(menuState));
            } else if (actsOncePerPress(event.key.keysym.sym)) {
                // Handled as the key goes down, however long it is held; the
                // press is used up, so no held or tapped key acts in its stead.
                playState.lastKey = 0;
                pressedThisFrame_ = 0;
                if (playState.train.stopUntil == -1) handlePlayKey(event.key.keysym.sym);
            } else {
                playState.lastKey = event.key.keysym.sym;
                pressedThisFrame_ = event.key.keysym.sym;
                heldArrows |= arrowBit(event.key.keysym.sym);
            }
            break;
        case SDL_KEYUP:
            heldArrows &= ~arrowBit(event.key.keysym.sym);
            if (heldArrows == 0) playState.lastKey = 0;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.state == SDL_PRESSED) cyclePreference();
            break;
        case SDL_QUIT: endScreen(ScreenState::Quit); break;
        default: break;
        }
    }

    void frame() override {
        Train& train = playState.train;
        const int key = playState.lastKey != 0 ? playState.lastKey : pressedThisFrame_;
        // A key pressed and let go between two frames acts once all the
        // same: its release came in the same batch of events and would
        // otherwise have cleared it before this frame.
        pressedThisFrame_ = 0;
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
        if (train.stopUntil < 0 || frameClock.now <= train.stopUntil) return;
        if (persistentState.lives < 0) {
            waiting_ = Waiting::CrashMovie;
            return pushScreen(movieScreen(kCrashMovie, -1, -1));
        }
        if (train.levelComplete) {
            // The level reached is the player's from the moment it is won:
            // written before the interlude, so a crash, a hang-up or a power
            // cut during it keeps it.
            const bool lastLevel = level_ + 1 >= levelSet.count;
            if (!lastLevel && level_ + 1 > persistentState.highestLevel) persistentState.highestLevel = level_ + 1;
            savePreferences();
            waiting_ = Waiting::Interlude;
            return pushScreen(interludeScreen(nullptr));
        }
        nextLevel();
    }

    void resume(ScreenState result) override {
        const Waiting waited = waiting_;
        waiting_ = Waiting::Nothing;
        switch (waited) {
        case Waiting::Pause:
            if (result != ScreenState::Play) return endScreen(result);
            composePlayCanvas(level_);
            presentPlayCanvas();
            playState.paused = 1;
            forgetHeldKeys();
            pressedThisFrame_ = 0;
            break;
        case Waiting::CrashMovie:
            endScreen(result == ScreenState::Quit ? ScreenState::Quit : ScreenState::EnterHighScore);
            break;
        case Waiting::Interlude:
            if (result == ScreenState::Quit) return endScreen(ScreenState::Quit);
            level_ += 1;
            if (level_ >= levelSet.count) {
                persistentState.score += persistentState.lives * kLifeBonus;
                return endScreen(ScreenState::EnterHighScore);
            }
            nextLevel();
            break;
        case Waiting::Nothing: break;
        }
    }

private:
    // The level as it stands now begins again (after a crash), or the next
    // one (after an interlude), paused.
    void nextLevel() {
        nextTune();
        startLevel(level_);
        presentPlayCanvas();
        playState.playTime = 0;
        playState.paused = 1;
        forgetHeldKeys();
    }

    int level_ = 0;
    int pressedThisFrame_ = 0;
    Waiting waiting_ = Waiting::Nothing;
};

}  // namespace

std::unique_ptr<Screen> playScreen() { return std::make_unique<PlayScreen>(); }

ScreenState runPlay() { return runScreens(playScreen()); }
