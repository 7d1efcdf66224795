// core/host/host_pages.cpp -- page flipping for a software surface: the
// surface's contents and a second buffer trade places on every flip.
//
// The contents are exchanged rather than the pixel pointers: SDL owns the
// surface's buffer and frees it when video stops or the mode changes, and a
// pointer it did not hand out must never reach its free.
#include "core/host/host_pages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

struct SecondPage {
    const SDL_Surface* surface = nullptr;
    const void* surfacePixels = nullptr;
    int pitch = 0;
    int height = 0;
    size_t size = 0;
    std::unique_ptr<uint64_t[]> words;
};

SecondPage page;

bool matches(const SDL_Surface* surface)
{
    return page.words && page.surface == surface && page.surfacePixels == surface->pixels
        && page.pitch == surface->pitch && page.height == surface->h;
}

}  // namespace

unsigned char* hostExchangePages(SDL_Surface* surface)
{
    if (surface == nullptr || surface->pixels == nullptr || surface->pitch <= 0 || surface->h <= 0)
        return nullptr;
    if (!matches(surface)) {
        page.surface = surface;
        page.surfacePixels = surface->pixels;
        page.pitch = surface->pitch;
        page.height = surface->h;
        page.size = static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h);
        const size_t wordCount = (page.size + sizeof(uint64_t) - 1) / sizeof(uint64_t);
        page.words = std::make_unique<uint64_t[]>(wordCount);  // zeroed: a black page
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
        return nullptr;
    auto* pixels = static_cast<unsigned char*>(surface->pixels);
    auto* other = reinterpret_cast<unsigned char*>(page.words.get());
    const size_t whole = page.size / sizeof(uint64_t) * sizeof(uint64_t);
    if (reinterpret_cast<uintptr_t>(pixels) % alignof(uint64_t) == 0) {
        auto* a = reinterpret_cast<uint64_t*>(pixels);
        std::swap_ranges(a, a + whole / sizeof(uint64_t), page.words.get());
    } else {
        std::swap_ranges(pixels, pixels + whole, other);
    }
    std::swap_ranges(pixels + whole, pixels + page.size, other + whole);
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    return other;
}

unsigned char* hostShownPage()
{
    return reinterpret_cast<unsigned char*>(page.words.get());
}

void hostReleasePages()
{
    page = SecondPage{};
}
