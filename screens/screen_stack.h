// screens/screen_stack.h -- the game's one loop and the stack of screens it
// drives: the screen on top takes the events and draws the frame; a screen
// pushes another over itself (the pause menu over play, test play over the
// editor, a movie between levels) and hears its result when it ends.
#pragma once

#include <memory>

#include "base/screen_state.h"

union SDL_Event;

class Screen {
public:
    virtual ~Screen() = default;
    // Once, when it first comes on top.
    virtual void enter() {}
    // The screen pushed over this one has ended with that result.
    virtual void resume(ScreenState result) { (void)result; }
    // One event, in the order they came; the frame follows once none waits.
    virtual void event(SDL_Event& event) = 0;
    // One frame: the screen paces it (stepFrame) as its loop did.
    virtual void frame() = 0;
    // Whether a direction held on a pad presses again and again here.
    virtual bool padRepeats() const { return true; }
};

// Called by the screen on top, from any of its functions; the loop acts on
// it as soon as that function returns. No event reaches a screen after it
// pushed or ended in the same turn: the rest wait for the new top.
void pushScreen(std::unique_ptr<Screen> screen);
void endScreen(ScreenState result);

// Runs the loop with the screen at the bottom until it ends, and returns
// its result. The start-up runs the driver this way, once; a test runs one
// screen.
ScreenState runScreens(std::unique_ptr<Screen> bottom);

// How many screens the loop holds now (0 outside it).
int screenDepth();

// A screen with nothing to show that ends at once with result: a page that
// has nothing to offer passes its turn on this way.
std::unique_ptr<Screen> endingScreen(ScreenState result);
