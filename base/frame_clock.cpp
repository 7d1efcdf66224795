// base/frame_clock.cpp -- the frame tick counts every loop shares, the
// pacing that caps the frames and the clock it reads.
#include "base/frame_clock.h"

#include <SDL.h>

FrameClock frameClock = {0, 0};

namespace {

uint32_t sdlTicks() { return SDL_GetTicks(); }
void sdlDelay(uint32_t ms) { SDL_Delay(ms); }

constexpr FrameTimeSource kSdlTime = {sdlTicks, sdlDelay, nullptr};
const FrameTimeSource* timeSource = &kSdlTime;

}  // namespace

void setFrameTimeSource(const FrameTimeSource* source) { timeSource = source ? source : &kSdlTime; }

int32_t frameTicks() { return static_cast<int32_t>(timeSource->ticks()); }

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
    timeSource->delay(static_cast<uint32_t>(sleep));
    frameClock.now = frameTicks();
}

void stepFrame() {
    frameClock.previous = frameClock.now;
    frameClock.now = frameTicks();
    waitForNextFrame();
    if (timeSource->onFrame) timeSource->onFrame();
}
