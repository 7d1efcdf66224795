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

}  // namespace

void startRunTimer(RunTimer& timer, const PlayState& game) {
    timer = RunTimer{};
    timer.levelStartStep = game.steps;
}

void noteLevelWon(RunTimer& timer, const PlayState& game) {
    if (timer.levelsWon >= 0 && timer.levelsWon < kMaxLevels)
        timer.levelSteps[timer.levelsWon++] = game.steps - timer.levelStartStep;
    timer.levelStartStep = game.steps;
}

uint32_t gameTimerMs(const PlayState& game) { return game.steps * static_cast<uint32_t>(kStepMs); }

uint32_t levelTimerMs(const RunTimer& timer, const PlayState& game) {
    return (game.steps - timer.levelStartStep) * static_cast<uint32_t>(kStepMs);
}

void formatTimer(uint32_t ms, char* out, size_t size) { formatTenths(ms, out, size); }

void drawRunTimer(const RunTimer& timer, const PlayState& game) {
    drawLine(kLevelTimeY, levelTimerMs(timer, game));
    // On the game's first level the two would say the same.
    if (timer.levelsWon > 0) drawLine(kGameTimeY, gameTimerMs(game));
}
