// fuzz/sprite_record_fuzz.cpp -- the sprite record decoder on a run of
// records, as sprites.dat, language.dat and the language files hold them.
#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "graphics/sprite_bank.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t position = 0;
    // A few records a run: a file that decodes is re-read from its next one.
    for (int record = 0; record < 8 && position < size; ++record) {
        Sprite sprite;
        const size_t before = position;
        if (!decodeSprite(sprite, data, size, position)) {
            fuzzCheck(sprite.frameCount == 0 && sprite.surfaces.empty(), "a refused record left frames behind");
            fuzzCheck(position == before, "a refused record moved the position");
            break;
        }
        fuzzCheck(position > before && position <= size, "a record ended outside its image");
        fuzzCheck(sprite.surfaces.size() == static_cast<size_t>(sprite.frameCount) &&
                      sprite.frames.size() == sprite.surfaces.size(),
                  "frame count and surfaces disagree");
        for (int k = 0; k < sprite.frameCount; ++k) {
            const SDL_Surface* surface = sprite.surfaces[static_cast<size_t>(k)];
            const SpriteFrame& frame = sprite.frames[static_cast<size_t>(k)];
            fuzzCheck(surface != nullptr, "a decoded frame has no surface");
            fuzzCheck(surface->w == frame.width && surface->h == frame.height, "a surface is not its frame's size");
        }
    }
    return 0;
}
