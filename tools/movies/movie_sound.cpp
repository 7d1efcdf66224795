// tools/movies/movie_sound.cpp -- WAV reading, the synthesised voices and
// train noises, and the final levelling of a soundtrack.
#include "tools/movies/movie_sound.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Builds a mono soundtrack by summing synthesised voices and resampled recordings into one float
// buffer, then turns it into 16-bit samples. newSoundtrack fixes the length, and each sound after
// that goes through addSample, which adds to what is there and drops what falls outside. Layers
// can therefore be mixed in any order and may overlap. Gains matter only relative to each other,
// because finishSoundtrack scales the loudest sample to a fixed peak, so it belongs after all the
// mixing.
constexpr double kPi = 3.14159265358979323846;
constexpr double kPeak = 0.708;  // -3 dBFS
constexpr double kFadeSeconds = 0.005;

// A small fixed-seed generator: the same noise on every build.
struct Noise {
    uint32_t state;
    // Unsigned arithmetic wraps, so any seed is valid and 0 simply starts the state at 12345.
    explicit Noise(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    double next() {  // -1 .. 1
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones in this kind of generator. The other 24 bits
        // run from 0 to 16777215, which gives -1 up to just under 1.
        return (state >> 8) / 8388608.0 - 1.0;
    }
};

// Twelve notes double the frequency: 69 gives 440 Hz, 57 gives 220 Hz.
double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// The sum is not clamped here; it may pass 1 until the final levelling. A sound that starts before
// time 0 is heard from its middle.
void addSample(Soundtrack& track, long index, double value) {
    if (index >= 0 && index < static_cast<long>(track.samples.size()))
        track.samples[static_cast<size_t>(index)] += static_cast<float>(value);
}

// Goes from the last byte to the first, so 0x10 0x02 becomes 0x0210, or 528. The caller must make
// sure that the bytes exist; at most 4 fit.
uint32_t readLE(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

}  // namespace

Soundtrack newSoundtrack(double seconds) {
    Soundtrack track;
    track.samples.assign(static_cast<size_t>(std::max(0.0, seconds) * kSoundRate), 0.0f);
    return track;
}

std::vector<float> loadEffect(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> out;
    // The size test comes first so that the comparisons cannot read past a short or unread file.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        std::fprintf(stderr, "gen_movies: %s is not a WAV file; the movie goes without it\n", path.c_str());
        return out;
    }
    int channels = 0, rate = 0, bits = 0, format = 0;
    size_t dataAt = 0, dataLength = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t length = readLE(&bytes[at + 4], 4);
        const size_t body = at + 8;
        // Subtracting on the right avoids an overflow in body + length; the loop condition already
        // ensures body <= size.
        if (length > bytes.size() - body) break;  // a chunk past the end
        // The fields below reach up to byte 15 of the chunk, hence the minimum of 16.
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && length >= 16) {
            format = static_cast<int>(readLE(&bytes[body], 2));
            channels = static_cast<int>(readLE(&bytes[body + 2], 2));
            rate = static_cast<int>(readLE(&bytes[body + 4], 4));
            bits = static_cast<int>(readLE(&bytes[body + 14], 2));
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            // Only the place is noted, so the data may come before or after its format chunk.
            dataAt = body;
            dataLength = length;
        }
        // Chunks are padded to an even length: one of 5 bytes is followed by the next after 6.
        at = body + length + (length & 1);
    }
    // dataAt is 0 only if no data chunk was found, as a real one starts at byte 20 or later. The
    // limits also keep the divisions by frame size and rate away from zero.
    if (format != 1 || channels < 1 || channels > 8 || rate < 1000 || rate > 192000 || (bits != 8 && bits != 16) ||
        dataAt == 0) {
        std::fprintf(stderr, "gen_movies: %s is no 8 or 16-bit PCM WAV; the movie goes without it\n", path.c_str());
        return out;
    }
    const int frameBytes = channels * bits / 8;
    const size_t frames = dataLength / static_cast<size_t>(frameBytes);
    std::vector<float> mono(frames);
    for (size_t f = 0; f < frames; ++f) {
        double sum = 0;
        for (int c = 0; c < channels; ++c) {
            const uint8_t* p = &bytes[dataAt + f * static_cast<size_t>(frameBytes) + static_cast<size_t>(c * bits / 8)];
            // 8-bit samples are unsigned around 128, so 192 becomes 0.5; 16-bit ones are signed,
            // which the cast restores. Averaging the channels keeps the mono result within -1 to
            // 1.
            sum += bits == 8 ? (p[0] - 128) / 128.0 : static_cast<int16_t>(readLE(p, 2)) / 32768.0;
        }
        mono[f] = static_cast<float>(sum / channels);
    }
    // Linear interpolation to the movie's rate is enough for short effects.
    const size_t outFrames = frames * kSoundRate / static_cast<size_t>(rate);
    out.resize(outFrames);
    for (size_t i = 0; i < outFrames; ++i) {
        const double x = static_cast<double>(i) * rate / kSoundRate;
        const size_t k = static_cast<size_t>(x);
        const double t = x - k;
        // The last output samples can look one frame past the input, so they hold the final value.
        // With no frames this loop does not run, and frames - 1 is never used.
        const float a = mono[std::min(k, frames - 1)], b = mono[std::min(k + 1, frames - 1)];
        out[i] = static_cast<float>(a + (b - a) * t);
    }
    return out;
}

