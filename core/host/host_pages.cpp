// core/host/host_pages.cpp -- page flipping for a software surface: where the
// surface and a second buffer differ, their contents trade places on every
// flip.
//
// The contents are exchanged rather than the pixel pointers: SDL owns the
// surface's buffer and frees it when video stops or the mode changes, and a
// pointer it did not hand out must never reach its free. Trading only what
// differs keeps a flip of an idle menu from moving 3 MiB twice.
#include "core/host/host_pages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

struct SecondPage {
    const SDL_Surface* surface = nullptr;
    const void* surfacePixels = nullptr;
    int pitch = 0;
    int height = 0;
    size_t size = 0;
    bool inStep = false;
    // Where the two pages differed after the last exchange: the surface has
    // the older picture there, so they still differ there unless redrawn.
    ChangeRegion lastTraded;
    std::unique_ptr<uint64_t[]> words;
};

SecondPage page;

// Rows this far apart still go into one rectangle: a short gap costs less
// than another request to the window system.
constexpr int kBandGap = 4;

bool matches(const SDL_Surface* surface) {
    return page.words && page.surface == surface && page.surfacePixels == surface->pixels &&
           page.pitch == surface->pitch && page.height == surface->h;
}

bool usable(const SDL_Surface* surface) {
    return surface != nullptr && surface->pixels != nullptr && surface->pitch > 0 && surface->h > 0 &&
           surface->format != nullptr && surface->format->BytesPerPixel > 0;
}

void makePage(SDL_Surface* surface) {
    page.surface = surface;
    page.surfacePixels = surface->pixels;
    page.pitch = surface->pitch;
    page.height = surface->h;
    page.size = static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h);
    const size_t wordCount = (page.size + sizeof(uint64_t) - 1) / sizeof(uint64_t);
    page.words = std::make_unique<uint64_t[]>(wordCount);  // zeroed: a black page
    page.inStep = false;
}

unsigned char* pageBytes() { return reinterpret_cast<unsigned char*>(page.words.get()); }

// First and last differing pixel of a row segment that is known to differ.
std::pair<int, int> differingSpan(const unsigned char* a, const unsigned char* b, int from, int to, int bpp) {
    if (bpp == 4) {
        // Two pixels a step while they agree, then one: the common case.
        const auto same = [&](int i, int n) {
            return std::memcmp(a + static_cast<size_t>(i) * 4, b + static_cast<size_t>(i) * 4,
                               static_cast<size_t>(n) * 4) == 0;
        };
        int first = from;
        while (first + 2 <= to && same(first, 2)) first += 2;
        while (first < to && same(first, 1)) ++first;
        int last = to;
        while (last - 2 > first && same(last - 2, 2)) last -= 2;
        while (last - 1 > first && same(last - 1, 1)) --last;
        return {first, last};
    }
    int first = from;
    while (first < to && std::memcmp(a + first * bpp, b + first * bpp, static_cast<size_t>(bpp)) == 0) ++first;
    int last = to - 1;
    while (last > first && std::memcmp(a + last * bpp, b + last * bpp, static_cast<size_t>(bpp)) == 0) --last;
    return {first, last + 1};
}

// Trades two runs of bytes, sixteen at a time where the processor allows.
void swapBytes(unsigned char* a, unsigned char* b, size_t count) {
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= count; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(a + i), y);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(b + i), x);
    }
#endif
    for (; i + 8 <= count; i += 8) {
        uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        std::memcpy(a + i, &y, 8);
        std::memcpy(b + i, &x, 8);
    }
    for (; i < count; ++i) std::swap(a[i], b[i]);
}

