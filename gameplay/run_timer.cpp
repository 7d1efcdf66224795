// gameplay/run_timer.cpp -- the run timer's steps, its text and its place on
// the side panel.
#include "gameplay/run_timer.h"

#include <algorithm>
#include <cstdio>

#include "gameplay/play_state.h"
#include "graphics/blit.h"
#include "graphics/page_words.h"
#include "graphics/sprite_bank.h"
#include "graphics/text.h"

namespace {

constexpr int kTimeBottom = 25;  // glyphs hang from y - 58 to y - 25

// The time is centred on kRunTimerX by taking off half its measured width, so it stays centred as
// its digits grow.
void drawLine(PageWord word, int wordY, int timeY, uint32_t ms) {
    char text[24];
    formatTimer(ms, text, sizeof text);
    drawFrame(spriteBank[SpritePageWords], kRunTimerX, wordY, word);
    drawText(kRunTimerX - textWidth(text) / 2, timeY, text);
}

uint32_t msOf(uint32_t steps) { return steps * static_cast<uint32_t>(kStepMs); }

}  // namespace

// From the sign's top to the game's time.
void wipeRunTimer() {
    const Sprite& canvas = spriteBank[SpritePlayCanvas];
    const Sprite& words = spriteBank[SpritePageWords];
    // With no canvas picture, or no frame for the sign to measure, nothing is restored.
    if (canvas.surfaces.empty() || !canvas.surfaces[0] || words.frameCount <= WordPanelTime) return;
    const SpriteFrame& sign = words.frames[WordPanelTime];
    // The strip is the wider of the fixed 888 to 1012 and the sign's own extent, since a sign
    // reaching past the half width would otherwise leave its edges behind. The right end is the
    // last column covered, hence the - 1.
    const int left = std::min(kRunTimerX - kRunTimerHalfWidth, kRunTimerX - sign.hotX);
    const int right = std::max(kRunTimerX + kRunTimerHalfWidth, kRunTimerX - sign.hotX + sign.width - 1);
    restoreRect(canvas, left, kRunTimerSignY - sign.hotY, right, kRunTimerGameTimeY - kTimeBottom, canvas.surfaces[0]);
}

void startRunTimer(RunTimer& timer) { timer = RunTimer{}; }

bool stepWasPlayed(const RunTimer& timer, const PlayState& game) {
    return game.phase == PlayPhase::Running && game.paused == 0 && !timer.levelCoupled;
}

void countStep(RunTimer& timer, const PlayState& game) {
    // The test comes before levelCoupled is set, so the step that couples the last wagon still
    // counts and the ones after it do not.
    if (!stepWasPlayed(timer, game)) return;
    timer.gameSteps += 1;
    timer.levelSteps += 1;
    if (game.train.levelComplete) timer.levelCoupled = true;
}

uint32_t noteLevelWon(RunTimer& timer) {
    const uint32_t won = timer.levelSteps;
    // Once the table is full the steps are no longer stored, but the level's count still starts
    // again and the result is still returned.
    if (timer.levelsWon >= 0 && timer.levelsWon < kMaxLevels) timer.wonSteps[timer.levelsWon++] = won;
    timer.levelSteps = 0;
    timer.levelCoupled = false;
    return won;
}

void restartLevelTimer(RunTimer& timer) {
    // Every counted step went into both totals, so taking the level's steps off the game's cannot
    // go below zero. This must happen before levelSteps is cleared.
    timer.gameSteps -= timer.levelSteps;
    timer.levelSteps = 0;
    timer.levelCoupled = false;
}

uint32_t gameTimerMs(const RunTimer& timer) { return msOf(timer.gameSteps); }

uint32_t levelTimerMs(const RunTimer& timer) { return msOf(timer.levelSteps); }

void formatTimer(uint32_t ms, char* out, size_t size) { formatTenths(ms, out, size); }

void drawRunTimer(const RunTimer& timer, const PlayState& game) {
    if (game.paused) return;
    drawFrame(spriteBank[SpritePageWords], kRunTimerX, kRunTimerSignY, WordPanelTime);
    drawLine(WordTimerLevel, kRunTimerLevelWordY, kRunTimerLevelTimeY, levelTimerMs(timer));
    // On the game's first level the two would say the same.
    if (timer.levelsWon > 0) drawLine(WordTimerGame, kRunTimerGameWordY, kRunTimerGameTimeY, gameTimerMs(timer));
}
