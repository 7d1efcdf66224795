// tests/graphics/graphics_fixture.h -- what the graphics tests share: the
// dummy-driver 1024 by 768 screen, pixel reads, and small sprites built with
// the real record writer and decoder.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/screen_surface.h"
#include "graphics/sprite_bank.h"
#include "graphics/sprite_format.h"

namespace testgfx {

// These colours are packed as 0xRRGGBB, the same form pixelAt returns, so a test can compare a
// read pixel with them directly whatever the surface's own byte order is.
inline constexpr uint32_t kRed = 0xFF0000;
inline constexpr uint32_t kGreen = 0x00FF00;
inline constexpr uint32_t kBlue = 0x0000FF;
inline constexpr uint32_t kGrey = 0x404040;
inline constexpr uint32_t kWhite = 0xFFFFFF;

// Repeated calls return at once when screen is already set, so each test can call this without
// reopening the display. A failed ASSERT leaves only this function, not the test that called it.
inline void openScreen() {
    if (screen) return;
    // The last argument, 0, keeps a driver already named in the environment. It has to be set
    // before SDL_Init, which reads it.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    screen = SDL_SetVideoMode(kScreenWidth, kScreenHeight, 32, 0);
    ASSERT_NE(screen, nullptr) << SDL_GetError();
}

inline uint32_t pixelAt(SDL_Surface* surface, int x, int y) {
    SDL_LockSurface(surface);
    const uint8_t* p =
        static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel;
    Uint32 value = 0;
    // Going from the highest byte down puts p[0] in the low bits: bytes 11 22 33 become 0x332211.
    // SDL_GetRGB then sorts out the channels by the surface's masks, so both 3 and 4 byte pixels
    // work.
    for (int i = surface->format->BytesPerPixel - 1; i >= 0; --i) value = (value << 8) | p[i];
    SDL_UnlockSurface(surface);
    Uint8 r, g, b;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | b;
}

inline uint32_t screenAt(int x, int y) { return pixelAt(screen, x, y); }

inline void fill(SDL_Surface* surface, uint32_t rgb, int x = 0, int y = 0, int w = -1, int h = -1) {
    SDL_Rect r;
    r.x = static_cast<Sint16>(x);
    r.y = static_cast<Sint16>(y);
    // A negative width or height stands for the surface's full size, even from a non-zero x or y;
    // SDL clips what runs past the edge.
    r.w = static_cast<Uint16>(w < 0 ? surface->w : w);
    r.h = static_cast<Uint16>(h < 0 ? surface->h : h);
    SDL_FillRect(surface, &r, SDL_MapRGB(surface->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
}

inline SpriteFrameData solidFrame(int width, int height, int hotX, int hotY, uint32_t rgb, int bytesPerPixel = 3) {
    SpriteFrameData f;
    f.width = width;
    f.height = height;
    f.hotX = hotX;
    f.hotY = hotY;
    f.bytesPerPixel = bytesPerPixel;
    // The bytes go in as red, green, blue and, for 4 bytes a pixel, an opaque alpha. A zero side
    // gives no pixels at all.
    for (int i = 0; i < width * height; ++i) {
        f.pixels.push_back(static_cast<uint8_t>(rgb >> 16));
        f.pixels.push_back(static_cast<uint8_t>(rgb >> 8));
        f.pixels.push_back(static_cast<uint8_t>(rgb));
        if (bytesPerPixel == 4) f.pixels.push_back(0xFF);
    }
    return f;
}

inline std::vector<uint8_t> recordBytes(const SpriteRecordData& record) {
    std::vector<uint8_t> bytes;
    appendSpriteRecord(bytes, record);
    return bytes;
}

inline void buildSprite(Sprite& sprite, const SpriteRecordData& record) {
    const std::vector<uint8_t> bytes = recordBytes(record);
    size_t position = 0;
    ASSERT_TRUE(decodeSprite(sprite, bytes.data(), bytes.size(), position));
}

// A bank of the full start-up size with blank canvases, for drawing tests.
inline void freshBank(uint32_t canvasColour = kGrey) {
    // Replacing the vector drops whatever an earlier test loaded. The last index is
    // SpriteFlagFirst, so there is room for one flag, and size must be set to agree with the
    // vector.
    spriteBank.sprites = std::vector<Sprite>(SpriteFlagFirst + 1);
    spriteBank.size = SpriteFlagFirst + 1;
    for (int canvas : {SpritePlayCanvas, SpriteMenuCanvas}) {
        ASSERT_TRUE(makeCanvasSprite(spriteBank[canvas], kScreenWidth, kScreenHeight));
        fill(spriteBank[canvas].surfaces[0], canvasColour);
    }
}

}  // namespace testgfx
