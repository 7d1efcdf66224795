// graphics/text.h -- run-time text with the 50-glyph font (sprite 16) and
// numbers with the ten digits (sprite 17).
#pragma once

#include <cstddef>
#include <cstdint>

#include <SDL.h>
#include <cstdint>

extern int32_t glyphMap[256];

void buildGlyphMap();
int textWidth(const char* text);
// Glyphs lie above y; target null = the screen.
void drawText(int x, int y, const char* text, SDL_Surface* target = nullptr);
int numberWidth(int n);
// Digits are centred on (x, y).
void drawNumber(int x, int y, int n, SDL_Surface* target = nullptr);
// background null = the play canvas (sprite 41)
void eraseNumber(int x, int y, int n, SDL_Surface* background = nullptr);

// "83.4": a time in ms as seconds and their tenth, as the font writes them.
void formatTenths(uint32_t ms, char* out, size_t size);
