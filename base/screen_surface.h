// base/screen_surface.h -- the SDL screen surface all drawing ends on, its
// fixed size, and the video information read at start-up.
#pragma once

#include <SDL.h>

// The 1024 by 768 SDL video surface; screens flip it through hostFlip().
extern SDL_Surface* screen;
// SDL_GetVideoInfo() as read at start-up; the sprite loader reads blit_hw_A.
extern const SDL_VideoInfo* videoInfo;

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
