// gameplay/play_feedback.h -- what play shows of what just happened: the
// prompt on the side panel while paused, the level-complete card with the
// level's tally, and a crash on the board (the cars jolt, a puff rises where
// the engine hit, then the lives left). All of it is drawn from the running
// game, which it only reads, during the stop that follows a completed level
// or a crash.
#pragma once

#include <cstdint>

#include "graphics/draw_list.h"

struct PlayState;

enum class FeedbackKind : uint8_t { None, LevelComplete, Crash };

struct LevelTally {
    int32_t wagons = 0;  // coupled in the level
    int32_t items = 0;   // the other items taken
    int32_t points = 0;  // scored in the level
    int32_t timeMs = 0;  // of play
};

// What the tally is told from: the board and the score as the level began.
struct LevelStart {
    int32_t score = 0;
    int32_t wagons = 0;
    int32_t items = 0;
};

extern LevelStart levelStart;

// The side panel's place between the lives and the tray, clear of the
// prompt and the lesson (a level waiting or paused) and of the run timer: a
// sign, and a line under it in the bitmap font's height. A watched game's
// "Replay" sign and name stand there, a practice's restart sign and key.
constexpr int kPanelNoteX = 950, kPanelNoteSignY = 474;
constexpr int kPanelNoteLineY = 555;  // the bitmap font's glyphs from y - 58 to y - 25
constexpr int kPanelNoteLineMiddle = kPanelNoteLineY - 41;
constexpr int kPanelNoteRoom = 116;

// The card shows this long before a key may end it, so a key meant for the
// train does not skip what it has just done.
constexpr int kFeedbackSkipAfterMs = 400;

// At every level start and restart: the board and the score counted.
void beginLevelFeedback(const PlayState& game);
// What the stop the game is in shows; None while the train runs.
FeedbackKind feedbackOf(const PlayState& game);
// Milliseconds of the step clock since the stop began (0 while running).
int32_t feedbackElapsed(const PlayState& game);
// True when a key or a click now ends the stop.
bool feedbackSkippable(const PlayState& game);
LevelTally levelTally(const PlayState& game);
// How far the cars are thrown off their places by the crash.
void trainJolt(const PlayState& game, int& dx, int& dy);
// The prompt on the panel (while paused) and the cards, onto the page.
void drawPausePrompt(DrawList& list);
// Below the prompt on the first levels, the sign of the idea each teaches.
void drawLessonSign(int level, DrawList& list);
void drawFeedback(const PlayState& game, DrawList& list);
// The tally's time as the card shows it.
void tallyTime(int32_t timeMs, int& minutes, int& seconds);