void mixEffect(Soundtrack& track, double at, const std::vector<float>& effect, double gain) {
    const long start = static_cast<long>(at * kSoundRate);
    for (size_t i = 0; i < effect.size(); ++i) addSample(track, start + static_cast<long>(i), effect[i] * gain);
}

void addNote(Soundtrack& track, double at, int midiNote, double seconds, double gain, Voice voice) {
    const double hz = midiHz(midiNote);
    const long start = static_cast<long>(at * kSoundRate);
    // Each voice rings on a little after its written length.
    const double ring = voice == Voice::Bass ? 0.25 : 1.2;
    // For the plucked voices the written length only sets where the sound stops; their decay
    // ignores it. After the extra 1.2 s even the music box is down to about 2%, so the cut is
    // hardly heard.
    const long count = static_cast<long>((seconds + ring) * kSoundRate);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSoundRate;
        double v = 0;
        switch (voice) {
        case Voice::MusicBox: {
            // A tine: a bright strike that settles on the fundamental, with
            // the inharmonic partials of a plucked comb.
            const double attack = std::min(1.0, t / 0.002);
            // The attack climbs from zero over 2 ms to avoid a click, and the higher partials die
            // away faster.
            v = attack * (std::exp(-t * 3.2) * std::sin(2 * kPi * hz * t) +
                          0.35 * std::exp(-t * 9.0) * std::sin(2 * kPi * hz * 3.01 * t) +
                          0.12 * std::exp(-t * 20.0) * std::sin(2 * kPi * hz * 5.43 * t));
            break;
        }
        case Voice::Marimba: {
            const double attack = std::min(1.0, t / 0.003);
            v = attack * (std::exp(-t * 6.0) * std::sin(2 * kPi * hz * t) +
                          0.25 * std::exp(-t * 18.0) * std::sin(2 * kPi * hz * 4.0 * t));
            break;
        }
        case Voice::Bass: {
            const double attack = std::min(1.0, t / 0.015);
            // The bass decays slowly by itself, so it is damped once its length is over: to about
            // 1% after 0.25 s.
            const double release = t > seconds ? std::exp(-(t - seconds) * 18.0) : 1.0;
            v = attack * release * std::exp(-t * 1.2) *
                (std::sin(2 * kPi * hz * t) + 0.25 * std::sin(2 * kPi * hz * 2 * t));
            break;
        }
        }
        addSample(track, start + i, v * gain);
    }
}

