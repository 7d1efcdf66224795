// gameplay/run_timer.cpp -- the run timer's steps, its text and its place on
// the side panel.
#include "gameplay/run_timer.h"

#include <cstdio>

#include "gameplay/play_state.h"
#include "graphics/blit.h"
#include "graphics/sprite_bank.h"
#include "graphics/text.h"

namespace {

constexpr int kPanelX = 950;
// Below the "Time" sign, two lines: glyphs hang from y - 58 to y - 25.
constexpr int kLevelTimeY = 705;
constexpr int kGameTimeY = 745;
constexpr int kBandTop = 58;
constexpr int kBandBottom = 25;
constexpr int kBandHalfWidth = 60;

void drawLine(int y, uint32_t ms) {
    char text[24];
    formatTimer(ms, text, sizeof text);
    // The page drawn on held the text of two frames ago: the canvas comes
    // back under it first.
    const Sprite& canvas = spriteBank[SpritePlayCanvas];
    if (!canvas.surfaces.empty() && canvas.surfaces[0])
        restoreRect(canvas, kPanelX - kBandHalfWidth, y - kBandBottom, kPanelX + kBandHalfWidth, y - kBandTop,
                    canvas.surfaces[0]);
    drawText(kPanelX - textWidth(text) / 2, y, text);
}

uint32_t msOf(uint32_t steps) { return steps * static_cast<uint32_t>(kStepMs); }

}  // namespace

void startRunTimer(RunTimer& timer) { timer = RunTimer{}; }

bool stepWasPlayed(const RunTimer& timer, const PlayState& game) {
    return game.phase == PlayPhase::Running && game.paused == 0 && !timer.levelCoupled;
}

void countStep(RunTimer& timer, const PlayState& game) {
    if (!stepWasPlayed(timer, game)) return;
    timer.gameSteps += 1;
    timer.levelSteps += 1;
    if (game.train.levelComplete) timer.levelCoupled = true;
}

uint32_t noteLevelWon(RunTimer& timer) {
    const uint32_t won = timer.levelSteps;
    if (timer.levelsWon >= 0 && timer.levelsWon < kMaxLevels) timer.wonSteps[timer.levelsWon++] = won;
    timer.levelSteps = 0;
    timer.levelCoupled = false;
    return won;
}

void restartLevelTimer(RunTimer& timer) {
    timer.gameSteps -= timer.levelSteps;
    timer.levelSteps = 0;
    timer.levelCoupled = false;
}

uint32_t gameTimerMs(const RunTimer& timer) { return msOf(timer.gameSteps); }

uint32_t levelTimerMs(const RunTimer& timer) { return msOf(timer.levelSteps); }

void formatTimer(uint32_t ms, char* out, size_t size) { formatTenths(ms, out, size); }

void drawRunTimer(const RunTimer& timer) {
    drawLine(kLevelTimeY, levelTimerMs(timer));
    // On the game's first level the two would say the same.
    if (timer.levelsWon > 0) drawLine(kGameTimeY, gameTimerMs(timer));
}
