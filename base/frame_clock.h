// base/frame_clock.h -- the frame tick counts shared by every loop, the frame
// pacing, and the clock they read, which tests replace by one they step.
#pragma once

#include <cstdint>

struct FrameClock {
    int32_t now;       // ms, this frame
    int32_t previous;  // ms, the frame before
};

extern FrameClock frameClock;

constexpr int kFrameMs = 16;

// Where the loops take the time from and how they wait. The game reads SDL's
// tick count and sleeps with SDL_Delay. Tests install a clock that moves
// only when it is told to wait, so that a loop runs frame by frame at full
// speed and the same way on every machine.
struct FrameTimeSource {
    uint32_t (*ticks)();
    void (*delay)(uint32_t ms);
    // Called at the end of every frame step (may be null): where a test
    // delivers the events due at the new time.
    void (*onFrame)();
};
// Null restores SDL's clock. The source must outlive its use.
void setFrameTimeSource(const FrameTimeSource* source);
// The time now, from the installed source.
int32_t frameTicks();

// How long waitForNextFrame sleeps after a frame that began at previous and
// ended at now: 16 - (now - previous) for frames of 15 ms or less, else 0. A
// clock that ran backwards counts as a frame of 0 ms.
int frameSleepMs(int32_t now, int32_t previous);

// Keeps frames at least 16 ms apart: sleeps 16 - (now - previous) when the
// frame took 15 ms or less, then reads the ticks into now again.
void waitForNextFrame();

// The step between two frames of every loop (menus, play, editor): the frame
// that ended becomes previous, now is read, and the frame is made up to
// 16 ms.
void stepFrame();
