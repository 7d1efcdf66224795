// gameplay/play_loop.cpp -- the play screen: events into the step's input,
// fixed steps of the running game for the time each frame took, drawing, and
// what follows a crash or a completed level.
#include "gameplay/play_loop.h"

#include <SDL.h>

#include <random>

#include "audio/movie_player.h"
#include "audio/sound_manager.h"
#include "base/frame_clock.h"
#include "base/persistent_state.h"
#include "base/screen_surface.h"
#include "core/host/host.h"
#include "gameplay/level_set.h"
#include "gameplay/play_state.h"
#include "graphics/draw_list.h"
#include "graphics/screenshot.h"
#include "graphics/sprite_ids.h"
#include "screens/screens.h"

PlayScreen playScreen;

namespace {

constexpr char kCrashMovie[] = "movies/crash.divx";
constexpr int kMostOwedMs = 1000;

void flipPage() {
    hostFlip(screen);
    playScreen.parity = (playScreen.parity + 1) % 2;
}

// The count still numbers the pictures of this game; the file's name comes
// from the time it was taken, so no earlier picture is ever replaced.
void saveNumberedScreenshot() {
    playScreen.screenshotCount += 1;
    writeScreenshot(screen);
}

uint64_t newGameSeed() {
    std::random_device source;
    return (static_cast<uint64_t>(source()) << 32) ^ source();
}

// The level drawn afresh after the board was laid out again.
void showLevel(InputCollector& input) {
    composePlayCanvas(playState.level);
    presentPlayCanvas();
    forgetHeldKeys(input);
}

// Leaving play: the preferences record takes the game's counters, as the
// high-score entry and the save at the end read them there.
ScreenState leave(ScreenState next) {
    copyGameToPreferences(playState, persistentState);
    return next;
}

}  // namespace

void presentPlayCanvas() {
    resetPage(drawLists[playScreen.parity], SpritePlayCanvas);
    flipPage();
    resetPage(drawLists[playScreen.parity], SpritePlayCanvas);
}

int stepsForFrame(int frameMs, int& owedMs) {
    if (frameMs > 0) owedMs += frameMs;
    if (owedMs > kMostOwedMs) owedMs = kMostOwedMs;
    const int steps = owedMs / kStepMs;
    owedMs -= steps * kStepMs;
    return steps;
}

ScreenState runPlay() {
    int i = persistentState.level;
    if (i < 0 || i >= levelSet.count) i = 0;
    if (levelSet.count < 1) return ScreenState::MainMenu;
    newGame(i, persistentState.difficulty, newGameSeed());
    composePlayCanvas(i);
    presentPlayCanvas();
    frameClock.now = frameTicks();
    InputCollector input;
    int owedMs = 0;
    // A held stick is a held arrow here, one press however long it is held.
    const HostGamepadRepeat noRepeat(false);
    for (;;) {
        SDL_Event event;
        while (hostPollEvent(&event)) {
            switch (event.type) {
            case SDL_ACTIVEEVENT:
                if (event.active.gain == 1)
                    presentPlayCanvas();
                else
                    // Only the pointer leaving keeps the keyboard: its
                    // releases still arrive here.
                    collectPause(input, (event.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE)) != 0);
                break;
            case SDL_KEYDOWN:
                if (event.key.state != SDL_PRESSED) break;
                if (event.key.keysym.sym == SDLK_ESCAPE) {
                    // The options page behind the menu saves the preferences.
                    copyGameToPreferences(playState, persistentState);
                    const ScreenState next = runPauseMenu(menuState);
                    if (next != ScreenState::Play) return leave(next);
                    composePlayCanvas(playState.level);
                    presentPlayCanvas();
                    collectPause(input, true);
                } else {
                    if (event.key.keysym.sym == SDLK_F12 && playState.train.stopUntil == -1) saveNumberedScreenshot();
                    collectKeyDown(input, event.key.keysym.sym);
                }
                break;
            case SDL_KEYUP: collectKeyUp(input, event.key.keysym.sym); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.state == SDL_PRESSED) collectClick(input);
                break;
            case SDL_QUIT: return leave(ScreenState::Quit);
            default: break;
            }
        }
        stepFrame();
        StepEvent stepped = StepEvent::None;
        for (int n = stepsForFrame(frameClock.now - frameClock.previous, owedMs); n > 0; --n) {
            stepped = stepPlay(takeStepInput(input));
            if (stepped != StepEvent::None) break;
        }
        drawPlayFrame(playState, drawLists[playScreen.parity]);
        flipPage();
        switch (stepped) {
        case StepEvent::None: break;
        case StepEvent::LevelRestarted:
            nextTune();
            showLevel(input);
            break;
        case StepEvent::GameLost:
            return leave(playInterlude(kCrashMovie) == MovieResult::Quit ? ScreenState::Quit
                                                                         : ScreenState::EnterHighScore);
        case StepEvent::LevelWon: {
            // The level reached is the player's from the moment it is won:
            // written before the interlude, so a crash, a hang-up or a power
            // cut during it keeps it.
            const int won = playState.level;
            if (won + 1 < levelSet.count && won + 1 > persistentState.highestLevel)
                persistentState.highestLevel = won + 1;
            copyGameToPreferences(playState, persistentState);
            savePreferences();
            if (playInterlude(nullptr) == MovieResult::Quit) return leave(ScreenState::Quit);
            if (!beginNextLevel()) return leave(ScreenState::EnterHighScore);
            nextTune();
            showLevel(input);
            break;
        }
        }
    }
}
