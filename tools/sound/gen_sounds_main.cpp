// tools/sound/gen_sounds_main.cpp -- writes the nine effects and the three
// tunes into Resources/Sounds/.
//   gen_sounds <assets folder> <output folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/sound/effects.h"
#include "tools/sound/module_writers.h"

namespace {

// Builds the sounds in one run: main synthesises each effect and writes it as a WAV, then reads
// each score in kTunes, has buildModule turn it into module bytes and writes those under the name
// tuneFile gives. Both loops go through writeBytes. The first failure ends the run with exit code
// 1, and files written before it stay in place.
struct TuneScore {
    const char* score;  // under assets/tunes/
    int mode;           // the manager's tune number, which names the file
};

const TuneScore kTunes[] = {{"menu.tune", 0}, {"jeu1.tune", 1}, {"jeu2.tune", 2}};

bool writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // One test after the write covers the open as well: writing to a stream that never opened
    // leaves it failed.
    if (!file) {
        std::fprintf(stderr, "gen_sounds: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_sounds <assets folder> <output folder>\n");
        return 2;
    }
    const std::filesystem::path assets = argv[1], resources = argv[2];
    std::error_code ec;
    // Passing ec keeps this from throwing; a folder that could not be made surfaces when a write
    // into it fails.
    std::filesystem::create_directories(resources / "Sounds", ec);
    for (int i = 0; i < kEffectTotal; ++i)
        if (!writeBytes(resources / kEffectFiles[i], wavBytes(makeEffect(i), kEffectRate))) return 1;
    for (const TuneScore& tune : kTunes) {
        const std::filesystem::path scorePath = assets / "tunes" / tune.score;
        std::ifstream in(scorePath, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "gen_sounds: cannot read %s\n", scorePath.string().c_str());
            return 1;
        }
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<uint8_t> bytes;
        Song song;
        std::string error;
        if (!buildModule(text, bytes, song, error)) {
            std::fprintf(stderr, "gen_sounds: %s: %s\n", tune.score, error.c_str());
            return 1;
        }
        if (!writeBytes(resources / tuneFile(tune.mode), bytes)) return 1;
    }
    return 0;
}
