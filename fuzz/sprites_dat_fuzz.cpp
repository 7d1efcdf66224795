// fuzz/sprites_dat_fuzz.cpp -- the start-up load of sprites.dat (with a
// minimal language.dat), the bank it fills and its clean-up.
#include <cstddef>
#include <cstdint>

#include "base/persistent_state.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/sprite_files_support.h"
#include "graphics/sprite_bank.h"

// Sets up the scratch folder once, then for each input replaces its sprites.dat, loads the bank
// and checks that it is either filled for every number or left without sprite 0.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    useScratchResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeScratchFile("sprites.dat", data, size);
    // This state outlives a run, so it is set again for each input.
    persistentState.language = -1;
    if (loadSpriteFiles()) {
        for (int number = 0; number < kSpriteFileCount; ++number) {
            const Sprite* sprite = findSprite(number);
            fuzzCheck(sprite != nullptr, "a loaded bank lacks a sprite of sprites.dat");
            fuzzCheck(sprite->surfaces.size() == static_cast<size_t>(sprite->frameCount),
                      "frames and surfaces disagree");
        }
    } else {
        fuzzCheck(findSprite(0) == nullptr, "a refused load left sprites in the bank");
    }
    // The bank is global too: sprites left here would make the refused-load check fail on a later
    // input.
    spriteBank.sprites.clear();
    spriteBank.size = 0;
    return 0;
}
