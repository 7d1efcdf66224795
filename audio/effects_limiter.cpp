// audio/effects_limiter.cpp -- SDL_mixer adds every channel into the output
// with a hard clip at each addition; the effects are summed here at full
// precision instead and brought into the music once, through a soft knee.
#include "audio/effects_limiter.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>

namespace {

constexpr int kMaxSamples = 16384;  // the mixer's buffer is 1024 samples
constexpr int kMaxChannels = 64;
constexpr int32_t kFullScale = 32767;
constexpr int32_t kKnee = kFullScale * 3 / 4;
constexpr int kMixerMaxVolume = MIX_MAX_VOLUME;

// Touched only on the audio thread, inside one mixing pass: the channels'
// effects run in order, then the post effect.
int32_t effectsSum[kMaxSamples];
int channelOffset[kMaxChannels];

// A channel's effect sees the channel's samples before SDL_mixer adds them:
// they join the sum at the channel's volume, exactly as SDL_MixAudio would
// scale them, and the mixer is left to add silence.
void collectChannel(int channel, void* stream, int length, void*) {
    if (channel < 0 || channel >= kMaxChannels) return;
    auto* samples = static_cast<int16_t*>(stream);
    const int count = length / static_cast<int>(sizeof(int16_t));
    const Mix_Chunk* chunk = Mix_GetChunk(channel);
    const int volume = Mix_Volume(channel, -1) * (chunk ? chunk->volume : kMixerMaxVolume) / kMixerMaxVolume;
    int& offset = channelOffset[channel];
    for (int i = 0; i < count; ++i) {
        if (offset + i < kMaxSamples) effectsSum[offset + i] += samples[i] * volume / SDL_MIX_MAXVOLUME;
        samples[i] = 0;
    }
    offset += count;
}

// At the end of the pass the output holds the music alone.
void mixWithLimit(int, void* stream, int length, void*) {
    auto* samples = static_cast<int16_t*>(stream);
    int count = length / static_cast<int>(sizeof(int16_t));
    if (count > kMaxSamples) count = kMaxSamples;
    for (int i = 0; i < count; ++i) {
        samples[i] = softLimit(samples[i] + effectsSum[i]);
        effectsSum[i] = 0;
    }
    std::memset(channelOffset, 0, sizeof channelOffset);
}

}  // namespace

int16_t softLimit(int32_t sample) {
    const int32_t magnitude = sample < 0 ? -sample : sample;
    if (magnitude <= kKnee) return static_cast<int16_t>(sample);
    const double room = kFullScale - 1 - kKnee;  // full scale itself is never reached
    const double bent = kKnee + room * std::tanh((magnitude - kKnee) / room);
    const auto limited = static_cast<int32_t>(bent);
    return static_cast<int16_t>(sample < 0 ? -limited : limited);
}

void installEffectsLimiter() {
    std::memset(effectsSum, 0, sizeof effectsSum);
    std::memset(channelOffset, 0, sizeof channelOffset);
    Mix_RegisterEffect(MIX_CHANNEL_POST, mixWithLimit, nullptr, nullptr);
}

void limitChannel(int channel) {
    if (channel < 0 || channel >= kMaxChannels) return;
    // SDL_mixer drops a channel's effects when it stops; never count one twice.
    Mix_UnregisterEffect(channel, collectChannel);
    Mix_RegisterEffect(channel, collectChannel, nullptr, nullptr);
}
