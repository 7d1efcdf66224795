// graphics/blit.cpp -- sprite frames onto the screen by their hot spot, screen
// areas back from a background surface, and the white coupling line.
#include "graphics/blit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/screen_surface.h"
#include "graphics/run_blit.h"
#include "host/host.h"

namespace {

constexpr uint8_t kWhiteByte = 0xFF;

const SpriteFrame* frameOf(const Sprite& sprite, int frame) {
    if (sprite.frameCount <= 0 || frame < 0 || frame >= sprite.frameCount) return nullptr;
    if (static_cast<size_t>(frame) >= sprite.frames.size() || static_cast<size_t>(frame) >= sprite.surfaces.size())
        return nullptr;
    return &sprite.frames[static_cast<size_t>(frame)];
}

// SDL rectangles hold 16-bit positions and sizes; the game's stay far inside.
SDL_Rect rectAt(int x, int y, int width, int height) {
    SDL_Rect rect;
    rect.x = static_cast<Sint16>(x);
    rect.y = static_cast<Sint16>(y);
    rect.w = static_cast<Uint16>(width);
    rect.h = static_cast<Uint16>(height);
    return rect;
}

// Row copies keep the restored pixels in cache for the blends drawn over
// them next; SDL's copy stores past the cache.
int copyArea(SDL_Surface* background, SDL_Rect area) {
    SDL_Rect target = area;  // SDL rewrites the target rectangle
    if (copyRectRows(background, area, screen, &target)) {
        hostNoteScreenChange(target);
        return 0;
    }
    const int result = SDL_UpperBlit(background, &area, screen, &target);
    hostNoteScreenChange(target);  // clipped by SDL to what it wrote
    return result;
}

void plotWhite(int x, int y, void* context) {
    SDL_Surface* surface = static_cast<SDL_Surface*>(context);
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return;
    const int bytes = surface->format->BytesPerPixel;
    uint8_t* pixel = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch +
                     static_cast<size_t>(x) * bytes;
    std::memset(pixel, kWhiteByte, static_cast<size_t>(bytes));
}

// The points of a line, in order: one walk for the plotting and for anyone
// asking which points it plots.
template <class Visit>
void walkLine(int x1, int y1, int x2, int y2, Visit&& visit) {
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    const float length = static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    const int n = static_cast<int>(std::ceil(length));
    if (n == 0) {
        visit(x1, y1);
        return;
    }
    const float sx = static_cast<float>(dx) / static_cast<float>(n);
    const float sy = static_cast<float>(dy) / static_cast<float>(n);
    float px = static_cast<float>(x1);
    float py = static_cast<float>(y1);
    for (int i = 0; i <= n; ++i) {
        visit(static_cast<int>(px), static_cast<int>(py));  // truncated toward zero
        px += sx;
        py += sy;
    }
}

}  // namespace

void drawFrame(const Sprite& sprite, int x, int y, int frame, SDL_Surface* target) {
    const SpriteFrame* f = frameOf(sprite, frame);
    if (!f) return;
    if (!target) target = screen;
    SDL_Rect source = rectAt(0, 0, f->width, f->height);
    SDL_Rect where = rectAt(x - f->hotX, y - f->hotY, 0, 0);
    const size_t index = static_cast<size_t>(frame);
    if (index >= sprite.runs.size() || !sprite.runs[index] ||
        !blitFrameRuns(*sprite.runs[index], x - f->hotX, y - f->hotY, target, &where))
        SDL_UpperBlit(frameSurface(sprite, frame), &source, target, &where);
    // The flip repaints only what was drawn on the screen.
    if (target == screen) hostNoteScreenChange(where);
}

namespace {

uint32_t channel(uint32_t pixel, uint32_t mask, uint8_t shift, uint8_t loss) {
    return ((pixel & mask) >> shift) << loss;
}

}  // namespace

