// graphics/blit.h -- putting sprite frames on the screen by their hot spot and
// copying screen areas back from a background surface.
#pragma once

#include <SDL.h>

#include "graphics/sprite_bank.h"

// target null = the screen
void drawFrame(const Sprite& sprite, int x, int y, int frame, SDL_Surface* target = nullptr);
void drawFirstFrame(int x, int y, int spriteNumber, SDL_Surface* target = nullptr);
int restoreFrameArea(const Sprite& sprite, int x, int y, int frame, SDL_Surface* background);
void restoreRect(const Sprite& guard, int x1, int y1, int x2, int y2, SDL_Surface* background);
// A white line written into the screen's pixels; n + 1 points for a length
// rounded up to n.
void drawLine(int x1, int y1, int x2, int y2);
