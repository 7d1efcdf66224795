// gameplay/level_pack_format.cpp -- reading and writing a level pack image.
#include "gameplay/level_pack_format.h"

#include <cstring>
#include <memory>

namespace {

// Builds and reads the image of a level pack, whose middle part is a complete levels.dat image
// handled by serializeLevels and parseLevels. serializePack checks the limits first, then appends
// the fields in order and ends with a checksum of all that precedes it. parsePack goes the other
// way: magic, length and checksum, then the fields through a Reader, gathered in a local pack that
// is handed over at the very end. Both directions put proofs through proofInOrder.
void put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    // Highest byte first: 258 in two bytes goes out as 1, 2.
    for (int k = bytes - 1; k >= 0; --k) out.push_back(static_cast<uint8_t>((value >> (8 * k)) & 0xFF));
}

struct Reader {
    const uint8_t* data;
    size_t length;
    size_t position = 0;
    bool take(uint32_t& value, int bytes) {
        // Compares with what is left rather than adding to position, so a large request cannot
        // wrap round.
        if (length - position < static_cast<size_t>(bytes)) return false;
        value = 0;
        for (int k = 0; k < bytes; ++k) value = (value << 8) | data[position++];
        return true;
    }
    // A failure may come after the two length bytes are consumed, so the reader is not to be used
    // further once this returns false.
    bool text(std::string& out) {
        uint32_t size = 0;
        if (!take(size, 2) || size > kMaxPackText || length - position < size) return false;
        out.assign(reinterpret_cast<const char*>(data + position), size);
        position += size;
        return true;
    }
};

// Steps must rise strictly, so that no step has two inputs: 0, 40, 40 is refused. An empty proof
// passes, as a run without any arrow is allowed.
bool proofInOrder(const LevelProof& proof) {
    if (proof.size() > static_cast<size_t>(kMaxProofChanges)) return false;
    for (size_t k = 0; k < proof.size(); ++k) {
        if (proof[k].step < 0 || !isProofInput(proof[k].input)) return false;
        if (k > 0 && proof[k].step <= proof[k - 1].step) return false;
    }
    return true;
}

bool refuse(std::string& why, const char* reason) {
    why = reason;
    return false;
}

}  // namespace

// Combined arrows are not allowed: 5, up with left, is refused.
bool isProofInput(int32_t input) { return input == 0 || input == 1 || input == 2 || input == 4 || input == 8; }

uint32_t packChecksum(const uint8_t* data, size_t length) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        // 0u minus the low bit is all ones when that bit is set and zero otherwise, so the
        // polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

std::vector<uint8_t> serializePack(const LevelPack& pack) {
    if (pack.levels.size() > static_cast<size_t>(kMaxLevels) || pack.proofs.size() != pack.levels.size() ||
        pack.title.size() > kMaxPackText || pack.author.size() > kMaxPackText)
        return {};
    for (const LevelProof& proof : pack.proofs)
        if (!proofInOrder(proof)) return {};
    // On the heap because a LevelSet has room for 256 full records, whatever the pack holds.
    const auto set = std::make_unique<LevelSet>();
    set->count = static_cast<int32_t>(pack.levels.size());
    for (size_t i = 0; i < pack.levels.size(); ++i) set->levels[i] = pack.levels[i];
    const std::vector<uint8_t> levels = serializeLevels(*set);

    std::vector<uint8_t> out(std::begin(kPackMagic), std::end(kPackMagic));
    put(out, kPackVersion, 2);
    for (const std::string* text : {&pack.title, &pack.author}) {
        put(out, static_cast<uint32_t>(text->size()), 2);
        out.insert(out.end(), text->begin(), text->end());
    }
    put(out, static_cast<uint32_t>(levels.size()), 4);
    out.insert(out.end(), levels.begin(), levels.end());
    for (const LevelProof& proof : pack.proofs) {
        put(out, static_cast<uint32_t>(proof.size()), 2);
        for (const ProofChange& change : proof) {
            put(out, static_cast<uint32_t>(change.step), 4);
            put(out, static_cast<uint32_t>(change.input), 1);
        }
    }
    put(out, packChecksum(out.data(), out.size()), 4);
    return out;
}

bool parsePack(const uint8_t* image, size_t length, LevelPack& pack, std::string& why) {
    // The magic, version, two text lengths, levels length, level count and checksum: 20 bytes, the
    // size with every variable part empty.
    constexpr size_t kSmallest = sizeof kPackMagic + 2 + 2 + 2 + 4 + 2 + 4;
    if (image == nullptr || length < sizeof kPackMagic || std::memcmp(image, kPackMagic, sizeof kPackMagic) != 0)
        return refuse(why, "not a level pack (bad magic)");
    if (length < kSmallest) return refuse(why, "truncated");
    // The checksum first: a damaged pack is refused as damaged, whatever
    // its fields now say.
    const size_t body = length - 4;
    const uint32_t stored = (uint32_t(image[body]) << 24) | (uint32_t(image[body + 1]) << 16) |
                            (uint32_t(image[body + 2]) << 8) | uint32_t(image[body + 3]);
    if (packChecksum(image, body) != stored) return refuse(why, "damaged (checksum mismatch)");
    // The reader ends at body, so no field can run into the checksum.
    Reader reader{image, body, sizeof kPackMagic};
    uint32_t version = 0;
    // Cannot fail: kSmallest leaves at least 16 bytes of body, of which the magic took 4.
    reader.take(version, 2);
    if (version != kPackVersion) return refuse(why, "a pack version this game does not read");

    LevelPack read;
    uint32_t levelsLength = 0;
    if (!reader.text(read.title) || !reader.text(read.author)) return refuse(why, "title or author past the file");
    if (!reader.take(levelsLength, 4) || body - reader.position < levelsLength)
        return refuse(why, "levels past the file");
    const auto set = std::make_unique<LevelSet>();
    std::string levelsWhy;
    if (!parseLevels(image + reader.position, levelsLength, *set, &levelsWhy))
        return refuse(why, ("levels refused: " + levelsWhy).c_str());
    // The levels must fill their length exactly, as levels.dat does.
    if (serializeLevels(*set).size() != levelsLength) return refuse(why, "bytes after the last level");
    reader.position += levelsLength;
    read.levels.assign(set->levels, set->levels + set->count);
    // The number of proofs is not stored; it follows from the level count just parsed.
    for (int i = 0; i < set->count; ++i) {
        uint32_t count = 0;
        if (!reader.take(count, 2)) return refuse(why, "a proof past the file");
        if (count > static_cast<uint32_t>(kMaxProofChanges)) return refuse(why, "a proof longer than a pack holds");
        // Each change takes 4 + 1 bytes, so 3 changes need 15. With this checked first, the reads
        // in the loop below cannot fail and their results are ignored.
        if (body - reader.position < size_t(count) * 5) return refuse(why, "a proof past the file");
        LevelProof proof;
        for (uint32_t k = 0; k < count; ++k) {
            uint32_t step = 0, input = 0;
            reader.take(step, 4);
            reader.take(input, 1);
            // A larger step would turn negative in the int32_t of ProofChange.
            if (step > 0x7FFFFFFFu) return refuse(why, "a proof step out of range");
            proof.push_back({static_cast<int32_t>(step), static_cast<int32_t>(input)});
        }
        if (!proofInOrder(proof)) return refuse(why, "a proof out of order or with an unknown input");
        read.proofs.push_back(std::move(proof));
    }
    if (reader.position != body) return refuse(why, "bytes after the last proof");
    // The only write to pack, after every check, which is what leaves it unchanged on refusal.
    pack = std::move(read);
    return true;
}
