// base/frame_clock.h -- the frame tick counts shared by every loop and the
// frame pacing.
#pragma once

#include <cstdint>

struct FrameClock {
    int32_t now;       // ms, this frame
    int32_t previous;  // ms, the frame before
};

extern FrameClock frameClock;

constexpr int kFrameMs = 16;

// How long waitForNextFrame sleeps after a frame that began at previous and
// ended at now: 16 - (now - previous) for frames of 15 ms or less, else 0. A
// clock that ran backwards counts as a frame of 0 ms.
int frameSleepMs(int32_t now, int32_t previous);

// Keeps frames at least 16 ms apart: sleeps 16 - (now - previous) when the
// frame took 15 ms or less, then reads the ticks into now again.
void waitForNextFrame();
