// fuzz/seed_corpora.cpp -- writes each fuzz target's seed corpus from the
// generated resources: small sprite records cut from the real files, small
// but whole sprite files made of them, the levels, a preferences record and
// two short movies written with the generator's encoder.
//
// seed_corpora RESOURCES OUT: OUT/<target>/ for every target.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/persistent_state.h"
#include "fuzz/sprite_files_support.h"
#include "gameplay/level_checker.h"
#include "gameplay/level_format.h"
#include "gameplay/level_pack_format.h"
#include "graphics/page_words.h"
#include "graphics/sprite_bank.h"
#include "graphics/sprite_format.h"
#include "tests/audio/movie_test_movies.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

// Turns the real resource files into small seed inputs, one folder per target under OUT. main
// reads the four files whole and stops before writing anything if one is missing. Sprite records
// are cut out as raw bytes, decoded, shrunk and encoded again, then gathered in a pool that the
// single-record seeds and the rebuilt sprite files draw on. The preferences and movie seeds are
// built in code instead and need nothing from RESOURCES.
constexpr int kSeedFrames = 3;  // seeds stay small and fast to run
constexpr int kSeedSide = 12;
// Caps only the single-record seeds; the pool itself keeps every record for the rebuilt files.
// Sprite records come first in the pool, so with 24 or more of them no flag or picture record gets
// a file of its own.
constexpr size_t kRecordSeeds = 24;