double addTune(Soundtrack& track, double at, double bpm, const std::vector<TuneStep>& steps, double gain, Voice voice) {
    const double beat = 60.0 / bpm;
    for (const TuneStep& step : steps) {
        if (step.note > 0) addNote(track, at, step.note, step.beats * beat, gain, voice);
        // Rests move the time on too. At 120 bpm a beat is 0.5 s, so a step of 2 beats takes 1 s,
        // while the ringing note overlaps the next.
        at += step.beats * beat;
    }
    return at;
}

// One generator runs through all the puffs, so they differ from each other but repeat for the same
// seed. The period must be above zero or the loop would not end, and `to` itself is excluded: 0 to
// 2 by 0.5 gives four puffs.
void addChuffs(Soundtrack& track, double from, double to, double period, double gain, uint32_t seed, bool muffled) {
    Noise noise(seed);
    const double smoothing = muffled ? 0.04 : 0.16;  // one-pole low pass
    for (double at = from; at < to; at += period) {
        const long start = static_cast<long>(at * kSoundRate);
        const long count = static_cast<long>(0.11 * kSoundRate);
        double low = 0;
        for (long i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kSoundRate;
            // Moves a fraction of the way to each new noise value; the smaller muffled fraction
            // removes more of the treble.
            low += smoothing * (noise.next() - low);
            const double envelope = std::min(1.0, t / 0.008) * std::exp(-t * 28.0);
            addSample(track, start + i, low * envelope * gain * (muffled ? 2.0 : 3.0));
        }
    }
}

void addClack(Soundtrack& track, double at, double gain, uint32_t seed) {
    Noise noise(seed);
    const long start = static_cast<long>(at * kSoundRate);
    const long count = static_cast<long>(0.04 * kSoundRate);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSoundRate;
        // The noise has no attack ramp, which gives the knock its hard edge; everything has died
        // down before the 40 ms end.
        const double knock = std::sin(2 * kPi * 820.0 * t) * std::exp(-t * 120.0) +
                             0.4 * std::sin(2 * kPi * 1630.0 * t) * std::exp(-t * 200.0) +
                             0.3 * noise.next() * std::exp(-t * 300.0);
        addSample(track, start + i, knock * gain);
    }
}

void addWhistle(Soundtrack& track, double at, double seconds, double fromHz, double toHz, double gain) {
    const long start = static_cast<long>(at * kSoundRate);
    const long count = static_cast<long>(seconds * kSoundRate);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        // Here t is the fraction done, not seconds. The glide is even in pitch: from 400 to 1600
        // Hz it passes 800 halfway, so both frequencies must be positive. Multiplying by seconds
        // keeps the wobble at 6 per second for any length.
        const double hz = fromHz * std::pow(toHz / fromHz, t) * (1.0 + 0.01 * std::sin(2 * kPi * 6.0 * t * seconds));
        // The phase is accumulated because the frequency changes from sample to sample; computing
        // it from time alone would bend the pitch.
        phase += 2 * kPi * hz / kSoundRate;
        const double envelope = std::min(1.0, t * 20.0) * std::min(1.0, (1.0 - t) * 10.0);
        addSample(track, start + i, (std::sin(phase) + 0.1 * std::sin(2 * phase)) * envelope * gain);
    }
}

std::vector<int16_t> finishSoundtrack(Soundtrack& track) {
    float peak = 0;
    for (float s : track.samples) peak = std::max(peak, std::fabs(s));
    // A silent track gets scale 0 instead of a division by zero.
    const double scale = peak > 0 ? kPeak / peak : 0.0;
    const size_t fade = static_cast<size_t>(kFadeSeconds * kSoundRate);
    const size_t n = track.samples.size();
    std::vector<int16_t> out(n);
    for (size_t i = 0; i < n; ++i) {
        double v = track.samples[i] * scale;
        if (i < fade) v *= static_cast<double>(i) / fade;
        // The first and last samples become exactly zero. On a track shorter than two fades both
        // factors apply to the same samples.
        if (n - 1 - i < fade) v *= static_cast<double>(n - 1 - i) / fade;
        out[i] = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
    }
    return out;
}
