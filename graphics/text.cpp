// graphics/text.cpp -- the character-to-glyph map, and measuring, drawing and
// erasing text with the font (sprite 16) and numbers with the digits (17).
#include "graphics/text.h"

#include <cstdio>

#include <cstring>

#include "graphics/blit.h"
#include "graphics/sprite_bank.h"

int32_t glyphMap[256];

namespace {

// A character's position in either string is its glyph; the second string
// gives lower case and a few look-alikes the glyphs of the first.
constexpr const char* kGlyphsUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-!?*+<>%$()&;";
constexpr const char* kGlyphsLower = "abcdefghijklmnopqrstuvwxyz0123456789,_|?*+<>%$[]&;";
constexpr int kNoGlyph = -1;
constexpr int kGlyphGap = 2;       // between a glyph and what follows it
constexpr int kSpaceMeasure = 30;  // what textWidth counts for a space
constexpr int kSpaceAdvance = 28;  // how far drawText moves for one
constexpr int kDigitGap = 1;
constexpr int kBase = 10;

// Width of frame of the sprite, or -1 when the sprite lacks that frame.
int frameWidth(const Sprite* sprite, int frame) {
    if (!sprite || frame < 0 || frame >= sprite->frameCount || static_cast<size_t>(frame) >= sprite->frames.size())
        return -1;
    return sprite->frames[static_cast<size_t>(frame)].width;
}

int glyphOf(char c) { return glyphMap[static_cast<unsigned char>(c)]; }

int digitWidth(int digit) {
    const int width = frameWidth(findSprite(SpriteDigits), digit);
    return width < 0 ? 0 : width;
}

}  // namespace

void buildGlyphMap() {
    for (int32_t& entry : glyphMap) entry = kNoGlyph;
    for (const char* glyphs : {kGlyphsUpper, kGlyphsLower})
        for (int i = 0; glyphs[i]; ++i) glyphMap[static_cast<unsigned char>(glyphs[i])] = i;
}

int textWidth(const char* text) {
    const Sprite* font = findSprite(SpriteFont);
    int width = 0;
    for (const char* c = text; *c; ++c) {
        if (*c == ' ') {
            width += kSpaceMeasure;
        } else if (const int w = frameWidth(font, glyphOf(*c)); w >= 0) {
            width += w + (c[1] ? kGlyphGap : 0);
        }
    }
    return width;
}

void drawText(int x, int y, const char* text, SDL_Surface* target) {
    const Sprite* font = findSprite(SpriteFont);
    for (const char* c = text; *c; ++c) {
        if (*c == ' ') {
            x += kSpaceAdvance;
        } else if (const int g = glyphOf(*c), w = frameWidth(font, g); w >= 0) {
            drawFrame(*font, x + w / 2, y, g, target);
            x += w + kGlyphGap;
        }
    }
}

int numberWidth(int n) {
    int width = digitWidth(n % kBase);
    for (n /= kBase; n != 0; n /= kBase) width += kDigitGap + digitWidth(n % kBase);
    return width;
}

void drawNumber(int x, int y, int n, SDL_Surface* target) {
    const Sprite* digits = findSprite(SpriteDigits);
    if (!digits) return;
    int right = x + numberWidth(n) / 2;
    for (;;) {
        const int d = n % kBase;
        const int w = digitWidth(d);
        drawFrame(*digits, right - w / 2, y, d, target);  // a negative remainder has no frame
        n /= kBase;
        if (n == 0) break;
        right -= w + kDigitGap;
    }
}

void eraseNumber(int x, int y, int n, SDL_Surface* background) {
    const Sprite* digits = findSprite(SpriteDigits);
    if (!digits || digits->frameCount <= 0) return;
    if (!background) {
        const Sprite* canvas = findSprite(SpritePlayCanvas);
        if (!canvas || canvas->frameCount <= 0) return;
        background = canvas->surfaces[0];
    }
    const int halfWidth = numberWidth(n) / 2;
    const int halfHeight = digits->frames[0].height / 2;
    restoreRect(*digits, x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight, background);
}

void formatTenths(uint32_t ms, char* out, size_t size) {
    const uint32_t tenths = ms / 100;
    std::snprintf(out, size, "%u.%u", static_cast<unsigned>(tenths / 10), static_cast<unsigned>(tenths % 10));
}
