// tools/sound/tune_render.h -- plays a tune file through SDL_mixer into a raw
// file with SDL's disk audio driver, as fast as it goes, so that what the
// game's mixer makes of our modules can be measured.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kRenderRate = 48000;

// Renders `seconds` of the tune (looping it) at 48 kHz, mono, signed 16-bit,
// into samples, from its first sound on; the driver writes through rawPath. False when the device or
// the tune does not open. Sets SDL's audio environment for this process.
bool renderTune(const std::string& tunePath, const std::string& rawPath, double seconds, std::vector<int16_t>& samples);
