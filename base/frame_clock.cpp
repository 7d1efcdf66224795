// base/frame_clock.cpp -- the frame tick counts every loop shares and the
// pacing that caps the frames.
#include "base/frame_clock.h"

#include <SDL.h>

FrameClock frameClock = {0, 0};

int frameSleepMs(int32_t now, int32_t previous) {
    // Subtract modulo 2^32 so that a frame across the tick count's wrap
    // still measures its real length.
    int64_t elapsed = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(previous));
    if (elapsed < 0) elapsed = 0;
    return elapsed < kFrameMs ? static_cast<int>(kFrameMs - elapsed) : 0;
}

void waitForNextFrame() {
    const int sleep = frameSleepMs(frameClock.now, frameClock.previous);
    if (sleep == 0) return;
    SDL_Delay(static_cast<Uint32>(sleep));
    frameClock.now = static_cast<int32_t>(SDL_GetTicks());
}
