// fuzz/language_dat_fuzz.cpp -- the start-up load of language.dat (the
// language names, the flags, the loading animation), with a sprites.dat of
// empty records behind it and the first language's image file missing.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/persistent_state.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/sprite_files_support.h"
#include "graphics/sprite_bank.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    useScratchResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeScratchFile("language.dat", data, size);
    persistentState.language = 0;
    if (loadSpriteFiles()) {
        const int languages = persistentState.languageCount;
        fuzzCheck(languages >= 1 && languages <= kMaxLanguages, "a language count outside the table was taken");
        for (int k = 0; k < languages; ++k)
            fuzzCheck(std::memchr(languageFileTable[k], 0, kLanguageNameSize) != nullptr,
                      "a language file name is not terminated");
        const Sprite* loading = findSprite(SpriteLoading);
        fuzzCheck(loading && loading->frameCount >= 1, "the loading animation has no frame");
    }
    spriteBank.sprites.clear();
    spriteBank.size = 0;
    return 0;
}
