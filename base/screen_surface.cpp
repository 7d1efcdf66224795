// base/screen_surface.cpp -- the screen surface and the video information
// every loop shares.
#include "base/screen_surface.h"

SDL_Surface* screen = nullptr;
const SDL_VideoInfo* videoInfo = nullptr;
