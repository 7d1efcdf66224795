// host/host_pages.cpp -- page flipping for SDL's software video
// surface: two pages of our own, each an SDL surface over our own pixels,
// and the game's `screen` moving from one to the other on every flip, as a
// hardware double buffer flips; no pixel is copied.
//
// Only what SDL 1.2's interface promises is relied on: a surface made with
// SDL_CreateRGBSurfaceFrom draws into the memory it was given, with SDL's
// blits as with our own. No field of a surface SDL made is ever written:
// under sdl12-compat a 1.2 surface wraps an SDL2 surface, and SDL's blits
// write into the wrapped surface's memory whatever the outer pointer says,
// so moving the video surface's pixel pointer showed a black window there.
// SDL's own video surface stays as SDL made it; the pages take its format.
#include "host/host_pages.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/screen_surface.h"
#include "host/host.h"
#include "host/host_differences.h"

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
    SDL_Surface* video = nullptr;       // SDL's video surface the pages stand for
    const void* videoPixels = nullptr;  // its buffer then, to notice a mode set behind our back
    unsigned char* buffer[2] = {nullptr, nullptr};
    SDL_Surface* surface[2] = {nullptr, nullptr};  // SDL's view of each buffer
    void (*give[2])(void*, size_t) = {nullptr, nullptr};
    int drawing = 0;  // the page `screen` is
    int pitch = 0;
    int height = 0;
    size_t size = 0;
    bool inStep = false;
    // Where the two pages differed after the last flip: the page drawn next
    // has the older picture there, so they still differ there unless redrawn.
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

bool ours(const SDL_Surface* surface) {
    return surface != nullptr && (surface == pages.surface[0] || surface == pages.surface[1]);
}

// Whether the pages still stand for SDL's live video surface.
bool pagesLive() {
    return pages.video != nullptr && SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetVideoSurface() == pages.video &&
           pages.video->pixels == pages.videoPixels;
}

// A video surface the pages can stand for: one of 32 or 16 bits that needs
// no lock.
bool usableVideo(const SDL_Surface* video) {
    return video != nullptr && video == SDL_GetVideoSurface() && video->pixels != nullptr && video->pitch > 0 &&
           video->h > 0 && video->format != nullptr && video->format->BytesPerPixel > 0 && !SDL_MUSTLOCK(video) &&
           video->locked == 0;
}

// Frees the pages. Where `screen` was one of them it goes back to SDL's
// video surface, holding the page's picture, while that surface lives.
void dropPages() {
    if (pages.buffer[0] == nullptr) return;
    if (ours(screen)) {
        if (pagesLive()) {
            std::memcpy(pages.video->pixels, screen->pixels, pages.size);
            screen = pages.video;
        } else {
            screen = nullptr;
        }
    }
    for (int i = 0; i < 2; ++i) {
        SDL_FreeSurface(pages.surface[i]);
        pages.give[i](pages.buffer[i], pages.size);
    }
    pages = Pages{};
}

// A block for a page from the memory chosen, or from the heap when that
// has none to give.
unsigned char* takePage(size_t size, void (*&give)(void*, size_t)) {
    void* block = memory.take(size);
    give = memory.give;
    if (block == nullptr && memory.take != kHeapMemory.take) {
        block = kHeapMemory.take(size);
        give = kHeapMemory.give;
    }
    return static_cast<unsigned char*>(block);
}

// Makes the two pages for the video surface, page 0 holding `first` (or
// black) and page 1 black, the picture "shown" before the first flip.
bool makePages(SDL_Surface* video, const void* first) {
    dropPages();
    const size_t size = static_cast<size_t>(video->pitch) * static_cast<size_t>(video->h);
    const SDL_PixelFormat* f = video->format;
    Pages made;
    for (int i = 0; i < 2; ++i) {
        made.buffer[i] = takePage(size, made.give[i]);
        if (made.buffer[i] != nullptr) {
            std::memset(made.buffer[i], 0, size);
            made.surface[i] = SDL_CreateRGBSurfaceFrom(made.buffer[i], video->w, video->h, f->BitsPerPixel,
                                                       video->pitch, f->Rmask, f->Gmask, f->Bmask, f->Amask);
        }
        if (made.surface[i] == nullptr) {
            for (int j = 0; j <= i; ++j) {
                if (made.surface[j] != nullptr) SDL_FreeSurface(made.surface[j]);
                if (made.buffer[j] != nullptr) made.give[j](made.buffer[j], size);
            }
            return false;
        }
    }
    if (first != nullptr) std::memcpy(made.buffer[0], first, size);
    made.video = video;
    made.videoPixels = video->pixels;
    made.pitch = video->pitch;
    made.height = video->h;
    made.size = size;
    pages = made;
    return true;
}

