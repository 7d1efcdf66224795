// gameplay/play_loop.cpp -- the play screen: events, keys, play time, the
// train's advance, the frame drawing, and the steps between levels.
#include "gameplay/play_loop.h"

#include <SDL.h>

#include <cstdio>

#include "audio/movie_player.h"
#include "audio/sound_manager.h"
#include "core/frame_clock.h"
#include "core/host/host.h"
#include "core/persistent_state.h"
#include "gameplay/items.h"
#include "gameplay/level_set.h"
#include "gameplay/play_state.h"
#include "graphics/draw_list.h"
#include "graphics/sprite_ids.h"
#include "screens/screens.h"

namespace {

constexpr int kPromptX = 408, kPromptY = 384;
constexpr char kCrashMovie[] = "movies/crash.divx";
constexpr char kScreenshotPattern[] = "screenshot%i.bmp";

// Keys that end the pause by themselves: Return, and the printable and
// editing keys up to F11 and the lock keys; F12 to F15 and the modifiers
// keep the game paused and go on to their own action.
bool endsPause(int key) {
    return key == SDLK_RETURN || (key >= SDLK_SPACE && key <= SDLK_F11) ||
           (key > SDLK_F15 && key <= SDLK_LCTRL);
}

void saveNumberedScreenshot() {
    char name[32];
    std::snprintf(name, sizeof name, kScreenshotPattern, playState.screenshotCount);
    playState.screenshotCount += 1;
    SDL_RWops* file = SDL_RWFromFile(name, "wb");
    if (file != nullptr) SDL_SaveBMP_RW(screen, file, 1);
}

void flipPage() {
    hostFlip(screen);
    playState.parity = (playState.parity + 1) % 2;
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

void presentPlayCanvas() {
    resetPage(drawLists[playState.parity], SpritePlayCanvas);
    flipPage();
    resetPage(drawLists[playState.parity], SpritePlayCanvas);
}

void startLevel(int i) {
    persistentState.level = i;
    loadBoard(i);
    const LevelRecord& level = levelSet.levels[i];
    // A start direction outside the four would index past the step table.
    const int direction = level.startDirection >= DirLeft && level.startDirection <= DirDown
                              ? level.startDirection
                              : DirRight;
    placeTrain(level.startRow * kBoardColumns + level.startColumn, direction);
    pressDirection(direction);
    heldArrows = 0;
    const int difficulty = persistentState.difficulty;
    persistentState.baseSpeed = difficulty == 0 ? kSpeedEasy : difficulty == 2 ? kSpeedHard : kSpeedNormal;
    persistentState.speed = persistentState.baseSpeed;
    composePlayCanvas(i);
}

void drawPlayFrame() {
    DrawList& list = drawLists[playState.parity];
    eraseList(list, SpritePlayCanvas);
    drawTrain(list);
    if (playState.hintOn && playState.train.nextCell != -1) drawHint(list);
    drawItems(list, playState.playTime);
    if (playState.paused) pushFirstFrame(list, SpriteTextPressKey, kPromptX, kPromptY);
    updatePanel(list, persistentState.lives, persistentState.score);
    drawEffectIndicators(list, playState.playTime);
}

void handlePlayKey(int key) {
    if (playState.paused && endsPause(key)) {
        playState.paused = 0;
        return;
    }
    switch (key) {
    case SDLK_p:
    case 'P':
        playState.paused = 1;
        break;
    case SDLK_h:
    case 'H':
        playState.hintOn = !playState.hintOn;
        break;
    case SDLK_UP: pressDirection(DirUp); break;
    case SDLK_DOWN: pressDirection(DirDown); break;
    case SDLK_RIGHT: pressDirection(DirRight); break;
    case SDLK_LEFT: pressDirection(DirLeft); break;
    case SDLK_F12: saveNumberedScreenshot(); break;
    default: break;
    }
}

ScreenState runPlay() {
    int i = persistentState.level;
    if (i < 0 || i >= levelSet.count) i = 0;
    if (levelSet.count < 1) return ScreenMainMenu;
    playState.hintOn = 1;
    startLevel(i);
    presentPlayCanvas();
    playState.paused = 1;
    frameClock.now = static_cast<int32_t>(SDL_GetTicks());
    playState.playTime = 0;
    playState.lastKey = 0;
    persistentState.lives = kStartLives;
    persistentState.score = 0;
    Train& train = playState.train;
    for (;;) {
        SDL_Event event;
        while (hostPollEvent(&event)) {
            switch (event.type) {
            case SDL_ACTIVEEVENT:
                if (event.active.gain == 1) presentPlayCanvas();
                else playState.paused = 1;
                break;
            case SDL_KEYDOWN:
                if (event.key.state != SDL_PRESSED) break;
                if (event.key.keysym.sym == SDLK_ESCAPE) {
                    const ScreenState next = runPauseMenu(menuState);
                    if (next != ScreenPlay) return next;
                    composePlayCanvas(i);
                    presentPlayCanvas();
                    playState.paused = 1;
                } else {
                    playState.lastKey = event.key.keysym.sym;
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
            case SDL_QUIT:
                return ScreenQuit;
            default:
                break;
            }
        }
        if (playState.lastKey != 0 && train.stopUntil == -1) handlePlayKey(playState.lastKey);
        frameClock.previous = frameClock.now;
        frameClock.now = static_cast<int32_t>(SDL_GetTicks());
        waitForNextFrame();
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
                return playInterlude(kCrashMovie) == ScreenQuit ? ScreenQuit : ScreenEnterHighScore;
            if (train.levelComplete) {
                if (playInterlude(nullptr) == ScreenQuit) return ScreenQuit;
                i += 1;
                if (i >= levelSet.count) {
                    persistentState.score += persistentState.lives * kLifeBonus;
                    return ScreenEnterHighScore;
                }
                if (i > persistentState.highestLevel) persistentState.highestLevel = i;
            }
            nextTune();
            startLevel(i);
            presentPlayCanvas();
            playState.playTime = 0;
            playState.paused = 1;
            heldArrows = 0;
            playState.lastKey = 0;
        }
    }
}
