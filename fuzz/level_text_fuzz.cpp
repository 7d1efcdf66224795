// fuzz/level_text_fuzz.cpp -- the level compiler's reader of a level's text
// form, its checks, and the writer that must read back to the same record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "gameplay/level_format.h"
#include "tools/levels/level_text.h"

namespace {
LevelSet first, second;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    LevelText level;
    std::string error;
    if (!parseLevelText(text, level, error)) {
        fuzzCheck(!error.empty(), "a refused level says nothing");
        return 0;
    }
    checkLevel(level);
    LevelText back;
    fuzzCheck(parseLevelText(formatLevelText(level), back, error), "a written level does not read back");
    first.count = second.count = 1;
    first.levels[0] = level.level;
    second.levels[0] = back.level;
    fuzzCheck(serializeLevels(first) == serializeLevels(second), "a written level reads back as another");
    return 0;
}
