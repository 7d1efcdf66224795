// fuzz/language_pictures_fuzz.cpp -- a language's image file (the 21 word
// pictures and the page words) loaded over a bank that holds the previous
// language's.
#include <cstddef>
#include <cstdint>

#include "base/persistent_state.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/sprite_files_support.h"
#include "graphics/sprite_bank.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    useScratchResources();
    persistentState.language = -1;
    fuzzCheck(loadSpriteFiles(), "the minimal sprite files do not load");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeScratchFile(kFuzzLanguageImageName, data, size);
    persistentState.language = 0;
    loadLanguageImages();
    // Loaded or refused, every picture the bank holds is whole.
    for (int k = 0; k < kLanguageImageCount; ++k) {
        const Sprite* sprite = findSprite(kFirstLanguageSprite + k);
        fuzzCheck(sprite != nullptr, "the bank lost a language picture's place");
        fuzzCheck(sprite->surfaces.size() == static_cast<size_t>(sprite->frameCount), "frames and surfaces disagree");
        for (const SDL_Surface* surface : sprite->surfaces) fuzzCheck(surface != nullptr, "a frame has no surface");
    }
    const Sprite* words = findSprite(kPageWordsSprite);
    fuzzCheck(words != nullptr, "the bank lost the page words' place");
    fuzzCheck(words->surfaces.size() == static_cast<size_t>(words->frameCount), "page words and surfaces disagree");
    return 0;
}
