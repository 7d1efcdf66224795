// graphics/blit.h -- putting sprite frames on the screen by their hot spot and
// copying screen areas back from a background surface.
#pragma once

#include <SDL.h>

#include "graphics/sprite_bank.h"

// target null = the screen. An empty sprite, or a frame number it does not
// have, draws and restores nothing.
void drawFrame(const Sprite& sprite, int x, int y, int frame, SDL_Surface* target = nullptr);
void drawFirstFrame(int x, int y, int spriteNumber, SDL_Surface* target = nullptr);
// The frame seen through: each pixel weighs its own alpha scaled by opacity
// (1 to kFullOpacity; a whole pixel weighs the opacity) and is blended as the
// run blitter blends, (s * w + d * (256 - w)) / 256 for each colour byte. Only
// for 32-bit frames and targets; others draw nothing.
constexpr int kFullOpacity = 256;
void drawFrameFaded(const Sprite& sprite, int x, int y, int frame, int opacity, SDL_Surface* target = nullptr);
int restoreFrameArea(const Sprite& sprite, int x, int y, int frame, SDL_Surface* background);
void restoreRect(const Sprite& guard, int x1, int y1, int x2, int y2, SDL_Surface* background);
// A white line written into the screen's pixels; n + 1 points for a length
// rounded up to n. Points that fall off the screen are skipped.
void drawLine(int x1, int y1, int x2, int y2);
// The points drawLine plots, in order; neighbouring points may share a pixel.
void forEachLinePoint(int x1, int y1, int x2, int y2, void (*visit)(int x, int y, void* context), void* context);
