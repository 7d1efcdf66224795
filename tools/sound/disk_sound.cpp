// tools/sound/disk_sound.cpp -- the disk driver's file back as the mixer's
// mono samples.
#include "tools/sound/disk_sound.h"

#include <SDL.h>

#include <fstream>
#include <iterator>

namespace {

// sdl12-compat reports itself as SDL 1.2.50 and later; classic SDL ended at
// 1.2.15.
bool onSdl12Compat() {
    const SDL_version* linked = SDL_Linked_Version();
    return linked != nullptr && linked->major == 1 && linked->minor == 2 && linked->patch >= 50;
}

}  // namespace

std::vector<int16_t> readDiskSound(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) | (static_cast<uint8_t>(bytes[2 * i + 1]) << 8));
    if (!onSdl12Compat()) return samples;
    std::vector<int16_t> mono;
    mono.reserve(samples.size() / 2);
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        if (samples[i] != samples[i + 1]) return samples;
        mono.push_back(samples[i]);
    }
    return mono;
}
