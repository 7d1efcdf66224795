// tools/sound/disk_sound.h -- the samples the mixer played, read back from
// the file SDL's disk audio driver wrote, alike on classic SDL and on
// sdl12-compat.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Every 16-bit sample of the file, or none when it cannot be read. Classic
// SDL writes the mixer's mono device as it is; sdl12-compat's SDL2 opens a
// stereo device for it and writes each sample twice, which comes back here
// as the one sample (a pair that is not the same sample twice is kept as it
// is, so a comparison fails rather than hides it).
std::vector<int16_t> readDiskSound(const std::string& path);
