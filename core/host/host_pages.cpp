// core/host/host_pages.cpp -- page flipping for SDL's software video
// surface: two page buffers of our own, the surface's pixel pointer moving
// from one to the other on every flip.
//
// SDL's dummy driver owns the buffer it gave the surface and, when video
// stops, frees whatever the surface's pixels then point at; so its buffer is
// kept aside while the pages are in use and put back before SDL may free
// it (hostReleasePages). A new video mode frees only the driver's own
// buffer and gives the surface a new one, which the next flip notices.
#include "core/host/host_pages.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/host/host.h"
#include "core/host/host_differences.h"

namespace {

// Page rows start on cache lines, and the blocks are whole cache lines, so
// that wide loads and stores never split one at a page's edges.
constexpr size_t kPageAlignment = 64;

void* takeAligned(size_t bytes) {
    return std::aligned_alloc(kPageAlignment, (bytes + kPageAlignment - 1) / kPageAlignment * kPageAlignment);
}

void giveAligned(void* block, size_t) { std::free(block); }

constexpr HostPageMemory kHeapMemory{takeAligned, giveAligned};
HostPageMemory memory = kHeapMemory;

struct Pages {
    const SDL_Surface* surface = nullptr;
    void* sdlPixels = nullptr;  // the driver's buffer, put back on release
    unsigned char* buffer[2] = {nullptr, nullptr};
    void (*give)(void*, size_t) = nullptr;  // what gives back the buffers
    int drawing = 0;                        // the page under the surface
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

bool ours(const void* pixels) { return pixels != nullptr && (pixels == pages.buffer[0] || pixels == pages.buffer[1]); }

// The surface the pages may sit under: SDL's video surface (SDL frees any
// other surface's pixels with the surface), one that needs no lock (a locked
// surface's pointer is not ours to move).
bool usable(const SDL_Surface* surface) {
    return surface != nullptr && surface == SDL_GetVideoSurface() && surface->pixels != nullptr && surface->pitch > 0 &&
           surface->h > 0 && surface->format != nullptr && surface->format->BytesPerPixel > 0 &&
           !SDL_MUSTLOCK(surface) && surface->locked == 0;
}

bool matches(const SDL_Surface* surface) {
    return pages.buffer[0] != nullptr && pages.surface == surface && surface->pixels == pages.buffer[pages.drawing] &&
           pages.pitch == surface->pitch && pages.height == surface->h;
}

// Frees the pages. When they still sit under the live video surface, the
// driver's buffer goes back under it first, holding what the surface holds.
void dropPages() {
    if (pages.buffer[0] == nullptr) return;
    SDL_Surface* live = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetVideoSurface() : nullptr;
    if (live != nullptr && live == pages.surface && ours(live->pixels) && pages.sdlPixels != nullptr) {
        std::memcpy(pages.sdlPixels, live->pixels, pages.size);
        live->pixels = pages.sdlPixels;
    }
    pages.give(pages.buffer[0], pages.size);
    pages.give(pages.buffer[1], pages.size);
    pages = Pages{};
}

// The frame just drawn moves to a page of our own, to be shown; the other
// page is black, the picture "shown" before the first flip.
bool makePages(SDL_Surface* surface) {
    dropPages();
    const size_t size = static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h);
    unsigned char* drawn = static_cast<unsigned char*>(memory.take(size));
    unsigned char* black = drawn != nullptr ? static_cast<unsigned char*>(memory.take(size)) : nullptr;
    if (black == nullptr) {
        if (drawn != nullptr) memory.give(drawn, size);
        return false;
    }
    std::memcpy(drawn, surface->pixels, size);
    std::memset(black, 0, size);
    pages.surface = surface;
    pages.sdlPixels = surface->pixels;
    pages.buffer[0] = drawn;
    pages.buffer[1] = black;
    pages.give = memory.give;
    pages.drawing = 0;
    pages.pitch = surface->pitch;
    pages.height = surface->h;
    pages.size = size;
    pages.inStep = false;
    surface->pixels = drawn;
    return true;
}

}  // namespace

unsigned char* hostExchangeChangedPages(SDL_Surface* surface, const ChangeRegion& written, ChangeRegion& changed,
                                        bool mayTakeWrites) {
    clearChanges(changed);
    if (!usable(surface)) return nullptr;
    if (!matches(surface) && !makePages(surface)) return nullptr;
    unsigned char* drawn = pages.buffer[pages.drawing];
    const unsigned char* shownBefore = pages.buffer[1 - pages.drawing];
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
        hostFindDifferencesBeside(drawn, shownBefore, surface->pitch, bpp, width, surface->h, pages.lastChanged,
                                  written, changed);
        ++pages.trustedFlips;
    } else {
        hostFindDifferencesIn(drawn, shownBefore, surface->pitch, bpp, width, surface->h,
                              pages.inStep ? inStep : outOfStep, pages.inStep ? 2 : 1, changed);
        pages.trustWrites = pages.inStep && worthTrusting(written, changed);
        pages.trustedFlips = 0;
    }
    pages.drawing = 1 - pages.drawing;
    surface->pixels = pages.buffer[pages.drawing];
    pages.lastChanged = changed;
    pages.lastWritten = written;
    pages.writesRepeated = writesRepeat;
    pages.inStep = true;
    return drawn;
}

unsigned char* hostExchangePages(SDL_Surface* surface) {
    const ChangeRegion nothingWritten{};
    ChangeRegion changed;
    hostPagesOutOfStep();
    return hostExchangeChangedPages(surface, nothingWritten, changed);
}

bool hostPagesInStep(const SDL_Surface* surface) { return usable(surface) && matches(surface) && pages.inStep; }

void hostPagesOutOfStep() { pages.inStep = false; }

unsigned char* hostShownPage() { return pages.buffer[1 - pages.drawing]; }

void hostReleasePages() { dropPages(); }

void hostSetPageMemory(HostPageMemory chosen) {
    dropPages();
    memory = chosen.take != nullptr && chosen.give != nullptr ? chosen : kHeapMemory;
}

void hostQuitSdl() {
    dropPages();
    SDL_Quit();
}