// The page the flip is handed, made now when the game drew straight into
// SDL's video surface (a caller that set the mode itself): that frame is
// taken onto the first page.
SDL_Surface* drawnPage(SDL_Surface* surface) {
    if (ours(surface) && surface == pages.surface[pages.drawing] && pagesLive()) return surface;
    if (!usableVideo(surface) || !makePages(surface, surface->pixels)) return nullptr;
    return pages.surface[0];
}

}  // namespace

unsigned char* hostExchangeChangedPages(SDL_Surface* surface, const ChangeRegion& written, ChangeRegion& changed,
                                        bool mayTakeWrites) {
    clearChanges(changed);
    SDL_Surface* page = drawnPage(surface);
    if (page == nullptr) return nullptr;
    unsigned char* drawn = pages.buffer[pages.drawing];
    const unsigned char* shownBefore = pages.buffer[1 - pages.drawing];
    const int bpp = page->format->BytesPerPixel;
    const int width = std::min(page->w, page->pitch / bpp);
    // The frame just drawn was drawn over the picture of two flips ago: it
    // can differ from the one shown before only where it was drawn on, or
    // where that older picture differed from the one shown before.
    ChangeRegion everything;
    addChange(everything, {0, 0, width, page->h}, width, page->h);
    const ChangeRegion* inStep[] = {&pages.lastChanged, &written};
    const ChangeRegion* outOfStep[] = {&everything};
    // FERROWICK_COMPARE_WRITES=1 compares every write, for measuring beside.
    static const bool mayTrust = std::getenv("FERROWICK_COMPARE_WRITES") == nullptr;
    const bool writesRepeat = sameRectangles(written, pages.lastWritten);
    const bool repeatBegins = writesRepeat && !pages.writesRepeated;
    if (mayTrust && mayTakeWrites && pages.inStep && pages.trustWrites && pages.trustedFlips < kTrustedFlips &&
        !repeatBegins) {
        hostFindDifferencesBeside(drawn, shownBefore, page->pitch, bpp, width, page->h, pages.lastChanged, written,
                                  changed);
        ++pages.trustedFlips;
    } else {
        hostFindDifferencesIn(drawn, shownBefore, page->pitch, bpp, width, page->h, pages.inStep ? inStep : outOfStep,
                              pages.inStep ? 2 : 1, changed);
        pages.trustWrites = pages.inStep && worthTrusting(written, changed);
        pages.trustedFlips = 0;
    }
    pages.drawing = 1 - pages.drawing;
    screen = pages.surface[pages.drawing];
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

bool hostPagesInStep(const SDL_Surface* surface) {
    return ours(surface) && surface == pages.surface[pages.drawing] && pagesLive() && pages.inStep;
}

void hostPagesOutOfStep() { pages.inStep = false; }

unsigned char* hostShownPage() { return pages.buffer[1 - pages.drawing]; }

void hostReleasePages() { dropPages(); }

void hostSetPageMemory(HostPageMemory chosen) {
    // Pages in use move to the new memory with their pictures, and `screen`
    // with them.
    const bool live = pages.buffer[0] != nullptr && pagesLive();
    SDL_Surface* video = live ? pages.video : nullptr;
    const bool drawingOnPage = live && screen == pages.surface[pages.drawing];
    const size_t size = pages.size;
    unsigned char* kept = nullptr;
    int drawing = pages.drawing;
    if (live) {
        kept = static_cast<unsigned char*>(std::malloc(2 * size));
        if (kept != nullptr) {
            std::memcpy(kept, pages.buffer[0], size);
            std::memcpy(kept + size, pages.buffer[1], size);
        }
    }
    if (drawingOnPage) screen = nullptr;  // not back onto SDL's surface: it moves on below
    dropPages();
    memory = chosen.take != nullptr && chosen.give != nullptr ? chosen : kHeapMemory;
    if (live && kept != nullptr && makePages(video, kept)) {
        std::memcpy(pages.buffer[1], kept + size, size);
        pages.drawing = drawing;
        if (drawingOnPage) screen = pages.surface[drawing];
    } else if (drawingOnPage) {
        screen = video;
    }
    std::free(kept);
}

SDL_Surface* hostSetVideoMode(int width, int height, int bitsPerPixel, Uint32 flags) {
    // The new mode's buffer may come back at the old one's address: the
    // pages must not take it for the one they stood for.
    dropPages();
    SDL_Surface* video = SDL_SetVideoMode(width, height, bitsPerPixel, flags);
    if (video == nullptr) return nullptr;
    // SDL 1.2 clears a new mode's buffer, sdl12-compat may hand back the old
    // one as it was: the game starts on black on both.
    SDL_FillRect(video, nullptr, 0);
    if (!usableVideo(video) || !makePages(video, nullptr)) return video;
    return pages.surface[0];
}

void hostQuitSdl() {
    SDL_Surface* const video = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetVideoSurface() : nullptr;
    dropPages();
    SDL_Quit();
    if (screen == video) screen = nullptr;  // SDL freed it
}