void drawFrameFaded(const Sprite& sprite, int x, int y, int frame, int opacity, SDL_Surface* target) {
    const SpriteFrame* f = frameOf(sprite, frame);
    if (!f || opacity <= 0) return;
    if (opacity > kFullOpacity) opacity = kFullOpacity;
    if (!target) target = screen;
    SDL_Surface* source = frameSurface(sprite, frame);
    if (!source || !target || source->format->BytesPerPixel != 4 || target->format->BytesPerPixel != 4) return;
    // The frame's rectangle clipped to the target's clip rectangle.
    const SDL_Rect& clip = target->clip_rect;
    const int left = std::max<int>(x - f->hotX, clip.x), top = std::max<int>(y - f->hotY, clip.y);
    const int right = std::min<int>(x - f->hotX + source->w, clip.x + clip.w);
    const int bottom = std::min<int>(y - f->hotY + source->h, clip.y + clip.h);
    if (left >= right || top >= bottom) return;
    const SDL_PixelFormat* sf = source->format;
    const SDL_PixelFormat* tf = target->format;
    const bool hasAlpha = sf->Amask != 0 && (source->flags & SDL_SRCALPHA) != 0;
    if (SDL_MUSTLOCK(source)) SDL_LockSurface(source);
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    for (int ty = top; ty < bottom; ++ty) {
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source->pixels) +
                                                             (ty - (y - f->hotY)) * source->pitch) +
                           (left - (x - f->hotX));
        auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + ty * target->pitch) + left;
        for (int tx = left; tx < right; ++tx, ++from, ++to) {
            const uint32_t s = *from;
            const uint32_t a = hasAlpha ? channel(s, sf->Amask, sf->Ashift, sf->Aloss) : 255;
            if (a == 0) continue;
            // A whole pixel weighs the opacity itself; a translucent one its
            // alpha scaled by it.
            const uint32_t w = a == 255 ? static_cast<uint32_t>(opacity) : a * static_cast<uint32_t>(opacity) >> 8;
            const uint32_t d = *to;
            const uint32_t sc = channel(s, sf->Rmask, sf->Rshift, sf->Rloss) << 16 |
                                channel(s, sf->Gmask, sf->Gshift, sf->Gloss) << 8 |
                                channel(s, sf->Bmask, sf->Bshift, sf->Bloss);
            const uint32_t dc0 = channel(d, tf->Rmask, tf->Rshift, tf->Rloss) << 16 |
                                 channel(d, tf->Gmask, tf->Gshift, tf->Gloss) << 8 |
                                 channel(d, tf->Bmask, tf->Bshift, tf->Bloss);
            // The blend of the run blitter, (s * w + d * (256 - w)) / 256 for
            // each colour byte, the picture's own colour where it is whole.
            uint32_t mixed = 0;
            for (int shift : {16, 8, 0})
                mixed |= (((sc >> shift & 0xFF) * w + (dc0 >> shift & 0xFF) * (256 - w)) >> 8) << shift;
            *to = (mixed >> 16 & 0xFF) >> tf->Rloss << tf->Rshift | (mixed >> 8 & 0xFF) >> tf->Gloss << tf->Gshift |
                  (mixed & 0xFF) >> tf->Bloss << tf->Bshift;
        }
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    if (SDL_MUSTLOCK(source)) SDL_UnlockSurface(source);
    if (target == screen) {
        SDL_Rect where = rectAt(left, top, right - left, bottom - top);
        hostNoteScreenChange(where);
    }
}

void drawFirstFrame(int x, int y, int spriteNumber, SDL_Surface* target) {
    if (const Sprite* sprite = findSprite(spriteNumber)) drawFrame(*sprite, x, y, 0, target);
}

int restoreFrameArea(const Sprite& sprite, int x, int y, int frame, SDL_Surface* background) {
    const SpriteFrame* f = frameOf(sprite, frame);
    if (!f) return 0;
    return copyArea(background, rectAt(x - f->hotX, y - f->hotY, f->width, f->height));
}

void restoreRect(const Sprite& guard, int x1, int y1, int x2, int y2, SDL_Surface* background) {
    if (guard.frameCount <= 0) return;
    copyArea(background, rectAt(x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2, std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1));
}

void forEachLinePoint(int x1, int y1, int x2, int y2, void (*visit)(int x, int y, void* context), void* context) {
    walkLine(x1, y1, x2, y2, [&](int x, int y) { visit(x, y, context); });
}

void drawLine(int x1, int y1, int x2, int y2) {
    if (!screen) return;
    SDL_LockSurface(screen);
    if (screen->format->BytesPerPixel == 4) {
        // The play screen's case, a few hundred lines a frame: straight stores.
        uint8_t* pixels = static_cast<uint8_t*>(screen->pixels);
        const int w = screen->w, h = screen->h, pitch = screen->pitch;
        walkLine(x1, y1, x2, y2, [&](int x, int y) {
            if (x < 0 || y < 0 || x >= w || y >= h) return;
            reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(y) * pitch)[x] = 0xFFFFFFFFu;
        });
    } else {
        walkLine(x1, y1, x2, y2, [&](int x, int y) { plotWhite(x, y, screen); });
    }
    SDL_UnlockSurface(screen);
    // Every point lies within the end points' box (truncated toward zero).
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    hostNoteScreenChange(rectAt(left, top, std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1));
}
