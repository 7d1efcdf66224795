// fuzz/levels_dat_fuzz.cpp -- levels.dat as the game reads it, and what the
// level compiler's decompiler does with each level it holds.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "gameplay/level_format.h"
#include "tools/levels/level_text.h"

namespace {
// Parses each input as a level set, checks that an accepted set is in range and serializes back to
// the same bytes, then takes up to four of its levels through the text checker, writer and reader.
// The set is reused between inputs, so its count goes back to 0 before each parse.
LevelSet levels;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    levels.count = 0;
    if (!parseLevels(data, size, levels)) {
        fuzzCheck(levels.count == 0, "a refused file changed the set");
        return 0;
    }
    fuzzCheck(levels.count >= 0 && levels.count <= kMaxLevels, "a level count past the set's capacity");
    // Every byte the reader took is written back as it was.
    const std::vector<uint8_t> again = serializeLevels(levels);
    // The size test comes first so memcmp stays inside the input. Trailing bytes may be left over:
    // 1000 bytes can come back as 900 if those match the start.
    fuzzCheck(again.size() <= size && std::memcmp(again.data(), data, again.size()) == 0,
              "the set does not write back as it was read");
    for (int k = 0; k < levels.count && k < 4; ++k) {
        const LevelRecord& level = levels.levels[k];
        fuzzCheck(level.startColumn >= 0 && level.startColumn < kBoardColumns && level.startRow >= 0 &&
                      level.startRow < kBoardRows,
                  "a start outside the board was taken");
        fuzzCheck(level.decorationCount >= 0 && level.decorationCount <= kMaxDecorations,
                  "more decorations than a level holds");
        LevelText text;
        text.level = level;
        checkLevel(text);
        const std::string written = formatLevelText(text);
        LevelText back;
        std::string error;
        // The result is not checked: a level refused on reading back does not fail the run here.
        parseLevelText(written, back, error);
    }
    return 0;
}