// Trades the bytes of every row span the region covers, each pixel once even
// where rectangles overlap (a second trade would undo the first).
void tradeRegion(unsigned char* surface, unsigned char* other, int pitch, int bpp, const ChangeRegion& region) {
    if (region.count == 0) return;
    int top = region.rects[0].y;
    int bottom = region.rects[0].y + region.rects[0].h;
    for (int i = 1; i < region.count; ++i) {
        top = std::min(top, region.rects[i].y);
        bottom = std::max(bottom, region.rects[i].y + region.rects[i].h);
    }
    std::pair<int, int> spans[kChangeRectCapacity];
    for (int y = top; y < bottom; ++y) {
        int n = 0;
        for (int i = 0; i < region.count; ++i) {
            const ChangeRect& r = region.rects[i];
            if (y >= r.y && y < r.y + r.h) spans[n++] = {r.x, r.x + r.w};
        }
        std::sort(spans, spans + n);
        unsigned char* a = surface + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        unsigned char* b = other + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        int done = 0;
        for (int i = 0; i < n; ++i) {
            const int from = std::max(spans[i].first, done);
            const int to = spans[i].second;
            if (to <= from) continue;
            swapBytes(a + from * bpp, b + from * bpp, static_cast<size_t>((to - from) * bpp));
            done = to;
        }
    }
}

}  // namespace

void hostFindDifferences(const unsigned char* a, const unsigned char* b, int pitch, int bpp, int width, int height,
                         const ChangeRegion& where, ChangeRegion& differences) {
    for (int i = 0; i < where.count; ++i) {
        const ChangeRect& r = where.rects[i];
        const int x0 = std::max(r.x, 0);
        const int x1 = std::min(r.x + r.w, width);
        const int y0 = std::max(r.y, 0);
        const int y1 = std::min(r.y + r.h, height);
        if (x1 <= x0 || y1 <= y0) continue;
        // A band of differing rows, grown while the gaps stay short.
        bool open = false;
        int bandTop = 0, bandBottom = 0, bandLeft = 0, bandRight = 0;
        for (int y = y0; y < y1; ++y) {
            const size_t row = static_cast<size_t>(y) * static_cast<size_t>(pitch);
            const unsigned char* ra = a + row;
            const unsigned char* rb = b + row;
            if (std::memcmp(ra + x0 * bpp, rb + x0 * bpp, static_cast<size_t>((x1 - x0) * bpp)) == 0) continue;
            const auto [left, right] = differingSpan(ra, rb, x0, x1, bpp);
            if (open && y - bandBottom <= kBandGap) {
                bandLeft = std::min(bandLeft, left);
                bandRight = std::max(bandRight, right);
                bandBottom = y + 1;
                continue;
            }
            if (open)
                addChange(differences, {bandLeft, bandTop, bandRight - bandLeft, bandBottom - bandTop}, width, height);
            open = true;
            bandTop = y;
            bandBottom = y + 1;
            bandLeft = left;
            bandRight = right;
        }
        if (open)
            addChange(differences, {bandLeft, bandTop, bandRight - bandLeft, bandBottom - bandTop}, width, height);
    }
}

unsigned char* hostExchangeChangedPages(SDL_Surface* surface, const ChangeRegion& written, ChangeRegion& changed) {
    clearChanges(changed);
    if (!usable(surface)) return nullptr;
    if (!matches(surface)) makePage(surface);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return nullptr;
    auto* pixels = static_cast<unsigned char*>(surface->pixels);
    const int bpp = surface->format->BytesPerPixel;
    const int width = std::min(surface->w, surface->pitch / bpp);
    // The frame now on the surface was drawn over the picture of two flips
    // ago: it can differ from the page only where it was drawn on, or where
    // that older picture differed from the page's.
    ChangeRegion where;
    if (page.inStep) {
        where = page.lastTraded;
        addRegion(where, written, width, surface->h);
    } else {
        addChange(where, {0, 0, width, surface->h}, width, surface->h);
    }
    hostFindDifferences(pixels, pageBytes(), surface->pitch, bpp, width, surface->h, where, changed);
    tradeRegion(pixels, pageBytes(), surface->pitch, bpp, changed);
    page.lastTraded = changed;
    page.inStep = true;
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return pageBytes();
}

unsigned char* hostExchangePages(SDL_Surface* surface) {
    const ChangeRegion nothingWritten{};
    ChangeRegion changed;
    hostPagesOutOfStep();
    return hostExchangeChangedPages(surface, nothingWritten, changed);
}

bool hostPagesInStep(const SDL_Surface* surface) { return usable(surface) && matches(surface) && page.inStep; }

void hostPagesOutOfStep() { page.inStep = false; }

unsigned char* hostShownPage() { return pageBytes(); }

void hostReleasePages() { page = SecondPage{}; }
