// audio/effects_limiter.h -- the sound effects summed beside the mixer and
// laid over the music through a soft limit, so that many at once never clip.
#pragma once

#include <cstdint>

// After Mix_OpenAudio: installs the limit at the end of every mix.
void installEffectsLimiter();
// After an effect starts on a channel: its samples go into the sum instead
// of straight into the mix. Call with the audio locked, together with the
// start, so that no part of the effect slips past.
void limitChannel(int channel);

// The curve: the identity up to 3/4 of full scale (about -2.5 dBFS, above
// the effects' own peaks), then a smooth bend that never reaches full scale.
int16_t softLimit(int32_t sample);
