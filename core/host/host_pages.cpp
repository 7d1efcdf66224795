// core/host/host_pages.cpp -- page flipping for SDL's software video
// surface: the surface keeps the buffer SDL gave it, a page of our own
// holds the picture shown, and a flip trades the two where they differ.
//
// Only what SDL 1.2's interface promises is relied on: the video surface's
// `pixels` may be written between flips. Its pointer is never moved: under
// sdl12-compat the surface wraps one of SDL2's, and blits write into the
// wrapped surface's memory whatever the outer pointer says.
#include "core/host/host_pages.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/host/host.h"
#include "core/host/host_differences.h"

namespace {

// Page rows start on cache lines, and the block is whole cache lines, so
// that wide loads and stores never split one at the page's edges.
constexpr size_t kPageAlignment = 64;

void* takeAligned(size_t bytes) {
    return std::aligned_alloc(kPageAlignment, (bytes + kPageAlignment - 1) / kPageAlignment * kPageAlignment);
}

void giveAligned(void* block, size_t) { std::free(block); }

constexpr HostPageMemory kHeapMemory{takeAligned, giveAligned};
HostPageMemory memory = kHeapMemory;

struct Pages {
    const SDL_Surface* surface = nullptr;
    const void* sdlPixels = nullptr;  // the surface's buffer the shown page pairs with
    unsigned char* shown = nullptr;
    void (*give)(void*, size_t) = nullptr;  // what gives back the shown page
    int pitch = 0;
    int height = 0;
    size_t size = 0;
    bool inStep = false;
    // Where the two pages differed after the last flip: the surface has the
    // older picture there, so they still differ there unless redrawn.
    ChangeRegion lastChanged;
    // What the flip before was handed as written, and whether it repeated
    // the writes of the flip before it.
    ChangeRegion lastWritten;
    bool writesRepeated = false;
    // Whether the game's writes are taken as differing without comparing
    // them, and for how many flips so far since they were last compared.
    bool trustWrites = false;
    int trustedFlips = 0;
};

Pages pages;

// Play redraws a long train every frame, and nearly every pixel it writes
// differs from the frame before (the train moved): comparing them costs as
// much as a good part of the frame's drawing, only to confirm what the
// drawing said. So when a compared flip finds that most of a large written
// area differed, the next flips take the writes as differing and compare
// only what the last flip changed outside them, which keeps the pages'
// difference exact there and lets it never grow. A train that stands is
// redrawn in the very boxes of the flip before, so the first flip whose
// writes repeat the last flip's compares them, and the standing train's
// flips repaint nothing from the next one on (a picture that changes in
// boxes that stay put is then found changed and trusted again). Anything
// else that redraws a large area unchanged is caught by comparing the
// writes again every so many flips; each such compare costs about a
// frame's drawing, which is why it is rare. Small writes (the menus'
// selector and pointer) are always compared: they cost little, and an idle
// screen must repaint nothing.
constexpr long long kLargeWrite = 32 * 1024;  // pixels, about 4 % of the screen
constexpr int kTrustedFlips = 32;

long long summedArea(const ChangeRegion& region) {
    long long area = 0;
    for (int i = 0; i < region.count; ++i) area += static_cast<long long>(region.rects[i].w) * region.rects[i].h;
    return area;
}

// After a flip that compared the writes: whether the next ones need not.
bool worthTrusting(const ChangeRegion& written, const ChangeRegion& changed) {
    const long long writes = summedArea(written);
    return writes >= kLargeWrite && summedArea(changed) * 4 >= writes * 3;
}

// The surface the pages may pair with: SDL's video surface (only its
// buffer lives as long as the video mode), one that needs no lock.
bool usable(const SDL_Surface* surface) {
    return surface != nullptr && surface == SDL_GetVideoSurface() && surface->pixels != nullptr && surface->pitch > 0 &&
           surface->h > 0 && surface->format != nullptr && surface->format->BytesPerPixel > 0 &&
           !SDL_MUSTLOCK(surface) && surface->locked == 0;
}

bool matches(const SDL_Surface* surface) {
    return pages.shown != nullptr && pages.surface == surface && pages.sdlPixels == surface->pixels &&
           pages.pitch == surface->pitch && pages.height == surface->h;
}

void dropPages() {
    if (pages.shown == nullptr) return;
    pages.give(pages.shown, pages.size);
    pages = Pages{};
}

// The shown page starts black, the picture "shown" before the first flip.
bool makePages(SDL_Surface* surface) {
    dropPages();
    const size_t size = static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h);
    auto* shown = static_cast<unsigned char*>(memory.take(size));
    if (shown == nullptr) return false;
    std::memset(shown, 0, size);
    pages.surface = surface;
    pages.sdlPixels = surface->pixels;
    pages.shown = shown;
    pages.give = memory.give;
    pages.pitch = surface->pitch;
    pages.height = surface->h;
    pages.size = size;
    pages.inStep = false;
    return true;
}

// Trades `count` bytes between two rows.
inline void swapBytes(unsigned char* a, unsigned char* b, size_t count) {
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= count; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(a + i), y);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(b + i), x);
    }
#endif
    for (; i < count; ++i) std::swap(a[i], b[i]);
}

