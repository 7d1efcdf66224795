// gameplay/replay_watch.cpp -- the replay screen: the recorded game stepped
// from its file at the speed it was played (four times that while fast),
// drawn as play draws it, with a sign of whose game it is on the board.
#include "gameplay/replay_watch.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <utility>

#include "base/files.h"
#include "base/frame_clock.h"
#include "base/replay_links.h"
#include "base/screen_surface.h"
#include "base/settings.h"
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
#include "host/host.h"
#include "screens/screen_stack.h"

namespace {

constexpr int kFastFactor = 4;
// Once the recording ends, its last picture stays this long.
constexpr int kEndHoldMs = 3000;

// The level's board with the sign painted on the canvas, so that erasing the
// cars restores it too; the sign and the player's name (as much of it as
// the room holds) stand in the panel's note place, clear of all else.
void showBoard(const std::string& whose) {
    composePlayCanvas(playState.level);
    const Sprite& canvas = spriteBank[SpritePlayCanvas];
    if (!canvas.surfaces.empty() && canvas.surfaces[0] != nullptr) {
        SDL_Surface* target = canvas.surfaces[0];
        drawFrame(spriteBank[SpriteTextLevel], kPanelNoteX, kPanelNoteSignY, kReplaySignFrame, target);
        std::string name = whose;
        while (!name.empty() && textWidth(name.c_str()) > kPanelNoteRoom) name.pop_back();
        if (!name.empty()) drawText(kPanelNoteX - textWidth(name.c_str()) / 2, kPanelNoteLineY, name.c_str(), target);
    }
    presentPlayCanvas();
}

}  // namespace

namespace {

// The recorded game as a screen of the loop: each frame steps it for the
// time the frame took (four times that while fast, none while paused) and
// draws it as play does; it ends a while after the recording does.
class WatchScreen : public Screen {
public:
    WatchScreen(Replay replay, std::string whose, ScreenState back, WatchMode mode, int levelInSet)
        : replay_(std::move(replay)), whose_(std::move(whose)), back_(back), mode_(mode), levelInSet_(levelInSet) {}
    // A pad held right is one press: a repeat would toggle the speed on and off.
    bool padRepeats() const override { return false; }

    void enter() override {
        kept_ = std::make_unique<ReplaySandbox>(false);
        std::string why;
        const bool started =
            levelInSet_ >= 0 ? startLevelRunAt(replay_, levelInSet_, cursor_, why) : startReplay(replay_, cursor_, why);
        if (!started) {
            std::fprintf(stderr, "ferrowick: the replay cannot be shown: %s\n", why.c_str());
            return leave(back_);
        }
        showBoard(whose_);
        frameClock.now = frameTicks();
    }

    void event(SDL_Event& event) override {
        if (event.type == SDL_QUIT) return leave(ScreenState::Quit);
        if (event.type == SDL_ACTIVEEVENT && event.active.gain == 1) presentPlayCanvas();
        if (mode_ == WatchMode::Attract &&
            (event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_JOYBUTTONDOWN))
            return leave(back_);
        if (event.type != SDL_KEYDOWN || event.key.state != SDL_PRESSED) return;
        // The player's chosen keys: the pause's pauses, Right's hurries, the
        // pause menu's leaves.
        switch (playKeyOf(event.key.keysym)) {
        case SDLK_ESCAPE: return leave(back_);
        case SDLK_p: paused_ = !paused_; break;
        case SDLK_RIGHT: fast_ = !fast_; break;
        default: break;
        }
    }

    void frame() override {
        stepFrame();
        int steps = stepsForFrame(frameClock.now - frameClock.previous, owedMs_) * (fast_ ? kFastFactor : 1);
        if (paused_) steps = 0;
        bool newBoard = false;
        for (; steps > 0 && !cursor_.ended; --steps) {
            const ReplayTick tick = advanceReplay(replay_, cursor_);
            if (tick.nextLevel || tick.event == StepEvent::LevelRestarted) {
                newBoard = true;
                break;
            }
        }
        if (newBoard) showBoard(whose_);
        if (gameSettings.runTimer) wipeRunTimer();
        drawPlayFrame(playState, drawLists[playScreen.parity]);
        if (gameSettings.runTimer) drawRunTimer(cursor_.timer, playState);
        hostFlip(screen);
        playScreen.parity = (playScreen.parity + 1) % 2;
        if (cursor_.ended && !paused_) {
            endedMs_ += frameClock.now - frameClock.previous;
            if (endedMs_ >= kEndHoldMs) leave(back_);
        }
    }

private:
    // The player's level set and game come back before the next screen
    // comes on top.
    void leave(ScreenState next) {
        kept_.reset();
        endScreen(next);
    }

    // The game's cards are frames of the board's picture, drawn whenever
    // the recorded game stops on one.
    const SpriteHold cards_{SpriteBackPlay};
    Replay replay_;
    std::string whose_;
    ScreenState back_;
    WatchMode mode_;
    int levelInSet_;
    std::unique_ptr<ReplaySandbox> kept_;
    ReplayCursor cursor_;
    int owedMs_ = 0;
    int endedMs_ = 0;
    bool paused_ = false, fast_ = false;
};

}  // namespace

std::unique_ptr<Screen> replayWatchScreen(Replay replay, std::string whose, ScreenState back, WatchMode mode,
                                          int levelInSet) {
    return std::make_unique<WatchScreen>(std::move(replay), std::move(whose), back, mode, levelInSet);
}

ScreenState runReplayWatch(const Replay& replay, const std::string& whose, ScreenState back, WatchMode mode) {
    return runScreens(replayWatchScreen(replay, whose, back, mode));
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
    if (bestScore >= 0) return true;
    // None of the player's own: the game shipped with the data, whose sign
    // then names no one.
    std::string why;
    const std::string shipped = resourceFilePath(kShippedAttractReplay);
    return fileExists(shipped) && loadReplay(shipped, replay, why) && replay.hasTrailer;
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
