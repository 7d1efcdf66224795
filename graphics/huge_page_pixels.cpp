// graphics/huge_page_pixels.cpp -- surfaces over 2 MiB aligned pixel blocks
// offered for huge pages.
#include "graphics/huge_page_pixels.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// A screen row of 1024 pixels fills a 4 KiB page by itself, so a restore of a
// car's 40 rows from a canvas on small pages pays 40 address translations,
// each likely to miss after the 16 ms between frames.
constexpr size_t kHugePage = size_t{2} << 20;

}  // namespace

void HugePageFree::operator()(uint8_t* block) const { std::free(block); }

SDL_Surface* copyOntoHugePages(SDL_Surface* surface, HugePagePixels& owner) {
    owner.reset();
    if (!surface || !surface->pixels || surface->pitch <= 0 || surface->h <= 0 || SDL_MUSTLOCK(surface) ||
        (surface->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA)) != 0)
        return nullptr;
    const size_t bytes = static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h);
    if (bytes < kHugePage) return nullptr;  // would fill no huge page: small pages serve
    const size_t whole = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    HugePagePixels block(static_cast<uint8_t*>(std::aligned_alloc(kHugePage, whole)));
    if (!block) return nullptr;
    madvise(block.get(), whole, MADV_HUGEPAGE);  // only advice: small pages still serve
    std::memcpy(block.get(), surface->pixels, bytes);
    const SDL_PixelFormat* f = surface->format;
    SDL_Surface* copy = SDL_CreateRGBSurfaceFrom(block.get(), surface->w, surface->h, f->BitsPerPixel, surface->pitch,
                                                 f->Rmask, f->Gmask, f->Bmask, f->Amask);
    if (!copy) return nullptr;
    owner = std::move(block);
    return copy;
}
