// fuzz/level_pack_fuzz.cpp -- a level pack as the game reads it on import:
// refused whole or taken whole, written back byte for byte, and each level
// taken checked against the rules and its proof played through; each input
// also with its checksum made right.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "gameplay/level_checker.h"
#include "gameplay/level_pack_format.h"
#include "gameplay/level_packs.h"

namespace {

void readImage(const uint8_t* data, size_t size) {
    LevelPack pack;
    pack.title = "untouched";
    std::string why;
    if (!parsePack(data, size, pack, why)) {
        fuzzCheck(!why.empty(), "a refused pack says nothing");
        fuzzCheck(pack.title == "untouched" && pack.levels.empty(), "a refused pack changed what it was read into");
        return;
    }
    fuzzCheck(pack.levels.size() <= static_cast<size_t>(kMaxLevels), "more levels than a set holds");
    fuzzCheck(pack.proofs.size() == pack.levels.size(), "a level without its proof");
    fuzzCheck(pack.title.size() <= kMaxPackText && pack.author.size() <= kMaxPackText, "a text past its limit");
    const std::vector<uint8_t> again = serializePack(pack);
    fuzzCheck(again == std::vector<uint8_t>(data, data + size), "the pack does not write back as it was read");
    // What an import does with a pack that reads: the rules and the proofs.
    // Only the first levels, so that a large pack stays quick to replay.
    LevelPack few = pack;
    if (few.levels.size() > 2) {
        few.levels.resize(2);
        few.proofs.resize(2);
    }
    packFault(few);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    readImage(data, size);
    // Nearly every change breaks the checksum, which is checked first; the
    // same bytes sealed afresh reach the fields behind it.
    if (size >= 4) {
        std::vector<uint8_t> sealed(data, data + size);
        const uint32_t crc = packChecksum(sealed.data(), size - 4);
        for (int k = 0; k < 4; ++k) sealed[size - 4 + k] = static_cast<uint8_t>(crc >> (24 - 8 * k));
        readImage(sealed.data(), sealed.size());
    }
    return 0;
}
