// core/frame_clock.h -- the frame tick counts shared by every loop, the frame
// pacing, and the SDL screen surface all drawing ends on.
#pragma once

#include <SDL.h>
#include <cstdint>

struct FrameClock {
    int32_t now;       // ms, this frame
    int32_t previous;  // ms, the frame before
};

extern FrameClock frameClock;
// The 1024 by 768 SDL video surface; screens flip it through hostFlip().
extern SDL_Surface* screen;
// SDL_GetVideoInfo() as read at start-up; the sprite loader reads blit_hw_A.
extern const SDL_VideoInfo* videoInfo;

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kFrameMs = 16;

// How long waitForNextFrame sleeps after a frame that began at previous and
// ended at now: 16 - (now - previous) for frames of 15 ms or less, else 0. A
// clock that ran backwards counts as a frame of 0 ms.
int frameSleepMs(int32_t now, int32_t previous);

// Keeps frames at least 16 ms apart: sleeps 16 - (now - previous) when the
// frame took 15 ms or less, then reads the ticks into now again.
void waitForNextFrame();
