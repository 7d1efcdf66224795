// graphics/run_blit.cpp -- choosing the blit path, clipping as SDL does, and
// handing run lists to the kernel of the path; rectangle restores by row copy.
#include "graphics/run_blit.h"
#include "base/cpu_features.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// A source with any of these blends, keys or is held coded: not a plain copy.
constexpr Uint32 kNotACopy = SDL_SRCCOLORKEY | SDL_RLEACCEL | SDL_SRCALPHA;

bool cpuHasSse2() {
#if defined(__SSE2__)
    return true;
#else
    return false;
#endif
}

BlitPath detectBestPath() {
    if (cpuHasAvx2()) return BlitPath::Avx2;
    if (cpuHasSse2()) return BlitPath::Sse2;
    return BlitPath::Plain;
}

BlitPath& chosenPath() {
    static BlitPath path = detectBestPath();
    return path;
}

// The visible part of a blit, as SDL_UpperBlit computes it: the source
// rectangle clipped to the source surface, then the destination clipped to
// the target's clip rectangle, each cut moving the other side along.
struct ClippedBlit {
    int srcX, srcY, dstX, dstY, w, h;
};

bool clipBlit(int sourceW, int sourceH, const SDL_Rect& source, int dstX, int dstY, const SDL_Rect& clip,
              ClippedBlit& out) {
    int srcX = source.x, srcY = source.y, w = source.w, h = source.h;
    if (srcX < 0) {
        w += srcX;
        dstX -= srcX;
        srcX = 0;
    }
    if (sourceW - srcX < w) w = sourceW - srcX;
    if (srcY < 0) {
        h += srcY;
        dstY -= srcY;
        srcY = 0;
    }
    if (sourceH - srcY < h) h = sourceH - srcY;
    int cut = clip.x - dstX;
    if (cut > 0) {
        w -= cut;
        dstX += cut;
        srcX += cut;
    }
    cut = dstX + w - clip.x - clip.w;
    if (cut > 0) w -= cut;
    cut = clip.y - dstY;
    if (cut > 0) {
        h -= cut;
        dstY += cut;
        srcY += cut;
    }
    cut = dstY + h - clip.y - clip.h;
    if (cut > 0) h -= cut;
    out = ClippedBlit{srcX, srcY, dstX, dstY, w, h};
    return w > 0 && h > 0;
}

bool sameFormat(const SDL_PixelFormat* a, const SDL_PixelFormat* b) {
    return a->BitsPerPixel == b->BitsPerPixel && a->BytesPerPixel == b->BytesPerPixel && a->Rmask == b->Rmask &&
           a->Gmask == b->Gmask && a->Bmask == b->Bmask && a->Amask == b->Amask && a->palette == nullptr &&
           b->palette == nullptr;
}

void report(SDL_Rect* written, const ClippedBlit& c, bool visible) {
    if (!written) return;
    written->x = static_cast<Sint16>(c.dstX);
    written->y = static_cast<Sint16>(c.dstY);
    written->w = static_cast<Uint16>(visible ? c.w : 0);
    written->h = static_cast<Uint16>(visible ? c.h : 0);
}

bool plainTarget(SDL_Surface* surface) { return surface && surface->pixels && !SDL_MUSTLOCK(surface); }

}  // namespace

BlitPath bestBlitPath() {
    static const BlitPath best = detectBestPath();
    return best;
}

bool blitPathAvailable(BlitPath path) {
    switch (path) {
    case BlitPath::Sdl:
    case BlitPath::Plain: return true;
    case BlitPath::Sse2: return cpuHasSse2();
    case BlitPath::Avx2: return cpuHasAvx2();
    }
    return false;
}

BlitPath currentBlitPath() { return chosenPath(); }

bool setBlitPath(BlitPath path) {
    if (!blitPathAvailable(path)) return false;
    chosenPath() = path;
    return true;
}

const char* blitPathName(BlitPath path) {
    switch (path) {
    case BlitPath::Sdl: return "SDL";
    case BlitPath::Plain: return "plain";
    case BlitPath::Sse2: return "SSE2";
    case BlitPath::Avx2: return "AVX2";
    }
    return "?";
}

