// tools/sound/effects.h -- the nine sound effects, synthesised at the mixer's
// rate, levelled against each other, and their WAV file layout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/sound_manager.h"
#include "tools/sound/dsp.h"

constexpr int kEffectRate = 48000;
constexpr int kEffectTotal = EffectCount;  // by the game's effect index
constexpr double kEffectPeakDb = -3.0;
// Short-term loudness every effect is brought to, unless its peak stops it.
constexpr double kEffectLoudnessDb = -13.0;
constexpr double kEffectLoudnessWindowMs = 100.0;
constexpr double kEffectFadeMs = 5.0;

// The effect of that index, levelled and faded, ready to write.
Signal makeEffect(int index);

// A 48 kHz mono 16-bit PCM WAV file of the signal.
std::vector<uint8_t> wavBytes(const Signal& s, int rate);
