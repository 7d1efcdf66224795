// gameplay/play_feedback.cpp -- the prompt on the side panel, the
// level-complete card and the crash shown on the board.
#include "gameplay/play_feedback.h"

#include <algorithm>
#include <cmath>

#include "gameplay/board_geometry.h"
#include "gameplay/items.h"
#include "gameplay/level_format.h"
#include "gameplay/play_state.h"
#include "graphics/sprite_bank.h"
#include "graphics/sprite_format.h"
#include "graphics/sprite_ids.h"

LevelStart levelStart;

namespace {

// The prompt stands in the panel's tray below the lives, clear of the board.
constexpr int kPromptX = 950, kPromptY = 574;
// The lesson fills the rest of the tray below the prompt.
constexpr int kLessonY = 680;

// The cards stand on the middle of the board.
constexpr int kBoardCentreX = kPlayBoardOrigin + kBoardColumns * kCellSize / 2;
constexpr int kBoardCentreY = kPlayBoardOrigin + kBoardRows * kCellSize / 2;
// The tally card: its title at the top, four rows below.
constexpr int kTitleDropFromCentre = 112;
constexpr int kFirstRowFromCentre = -40, kRowStep = 52;
constexpr int kLabelFromCentre = -88;  // the labels' middle
constexpr int kNumberRightFromCentre = 182;
// The lives-left card stands above or below the middle, away from the crash.
constexpr int kLivesCardOffsetY = 150;
constexpr int kLivesLabelFromCentre = -50, kLivesNumberFromCentre = 140;
constexpr int kDigitGap = 1;

// The crash: the cars shake for a moment, a puff rises from the engine's
// nose, and the lives left show once the puff has risen.
constexpr int kJoltMs = 450;
constexpr double kJoltPixels = 5.0;
constexpr double kJoltPeriodMs = 55.0;
constexpr int kPuffMs = 1100;
constexpr int kPuffRisePixels = 34;
constexpr int kPuffCount = 3;
constexpr int kPuffStaggerMs = 160;
constexpr int kPuffSpreadPixels = 12;
constexpr int kLivesCardAfterMs = 750;
constexpr int kPuffFrameCount = 50;

int countCells(const PlayState& game, int first, int last) {
    int n = 0;
    for (const int32_t cell : game.board.cells)
        if (cell >= first && cell <= last) ++n;
    return n;
}

int digitWidth(int d) {
    const Sprite* digits = findSprite(SpriteDigits);
    if (!digits || d < 0 || d >= digits->frameCount) return 0;
    return digits->frames[static_cast<size_t>(d)].width;
}

int frameWidthOf(int sprite, int frame) {
    const Sprite* s = findSprite(sprite);
    if (!s || frame < 0 || frame >= s->frameCount) return 0;
    return s->frames[static_cast<size_t>(frame)].width;
}

// A number's digits pushed one by one, so the page erases them, ending at
// right; returns the number's left edge.
int pushNumberEndingAt(DrawList& list, int right, int y, int n, int minDigits = 1) {
    n = std::max(n, 0);
    int digits = 0;
    do {
        const int d = n % 10;
        const int w = digitWidth(d);
        pushFrame(list, SpriteDigits, d, right - w / 2, y);
        right -= w + kDigitGap;
        n /= 10;
        ++digits;
    } while (n != 0 || digits < minDigits);
    return right + kDigitGap;
}

void drawTallyCard(const PlayState& game, DrawList& list) {
    const LevelTally t = levelTally(game);
    const int x = kBoardCentreX, y = kBoardCentreY;
    pushFrame(list, SpriteBackPlay, PlayCardComplete, x, y);
    pushFrame(list, SpriteTextPlaySigns, PlaySignCompleteTitle, x, y - kTitleDropFromCentre);
    const int numbers[] = {t.wagons, t.items, t.points};
    const int right = x + kNumberRightFromCentre;
    for (int row = 0; row < 4; ++row) {
        const int rowY = y + kFirstRowFromCentre + kRowStep * row;
        pushFrame(list, SpriteTextPlaySigns, PlaySignWagons + row, x + kLabelFromCentre, rowY);
        if (row < 3) {
            pushNumberEndingAt(list, right, rowY, numbers[row]);
        } else {
            int minutes = 0, seconds = 0;
            tallyTime(t.timeMs, minutes, seconds);
            const int left = pushNumberEndingAt(list, right, rowY, seconds, 2);
            const int colon = frameWidthOf(SpriteBackPlay, PlayCardColon);
            pushFrame(list, SpriteBackPlay, PlayCardColon, left - kDigitGap - colon / 2, rowY);
            pushNumberEndingAt(list, left - 2 * kDigitGap - colon, rowY, minutes);
        }
    }
}

void drawCrash(const PlayState& game, DrawList& list, int32_t elapsed) {
    // The engine stands where its nose hit.
    const CarPose& engine = game.train.carPoses[0];
    const int x = kPlayBoardOrigin + engine.frontX, y = kPlayBoardOrigin + engine.frontY;
    for (int k = 0; k < kPuffCount; ++k) {
        const int age = elapsed - k * kPuffStaggerMs;
        if (age < 0 || age >= kPuffMs) continue;
        const int frame = age * kPuffFrameCount / kPuffMs;
        const int side = (k == 1 ? -1 : k == 2 ? 1 : 0) * kPuffSpreadPixels;
        pushFrame(list, SpritePuff, frame, x + side * age / kPuffMs, y - kPuffRisePixels * age / kPuffMs);
    }
    if (elapsed < kLivesCardAfterMs) return;
    const int cardY = y > kBoardCentreY ? kBoardCentreY - kLivesCardOffsetY : kBoardCentreY + kLivesCardOffsetY;
    pushFrame(list, SpriteBackPlay, PlayCardLivesLeft, kBoardCentreX, cardY);
    // The crash that had no spare life left ends the game: its card says
    // so, where a second "0 left" would only repeat the crash before.
    if (game.lives < 0) {
        pushFrame(list, SpriteTextPlaySigns, PlaySignGameOver, kBoardCentreX, cardY);
        return;
    }
    pushFrame(list, SpriteTextPlaySigns, PlaySignLivesLeft, kBoardCentreX + kLivesLabelFromCentre, cardY);
    pushNumberEndingAt(list, kBoardCentreX + kLivesNumberFromCentre, cardY, game.lives);
}

}  // namespace