bool blitFrameRuns(const FrameRuns& runs, int x, int y, SDL_Surface* target, SDL_Rect* written) {
    const BlitPath path = chosenPath();
    if (path == BlitPath::Sdl || !plainTarget(target)) return false;
    const SDL_PixelFormat* f = target->format;
    if (f->BytesPerPixel != 4 || f->Amask != 0 || f->Rmask != runs.redMask || f->Gmask != runs.greenMask ||
        f->Bmask != runs.blueMask)
        return false;
    // SDL rectangles hold 16 bits; positions are narrowed as SDL's would be.
    SDL_Rect source;
    source.x = 0;
    source.y = 0;
    source.w = static_cast<Uint16>(runs.width);
    source.h = static_cast<Uint16>(runs.height);
    ClippedBlit c;
    const bool visible =
        clipBlit(runs.width, runs.height, source, static_cast<Sint16>(x), static_cast<Sint16>(y), target->clip_rect, c);
    report(written, c, visible);
    if (!visible) return true;
    RunBlitJob job{runs.runs.data(),
                   runs.rowFirst.data(),
                   runs.pixels.data(),
                   runs.width,
                   c.srcX,
                   c.srcY,
                   c.w,
                   c.h,
                   static_cast<uint8_t*>(target->pixels) + static_cast<ptrdiff_t>(c.dstY) * target->pitch +
                       static_cast<ptrdiff_t>(c.dstX) * 4,
                   target->pitch};
    switch (path) {
#if defined(__x86_64__) || defined(__i386__)
    case BlitPath::Avx2: blitRunsAvx2(job); break;
    case BlitPath::Sse2: blitRunsSse2(job); break;
#endif
    default: blitRunsPlain(job);
    }
    return true;
}

namespace {

// Per target row, one stretch of columns the open batch has copied
// already: neighbouring rectangles overlap or touch, so one stretch a row
// catches most of what would be copied twice.
struct RestoreBatch {
    SDL_Surface* from = nullptr;
    SDL_Surface* to = nullptr;
    std::vector<CopiedStretch> done;
};

RestoreBatch batch;

}  // namespace

void beginRestoreBatch(SDL_Surface* from, SDL_Surface* to) {
    batch.from = nullptr;
    batch.to = nullptr;
    // Columns are held in 16 bits, as SDL's rectangles hold them.
    if (!from || !to || to->h <= 0 || to->w > 32767) return;
    batch.done.assign(static_cast<size_t>(to->h), CopiedStretch{0, 0});
    batch.from = from;
    batch.to = to;
}

void endRestoreBatch() {
    batch.from = nullptr;
    batch.to = nullptr;
}

bool copyRectRows(SDL_Surface* from, SDL_Rect area, SDL_Surface* to, SDL_Rect* written) {
    if (chosenPath() == BlitPath::Sdl || !plainTarget(from) || !plainTarget(to) || from == to) return false;
    if (!sameFormat(from->format, to->format)) return false;
    // A keyed or alpha source would blend; only a plain copy is a row copy.
    if ((from->flags & kNotACopy) != 0) return false;
    ClippedBlit c;
    const bool visible = clipBlit(from->w, from->h, area, area.x, area.y, to->clip_rect, c);
    report(written, c, visible);
    if (!visible) return true;
    const int bytes = from->format->BytesPerPixel;
    const size_t rowBytes = static_cast<size_t>(c.w) * bytes;
    const uint8_t* source =
        static_cast<const uint8_t*>(from->pixels) + static_cast<ptrdiff_t>(c.srcY) * from->pitch + c.srcX * bytes;
    uint8_t* target = static_cast<uint8_t*>(to->pixels) + static_cast<ptrdiff_t>(c.dstY) * to->pitch + c.dstX * bytes;
    if (batch.from == from && batch.to == to && bytes == 4 && static_cast<size_t>(to->h) == batch.done.size()) {
#if defined(__x86_64__) || defined(__i386__)
        if (chosenPath() == BlitPath::Avx2) {
            copyRowsOnceAvx2(target, to->pitch, source, from->pitch, c.dstX, c.dstX + c.w, c.dstY, c.h,
                             batch.done.data());
            return true;
        }
#endif
        copyRowsOncePlain(target, to->pitch, source, from->pitch, c.dstX, c.dstX + c.w, c.dstY, c.h, batch.done.data());
        return true;
    }
#if defined(__x86_64__) || defined(__i386__)
    if (chosenPath() == BlitPath::Avx2) {
        copyRowsAvx2(target, to->pitch, source, from->pitch, static_cast<int>(rowBytes), c.h);
        return true;
    }
#endif
    for (int row = 0; row < c.h; ++row, source += from->pitch, target += to->pitch)
        std::memcpy(target, source, rowBytes);
    return true;
}
