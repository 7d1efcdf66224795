// gameplay/play_feedback.h -- what play shows of what just happened: the
// prompt on the side panel while paused, the level-complete card with the
// level's tally, and a crash on the board (the cars jolt, a puff rises where
// the engine hit, then the lives left). All of it is drawn over the board
// from the state below and skipped by any key.
#pragma once

#include <cstdint>

#include "graphics/draw_list.h"

enum class FeedbackKind : uint8_t { None, LevelComplete, Crash };

struct LevelTally {
    int32_t wagons = 0;  // coupled in the level
    int32_t items = 0;   // the other items taken
    int32_t points = 0;  // scored in the level
    int32_t timeMs = 0;  // of play
};

struct PlayFeedback {
    FeedbackKind kind = FeedbackKind::None;
    int32_t since = 0;               // the frame clock when it began
    int32_t crashX = 0, crashY = 0;  // board pixels where the engine's nose hit
    // Counted at the level's (re)start, to tell the tally from.
    int32_t startScore = 0;
    int32_t startWagons = 0;
    int32_t startItems = 0;
    LevelTally tally;
};

extern PlayFeedback playFeedback;

// The card shows this long before a key may end it, so a key meant for the
// train does not skip what it has just done.
constexpr int kFeedbackSkipAfterMs = 400;

// At every level start and restart: nothing shown, the board counted.
void beginLevelFeedback();
// After each advance: when the train has just stopped, the card or the crash
// begins at `now` with what the level's state holds.
void noticeTrainStop(int32_t now);
// A key or a click during the stop: true when it ends the stop now.
bool feedbackSkippable(int32_t now);
// How far the cars are thrown off their places by a crash at `now`.
void trainJolt(int32_t now, int& dx, int& dy);
// The prompt on the panel (while paused) and the cards, onto the page.
void drawPausePrompt(DrawList& list);
void drawFeedback(DrawList& list, int32_t now);
// The tally as the card shows it.
void tallyTime(int32_t timeMs, int& minutes, int& seconds);
