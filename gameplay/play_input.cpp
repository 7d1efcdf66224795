// gameplay/play_input.cpp -- adding a press to a step's input record, and the
// collector that turns the keys, buttons and focus of the play screen into one
// record a step.
#include "gameplay/play_input.h"

#include <SDL.h>

#include "gameplay/board.h"
#include "gameplay/play_state.h"

bool addPress(PlayInput& input, int32_t press) {
    if (input.pressCount < 0 || input.pressCount >= kStepPressCapacity) return false;
    input.presses[input.pressCount++] = press;
    return true;
}

void collectKeyDown(InputCollector& c, int key) {
    if (actsOncePerPress(key)) {
        // Handled as the key goes down, however long it is held; the press is
        // used up, so no held or tapped key acts in its stead.
        c.heldKey = 0;
        c.tapped = 0;
        if (key != SDLK_F12) addPress(c.pending, key);
        return;
    }
    c.heldKey = key;
    c.tapped = key;
    c.heldArrows |= arrowBit(key);
}

void collectKeyUp(InputCollector& c, int key) {
    c.heldArrows &= ~arrowBit(key);
    if (c.heldArrows == 0) c.heldKey = 0;
}

void collectClick(InputCollector& c) { c.pending.clicks += 1; }

void forgetHeldKeys(InputCollector& c) {
    c.heldArrows = 0;
    c.heldKey = 0;
    c.tapped = 0;
}

void collectPause(InputCollector& c, bool forgetKeys) {
    addPress(c.pending, kPausePress);
    if (forgetKeys) forgetHeldKeys(c);
}

PlayInput takeStepInput(InputCollector& c) {
    PlayInput input = c.pending;
    input.heldArrows = c.heldArrows;
    input.key = c.heldKey != 0 ? c.heldKey : c.tapped;
    c.pending = PlayInput{};
    c.tapped = 0;
    return input;
}
