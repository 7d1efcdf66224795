// fuzz/sprite_files_support.cpp -- minimal sprite files built with the
// generator's own writers.
#include "fuzz/sprite_files_support.h"

#include "base/files.h"
#include "fuzz/fuzz_support.h"
#include "graphics/sprite_format.h"

namespace {

SpriteRecordData onePixelRecord() {
    SpriteFrameData frame;
    frame.width = 1;
    frame.height = 1;
    frame.bytesPerPixel = 4;
    frame.pixels = {200, 100, 50, 255};
    return {frame};
}

}  // namespace

std::vector<uint8_t> minimalLanguageFile() {
    return buildLanguageFile({kFuzzLanguageImageName}, {onePixelRecord()}, onePixelRecord());
}

std::vector<uint8_t> minimalSpritesFile() {
    std::vector<uint8_t> out;
    // Exactly the file's records, one pixel each: the game draws them all.
    for (int k = 0; k < kSpriteFileCount; ++k) appendSpriteRecord(out, onePixelRecord());
    return out;
}

void useScratchResources() {
    const std::vector<uint8_t> language = minimalLanguageFile();
    const std::vector<uint8_t> sprites = minimalSpritesFile();
    writeScratchFile("language.dat", language.data(), language.size());
    writeScratchFile("sprites.dat", sprites.data(), sprites.size());
    setResourceFolderForTesting(fuzzScratchFolder());
}