void beginLevelFeedback(const PlayState& game) {
    levelStart.score = game.score;
    levelStart.wagons = countCells(game, CellWagon, CellWagon);
    levelStart.items = countCells(game, CellStretch, CellLife);
}

FeedbackKind feedbackOf(const PlayState& game) {
    if (game.train.stopUntil < 0) return FeedbackKind::None;
    return game.train.levelComplete ? FeedbackKind::LevelComplete : FeedbackKind::Crash;
}

int32_t feedbackElapsed(const PlayState& game) {
    if (game.train.stopUntil < 0) return 0;
    return std::max(0, game.clockMs - (game.train.stopUntil - kStopMs));
}

bool feedbackSkippable(const PlayState& game) {
    return feedbackOf(game) != FeedbackKind::None && feedbackElapsed(game) >= kFeedbackSkipAfterMs;
}

LevelTally levelTally(const PlayState& game) {
    LevelTally t;
    t.wagons = levelStart.wagons - countCells(game, CellWagon, CellWagon);
    t.items = levelStart.items - countCells(game, CellStretch, CellLife);
    t.points = game.score - levelStart.score;
    t.timeMs = game.playTime;
    return t;
}

void trainJolt(const PlayState& game, int& dx, int& dy) {
    dx = dy = 0;
    if (feedbackOf(game) != FeedbackKind::Crash) return;
    const int elapsed = feedbackElapsed(game);
    if (elapsed >= kJoltMs) return;
    const double fade = 1.0 - static_cast<double>(elapsed) / kJoltMs;
    const double phase = elapsed / kJoltPeriodMs * 2.0 * 3.14159265358979;
    dx = static_cast<int>(std::lround(kJoltPixels * fade * std::sin(phase)));
    dy = static_cast<int>(std::lround(kJoltPixels * 0.6 * fade * std::cos(phase * 1.3)));
}

void drawPausePrompt(DrawList& list) { pushFrame(list, SpriteTextPlaySigns, PlaySignPrompt, kPromptX, kPromptY); }

void drawLessonSign(int level, DrawList& list) {
    if (level >= 0 && level < kLessonSignCount) pushFrame(list, SpriteTextPressKey, 1 + level, kPromptX, kLessonY);
}

void drawFeedback(const PlayState& game, DrawList& list) {
    switch (feedbackOf(game)) {
    case FeedbackKind::LevelComplete: drawTallyCard(game, list); break;
    case FeedbackKind::Crash: drawCrash(game, list, feedbackElapsed(game)); break;
    case FeedbackKind::None: break;
    }
}

void tallyTime(int32_t timeMs, int& minutes, int& seconds) {
    const int32_t total = std::max(timeMs, 0) / 1000;
    minutes = total / 60;
    seconds = total % 60;
}