// A file that cannot be opened gives an empty vector, so to the caller a missing file and an empty
// one look the same.
Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const Bytes& bytes) {
    // Lets callers name a file in a target folder that does not exist yet.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The records of a run starting at position, as raw bytes, up to count.
std::vector<Bytes> cutRecords(const Bytes& image, size_t position, size_t count) {
    std::vector<Bytes> records;
    while (records.size() < count && position < image.size()) {
        Sprite sprite;
        const size_t start = position;
        // A decoded record moves position to its end, which makes start to position its raw bytes.
        // After a refusal the start of the next record is unknown, so the run ends there and may
        // hold fewer than count.
        if (!decodeSprite(sprite, image.data(), image.size(), position)) break;
        records.emplace_back(image.begin() + static_cast<std::ptrdiff_t>(start),
                             image.begin() + static_cast<std::ptrdiff_t>(position));
    }
    return records;
}

// The records shrunk to seed with: their first frames cut to their top-left
// corner and written again, so the seeds keep the real formats, hot spots
// and pixels at a size the fuzzer runs fast.
std::vector<Bytes> shrunkRecords(const std::vector<Bytes>& records) {
    std::vector<Bytes> shrunk;
    for (const Bytes& bytes : records) {
        Sprite sprite;
        size_t position = 0;
        // A record that does not decode is dropped, so the result can be shorter than the input.
        if (!decodeSprite(sprite, bytes.data(), bytes.size(), position)) continue;
        SpriteRecordData record;
        for (int k = 0; k < sprite.frameCount && k < kSeedFrames; ++k) {
            SDL_Surface* surface = sprite.surfaces[static_cast<size_t>(k)];
            const SpriteFrame& stored = sprite.frames[static_cast<size_t>(k)];
            SpriteFrameData frame;
            // Only larger frames are cut: a width of 48 becomes 12, a width of 8 stays 8.
            frame.width = std::min(stored.width, kSeedSide);
            frame.height = std::min(stored.height, kSeedSide);
            // The hot spot may not lie beyond the cut frame: 24 in a frame cut to 12 becomes 12,
            // its far edge.
            frame.hotX = std::min(stored.hotX, frame.width);
            frame.hotY = std::min(stored.hotY, frame.height);
            frame.bytesPerPixel = stored.bytesPerPixel;
            // SDL promises valid pixels only between lock and unlock for surfaces that need
            // locking, so the rows are copied inside the pair.
            SDL_LockSurface(surface);
            for (int y = 0; y < frame.height; ++y) {
                // Rows lie pitch bytes apart, which can be more than the width needs. Copying only
                // the cut width packs them without gaps: 12 pixels of 4 bytes give 48 bytes a row.
                const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
                frame.pixels.insert(frame.pixels.end(), row, row + frame.width * frame.bytesPerPixel);
            }
            SDL_UnlockSurface(surface);
            record.push_back(std::move(frame));
        }
        Bytes out;
        appendSpriteRecord(out, record);
        shrunk.push_back(std::move(out));
    }
    return shrunk;
}

// Skips language.dat's head (counts and names) to its first record.
size_t languageRecordsStart(const Bytes& language) {
    // Too short for the fixed head. Returning the size makes cutRecords find no records.
    if (language.size() < 6) return language.size();
    // High byte first: bytes 0 and 3 mean three names to skip.
    const unsigned languages = (language[4] << 8) | language[5];
    size_t position = 6;
    for (unsigned k = 0; k < languages && position < language.size(); ++k) {
        while (position < language.size() && language[position] != 0) ++position;
        // Steps over the name's zero byte. If the last name has none, position ends one past the
        // size, which cutRecords also takes as no records.
        ++position;
    }
    return position;
}

// A page word of one transparent pixel.
SpriteFrameData tinyWordFrame() {
    SpriteFrameData frame;
    frame.width = frame.height = 1;
    frame.bytesPerPixel = 4;
    frame.pixels.assign(4, 0);
    return frame;
}

// Adds no counts or separators of its own; whatever must precede the records has to be in head.
Bytes join(const std::vector<Bytes>& parts, const Bytes& head = {}) {
    Bytes out = head;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// count records taken in turn from the pool (empty records when it is empty).
std::vector<Bytes> recordsFrom(const std::vector<Bytes>& pool, size_t count) {
    std::vector<Bytes> out;
    // Wraps round a short pool: five records and a count of 7 give 0, 1, 2, 3, 4, 0, 1. The two
    // zero bytes are a record with no frames.
    for (size_t k = 0; k < count; ++k) out.push_back(pool.empty() ? Bytes{0, 0} : pool[k % pool.size()]);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: seed_corpora RESOURCES OUT\n");
        return 2;
    }
    const fs::path resources = argv[1], out = argv[2];
    const Bytes sprites = readFile(resources / "sprites.dat");
    const Bytes language = readFile(resources / "language.dat");
    const Bytes pictures = readFile(resources / "lang_en.dat");
    const Bytes levels = readFile(resources / "levels.dat");
    if (sprites.empty() || language.empty() || pictures.empty() || levels.empty()) {
        std::fprintf(stderr, "seed_corpora: the generated resources are missing in %s\n", argv[1]);
        return 1;
    }

    const std::vector<Bytes> spriteRecords = shrunkRecords(cutRecords(sprites, 0, kSpriteFileCount));
    const std::vector<Bytes> flagRecords =
        shrunkRecords(cutRecords(language, languageRecordsStart(language), kMaxLanguages + 1));
    const std::vector<Bytes> pictureRecords = shrunkRecords(cutRecords(pictures, 0, kLanguageImageCount));
    std::vector<Bytes> pool = spriteRecords;
    pool.insert(pool.end(), flagRecords.begin(), flagRecords.end());
    pool.insert(pool.end(), pictureRecords.begin(), pictureRecords.end());

    size_t written = 0;
    for (size_t k = 0; k < pool.size() && k < kRecordSeeds; ++k, ++written)
        writeFile(out / "sprite_record" / ("record_" + std::to_string(k)), pool[k]);

    writeFile(out / "sprites_dat" / "empty_records", minimalSpritesFile());
    writeFile(out / "sprites_dat" / "small_records", join(recordsFrom(spriteRecords, kSpriteFileCount)));

    writeFile(out / "language_dat" / "one_language", minimalLanguageFile());
    Bytes head;
    appendU16(head, kSpriteFileCount);
    appendU16(head, kLanguageImageCount);
    appendU16(head, 3);
    for (const char* name : {"lang_en.dat", "lang_fr.dat", "lang_ja.dat"})
        head.insert(head.end(), name, name + std::strlen(name) + 1);
    writeFile(out / "language_dat" / "three_languages",
              join(recordsFrom(flagRecords.empty() ? pool : flagRecords, 4), head));

    // Each image file ends with the page words, one frame a word: the
    // seeds carry them, so that a mutation can reach a picture that loads.
    Bytes pageWords;
    appendSpriteRecord(pageWords, SpriteRecordData(kPageWordFrameCount, tinyWordFrame()));
    Bytes emptyPictures = join(recordsFrom({}, kLanguageImageCount));
    emptyPictures.insert(emptyPictures.end(), pageWords.begin(), pageWords.end());
    writeFile(out / "language_pictures" / "empty_pictures", emptyPictures);
    Bytes smallPictures = join(recordsFrom(pictureRecords.empty() ? pool : pictureRecords, kLanguageImageCount));
    smallPictures.insert(smallPictures.end(), pageWords.begin(), pageWords.end());
    writeFile(out / "language_pictures" / "small_pictures", smallPictures);

    writeFile(out / "levels_dat" / "levels.dat", levels);
    LevelSet set;
    if (parseLevels(levels.data(), levels.size(), set)) {
        set.count = std::min(set.count, 3);
        writeFile(out / "levels_dat" / "three_levels", serializeLevels(set));
        // A pack of those levels, each with its winning run.
        LevelPack pack;
        pack.title = "Seed";
        pack.author = "Fuzz";
        for (int i = 0; i < set.count; ++i) {
            pack.levels.push_back(set.levels[i]);
            pack.proofs.push_back(checkLevelRecord(set.levels[i]).proof);
        }
        writeFile(out / "level_pack" / "three_levels.ferrowick", serializePack(pack));
    }

    applyDefaultPreferences();
    persistentState.language = 2;
    persistentState.highScores[0].score = 1200;
    std::strcpy(persistentState.highScores[0].name, "Wendel");
    const auto* record = reinterpret_cast<const uint8_t*>(&persistentState);
    writeFile(out / "preferences" / "defaults", Bytes(record, record + sizeof persistentState));
    writeFile(out / "preferences" / "short", Bytes(record, record + 64));

    fs::create_directories(out / "movie");
    TestMovie avi;
    avi.pictures = 4;
    TestMovie mov;
    mov.container = MovieContainer::QuickTime;
    mov.pictures = 3;
    mov.sampleRate = 0;
    if (!writeTestMovie((out / "movie" / "short.divx").string(), avi) ||
        !writeTestMovie((out / "movie" / "silent.mov").string(), mov)) {
        std::fprintf(stderr, "seed_corpora: cannot write the seed movies\n");
        return 1;
    }
    std::printf("seed corpora in %s (%zu sprite records)\n", argv[2], written);
    return 0;
}