// Trades the two pictures inside the region. Where they are alike a trade
// changes nothing, so a region that covers more than their difference
// (writes taken as changed) still leaves each holding exactly the other's
// picture. Overlapping rectangles must not be traded twice: each row is
// traded once over the union of its spans.
void tradePictures(unsigned char* a, unsigned char* b, int pitch, int bpp, int height, const ChangeRegion& region) {
    if (region.count == 0) return;
    int top = height, bottom = 0;
    for (int i = 0; i < region.count; ++i) {
        top = std::min(top, region.rects[i].y);
        bottom = std::max(bottom, region.rects[i].y + region.rects[i].h);
    }
    struct Span {
        int from, to;
    };
    Span spans[kChangeRectCapacity];
    for (int y = std::max(top, 0); y < std::min(bottom, height); ++y) {
        int count = 0;
        for (int i = 0; i < region.count; ++i) {
            const ChangeRect& r = region.rects[i];
            if (y < r.y || y >= r.y + r.h || r.w <= 0) continue;
            spans[count++] = {r.x, r.x + r.w};
        }
        if (count == 0) continue;
        std::sort(spans, spans + count, [](const Span& l, const Span& r) { return l.from < r.from; });
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(pitch);
        int from = spans[0].from, to = spans[0].to;
        for (int i = 1; i <= count; ++i) {
            if (i < count && spans[i].from <= to) {
                to = std::max(to, spans[i].to);
                continue;
            }
            swapBytes(a + row + static_cast<size_t>(from) * bpp, b + row + static_cast<size_t>(from) * bpp,
                      static_cast<size_t>(to - from) * bpp);
            if (i < count) from = spans[i].from, to = spans[i].to;
        }
    }
}

}  // namespace

unsigned char* hostExchangeChangedPages(SDL_Surface* surface, const ChangeRegion& written, ChangeRegion& changed,
                                        bool mayTakeWrites) {
    clearChanges(changed);
    if (!usable(surface)) return nullptr;
    if (!matches(surface) && !makePages(surface)) return nullptr;
    auto* drawn = static_cast<unsigned char*>(surface->pixels);
    unsigned char* shown = pages.shown;
    const int bpp = surface->format->BytesPerPixel;
    const int width = std::min(surface->w, surface->pitch / bpp);
    // The frame just drawn was drawn over the picture of two flips ago: it
    // can differ from the one shown before only where it was drawn on, or
    // where that older picture differed from the one shown before.
    ChangeRegion everything;
    addChange(everything, {0, 0, width, surface->h}, width, surface->h);
    const ChangeRegion* inStep[] = {&pages.lastChanged, &written};
    const ChangeRegion* outOfStep[] = {&everything};
    // FERROWICK_COMPARE_WRITES=1 compares every write, for measuring beside.
    static const bool mayTrust = std::getenv("FERROWICK_COMPARE_WRITES") == nullptr;
    const bool writesRepeat = sameRectangles(written, pages.lastWritten);
    const bool repeatBegins = writesRepeat && !pages.writesRepeated;
    if (mayTrust && mayTakeWrites && pages.inStep && pages.trustWrites && pages.trustedFlips < kTrustedFlips &&
        !repeatBegins) {
        hostFindDifferencesBeside(drawn, shown, surface->pitch, bpp, width, surface->h, pages.lastChanged, written,
                                  changed);
        ++pages.trustedFlips;
    } else {
        hostFindDifferencesIn(drawn, shown, surface->pitch, bpp, width, surface->h, pages.inStep ? inStep : outOfStep,
                              pages.inStep ? 2 : 1, changed);
        pages.trustWrites = pages.inStep && worthTrusting(written, changed);
        pages.trustedFlips = 0;
    }
    // The shown page takes the frame just drawn, and the surface the
    // picture shown before it, as two real pages would after a flip.
    tradePictures(drawn, shown, surface->pitch, bpp, surface->h, changed);
    pages.lastChanged = changed;
    pages.lastWritten = written;
    pages.writesRepeated = writesRepeat;
    pages.inStep = true;
    return shown;
}

unsigned char* hostExchangePages(SDL_Surface* surface) {
    const ChangeRegion nothingWritten{};
    ChangeRegion changed;
    hostPagesOutOfStep();
    return hostExchangeChangedPages(surface, nothingWritten, changed);
}

bool hostPagesInStep(const SDL_Surface* surface) { return usable(surface) && matches(surface) && pages.inStep; }

void hostPagesOutOfStep() { pages.inStep = false; }

unsigned char* hostShownPage() { return pages.shown; }

void hostReleasePages() { dropPages(); }

void hostSetPageMemory(HostPageMemory chosen) {
    dropPages();
    memory = chosen.take != nullptr && chosen.give != nullptr ? chosen : kHeapMemory;
}

SDL_Surface* hostSetVideoMode(int width, int height, int bitsPerPixel, Uint32 flags) {
    // The new mode's buffer may come back at the old one's address: the
    // pages must not take it for the buffer they were in step with.
    // SDL 1.2 clears a new mode's buffer, sdl12-compat may hand back the
    // old one as it was: the game starts on black on both.
    dropPages();
    SDL_Surface* surface = SDL_SetVideoMode(width, height, bitsPerPixel, flags);
    if (surface != nullptr) SDL_FillRect(surface, nullptr, 0);
    return surface;
}

void hostQuitSdl() {
    dropPages();
    SDL_Quit();
}
