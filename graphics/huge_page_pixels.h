// graphics/huge_page_pixels.h -- pixel memory on 2 MiB pages for the large
// surfaces every frame reads (the canvases the erase restores from).
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>

struct HugePageFree {
    void operator()(uint8_t* block) const;
};
// Owns a block of pixel memory; a surface made over it must be freed first.
using HugePagePixels = std::unique_ptr<uint8_t[], HugePageFree>;

// A copy of an opaque surface (size, format, pitch and pixels) whose
// pixels lie in a block aligned to 2 MiB and offered to the system for huge
// pages, which `owner` receives. Null, and `owner` empty, when the block or
// the surface cannot be made, or the surface is keyed, blended or smaller
// than one huge page; the caller then keeps the original.
SDL_Surface* copyOntoHugePages(SDL_Surface* surface, HugePagePixels& owner);
