// graphics/credits_strip.h -- the credits' lines in the player's language,
// one tall picture the credits screen scrolls over the playing movie.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

struct CreditsStrip {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // premultiplied 0xAARRGGBB, row by row
};

// Reads a strip picture (a PNG); false, with the reason, for a file that
// does not decode or whose size is past the panel's width or the strip's
// height limit (graphics/credits_layout.h). The strip is left empty then.
bool loadCreditsStrip(const std::string& path, CreditsStrip& strip, std::string* why = nullptr);

// Blends the part of the strip that shows in the panel at this time of the
// movie onto a 32-bit screen surface, fading it at the panel's top and
// bottom, and notes the panel as changed. Other surfaces are left alone.
void drawCreditsStrip(SDL_Surface* screen, const CreditsStrip& strip, double seconds);
