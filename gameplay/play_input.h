// gameplay/play_input.h -- what the player does during one step of play, as
// a plain record: the keyboard, the mouse and the pad all come down to it, and
// a recorded run or the autopilot feeds the same record.
#pragma once

#include <cstdint>

// Presses one step can hold; more in one step are dropped.
constexpr int kStepPressCapacity = 8;
// A press that is no key: the window lost the focus, or the pause menu closed.
// Either leaves the game paused.
constexpr int32_t kPausePress = -1;
// A press that is no key: a key or a click during the stop after a crash or a
// completed level, which ends the stop once its card has been seen.
constexpr int32_t kSkipStopPress = -2;

struct PlayInput {
    int32_t heldArrows = 0;  // HeldUp, HeldDown, HeldLeft, HeldRight
    // The key the step acts on: the one held, or one pressed and let go since
    // the last step; 0 for none.
    int32_t key = 0;
    // Keys that act once as they go down (P, H) and kPausePress, in order.
    int32_t pressCount = 0;
    int32_t presses[kStepPressCapacity] = {};
    int32_t clicks = 0;  // mouse-button presses: each turns the next junction clockwise
};

// Adds a press to the step's record; false, with the record unchanged, when it
// holds kStepPressCapacity already.
bool addPress(PlayInput& input, int32_t press);

// The play screen's input between two steps. A key pressed and let go before
// the step comes (its release in the same batch of events) still acts once:
// it is kept as tapped until a step takes it.
struct InputCollector {
    int32_t heldArrows = 0;
    int32_t heldKey = 0;  // the last key pressed while it, or an arrow, stays down
    int32_t tapped = 0;
    PlayInput pending;  // the presses and clicks since the last step
};

void collectKeyDown(InputCollector& collector, int key);
void collectKeyUp(InputCollector& collector, int key);
void collectClick(InputCollector& collector);
// The window lost the focus or the pause menu closed: the game pauses. Keys
// let go elsewhere send no release here, so they are forgotten when asked.
void collectPause(InputCollector& collector, bool forgetKeys);
void forgetHeldKeys(InputCollector& collector);
// The record of the next step; what acts once is used up by it.
PlayInput takeStepInput(InputCollector& collector);
