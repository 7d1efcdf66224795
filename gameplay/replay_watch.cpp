// gameplay/replay_watch.cpp -- the replay screen: the recorded game stepped
// from its file at the speed it was played (four times that while fast),
// drawn as play draws it, with a sign of whose game it is on the board.
#include "gameplay/replay_watch.h"

#include <SDL.h>

#include <cstdio>
#include <memory>

#include "base/frame_clock.h"
#include "base/replay_links.h"
#include "base/screen_surface.h"
#include "host/host.h"
#include "gameplay/board.h"
#include "gameplay/level_set.h"
#include "gameplay/play_loop.h"
#include "gameplay/play_state.h"
#include "gameplay/replay_run.h"
#include "graphics/blit.h"
#include "graphics/draw_list.h"
#include "graphics/sprite_bank.h"
#include "graphics/sprite_ids.h"
#include "graphics/text.h"

namespace {

constexpr int kFastFactor = 4;
// The sign stands in the side panel's foot, below the ten lives it can show,
// and the player's name under it, as much of it as the panel holds.
constexpr int kSignX = 950, kSignY = 636;
constexpr int kNameY = 724;
constexpr int kNameRoom = 116;
// Once the recording ends, its last picture stays this long.
constexpr int kEndHoldMs = 3000;

// The level's board with the sign painted on the canvas, so that erasing the
// cars restores it too.
void showBoard(const std::string& whose) {
    composePlayCanvas(playState.level);
    const Sprite& canvas = spriteBank[SpritePlayCanvas];
    if (!canvas.surfaces.empty() && canvas.surfaces[0] != nullptr) {
        SDL_Surface* target = canvas.surfaces[0];
        drawFrame(spriteBank[SpriteTextLevel], kSignX, kSignY, kReplaySignFrame, target);
        std::string name = whose;
        while (!name.empty() && textWidth(name.c_str()) > kNameRoom) name.pop_back();
        if (!name.empty()) drawText(kSignX - textWidth(name.c_str()) / 2, kNameY, name.c_str(), target);
    }
    presentPlayCanvas();
}

// The player's level set and game, put back when the screen is left.
struct KeptGame {
    std::unique_ptr<LevelSet> levels = std::make_unique<LevelSet>(levelSet);
    std::unique_ptr<PlayState> game = std::make_unique<PlayState>(playState);
    ~KeptGame() {
        levelSet = *levels;
        playState = *game;
    }
};

}  // namespace

ScreenState runReplayWatch(const Replay& replay, const std::string& whose, ScreenState back, WatchMode mode) {
    KeptGame kept;
    // The game's cards are frames of the board's picture, drawn whenever
    // the recorded game stops on one.
    const SpriteHold cards(SpriteBackPlay);
    ReplayCursor cursor;
    std::string why;
    if (!startReplay(replay, cursor, why)) {
        std::fprintf(stderr, "ferrowick: the replay cannot be shown: %s\n", why.c_str());
        return back;
    }
    showBoard(whose);
    frameClock.now = frameTicks();
    int owedMs = 0;
    int endedMs = 0;
    bool paused = false, fast = false;
    for (;;) {
        SDL_Event event;
        while (hostPollEvent(&event)) {
            if (event.type == SDL_QUIT) return ScreenState::Quit;
            if (event.type == SDL_ACTIVEEVENT && event.active.gain == 1) presentPlayCanvas();
            if (mode == WatchMode::Attract &&
                (event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_JOYBUTTONDOWN))
                return back;
            if (event.type != SDL_KEYDOWN || event.key.state != SDL_PRESSED) continue;
            switch (event.key.keysym.sym) {
            case SDLK_ESCAPE: return back;
            case SDLK_p: paused = !paused; break;
            case SDLK_RIGHT: fast = !fast; break;
            default: break;
            }
        }
        stepFrame();
        int steps = stepsForFrame(frameClock.now - frameClock.previous, owedMs) * (fast ? kFastFactor : 1);
        if (paused) steps = 0;
        bool newBoard = false;
        for (; steps > 0 && !cursor.ended; --steps) {
            const ReplayTick tick = advanceReplay(replay, cursor);
            if (tick.nextLevel || tick.event == StepEvent::LevelRestarted) {
                newBoard = true;
                break;
            }
        }
        if (newBoard) showBoard(whose);
        drawPlayFrame(playState, drawLists[playScreen.parity]);
        hostFlip(screen);
        playScreen.parity = (playScreen.parity + 1) % 2;
        if (cursor.ended && !paused) {
            endedMs += frameClock.now - frameClock.previous;
            if (endedMs >= kEndHoldMs) return back;
        }
    }
}

bool bestRecordedGame(Replay& replay, std::string& whose) {
    std::string best;
    int32_t bestScore = -1;
    forEachRecordedGame([&](const std::string& path, int32_t score, const std::string& name) {
        if (score <= bestScore) return;
        Replay loaded;
        std::string why;
        if (!loadReplay(path, loaded, why) || !loaded.hasTrailer) return;
        bestScore = score;
        best = name;
        replay = std::move(loaded);
    });
    whose = best;
    return bestScore >= 0;
}

void watchReplayFile(const std::string& path) {
    Replay replay;
    std::string why;
    if (!loadReplay(path, replay, why)) {
        std::fprintf(stderr, "ferrowick: %s: %s\n", path.c_str(), why.c_str());
        return;
    }
    runReplayWatch(replay, nameOfRecordedGame(path), ScreenState::Quit);
}
