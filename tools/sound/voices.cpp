// tools/sound/voices.cpp -- additive, plucked-string and noise voices for the
// tune instruments: struck bars, tines, soft and plucked basses, a small kit.
#include "tools/sound/voices.h"

#include <algorithm>
#include <cmath>

#include "tools/sound/dsp.h"

namespace {

constexpr float kSamplePeak = 0.95f;

struct Partial {
    double ratio;
    double amplitude;
    double decay;  // seconds to fall by 1/e
};

// Struck or plucked tones: a sum of decaying partials with a short attack.
Signal additive(double rate, double pitch, double maxHz, double seconds, double attackMs,
                std::initializer_list<Partial> partials) {
    Signal s(samplesFor(rate, seconds), 0.0f);
    for (const Partial& p : partials) {
        const double f = pitch * p.ratio;
        if (f > maxHz) continue;
        addMode(s, rate, 0, f, p.amplitude, p.decay);
    }
    const int attack = std::max(1, samplesFor(rate, attackMs / 1000.0));
    for (int i = 0; i < attack && i < static_cast<int>(s.size()); ++i)
        s[i] *= static_cast<float>(std::sin(0.5 * M_PI * i / attack));
    return s;
}

// The felt or wood of a mallet: a few milliseconds of low-passed noise.
void addMallet(Signal& s, double rate, double cutoff, double ms, double amplitude, uint32_t seed) {
    Noise noise(seed);
    Biquad lp = Biquad::lowPass(rate, std::min(cutoff, rate * 0.45), 0.7);
    const int n = std::min<int>(samplesFor(rate, ms / 1000.0), static_cast<int>(s.size()));
    for (int i = 0; i < n; ++i) {
        const double env = std::exp(-5.0 * i / n);
        s[i] += static_cast<float>(amplitude * env * lp.step(noise.next()));
    }
}

// A plucked string (Karplus-Strong): a burst of filtered noise circulating in
// a delay line whose averaging filter darkens it as it rings.
Signal plucked(double rate, double pitch, double seconds, double brightness, double sustain, double& realPitch,
               uint32_t seed) {
    const int period = std::max(2, static_cast<int>(std::lround(rate / pitch - 0.5)));
    realPitch = rate / (period + 0.5);
    Noise noise(seed);
    Biquad tone = Biquad::lowPass(rate, std::min(brightness, rate * 0.45), 0.6);
    std::vector<double> line(period);
    for (double& v : line) v = tone.step(noise.next());
    double mean = 0;
    for (double v : line) mean += v;
    mean /= period;
    for (double& v : line) v -= mean;  // no offset to thump on release
    Signal s(samplesFor(rate, seconds));
    double last = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const int k = static_cast<int>(i % period);
        const double out = line[k];
        line[k] = sustain * 0.5 * (out + last);
        last = out;
        s[i] = static_cast<float>(out);
    }
    return s;
}

Signal noiseHit(double rate, double seconds, Biquad filter, double attackMs, double decay, uint32_t seed) {
    Noise noise(seed);
    Signal s(samplesFor(rate, seconds));
    const double attack = std::max(1.0, rate * attackMs / 1000.0);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / rate;
        const double env = std::min(1.0, i / attack) * std::exp(-t / decay);
        s[i] = static_cast<float>(env * filter.step(noise.next()));
    }
    return s;
}

Signal kick(double rate) {
    Signal s(samplesFor(rate, 0.45));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / rate;
        const double f = 48.0 + 105.0 * std::exp(-t / 0.035);
        phase += kTwoPi * f / rate;
        const double env = std::min(1.0, t / 0.002) * std::exp(-t / 0.16);
        s[i] = static_cast<float>(env * std::sin(phase));
    }
    addMallet(s, rate, 2500, 6, 0.25, 11);
    return s;
}

Signal snare(double rate) {
    Signal s = noiseHit(rate, 0.32, Biquad::bandPass(rate, 3200, 0.6), 1.0, 0.075, 23);
    applyGain(s, 0.9);
    addMode(s, rate, 0, 190, 0.55, 0.05);
    addMode(s, rate, 0, 340, 0.3, 0.03);
    return s;
}

}  // namespace

bool makeVoice(const std::string& voice, double rate, double pitch, double maxHz, SampleData& out) {
    maxHz = std::min(maxHz, rate * 0.45);
    out.rate = rate;
    out.pitch = pitch;
    out.loopStart = 0;
    out.loopLength = 0;
    Signal s;
    if (voice == "glockenspiel") {
        s = additive(rate, pitch, maxHz, 2.2, 1.0,
                     {{1.0, 1.0, 1.3}, {2.76, 0.28, 0.35}, {5.40, 0.10, 0.16}, {8.93, 0.04, 0.07}});
        addMallet(s, rate, 4000, 4, 0.12, 5);
    } else if (voice == "musicbox") {
        // Shorter than a real comb rings: in a MOD every new note on the
        // channel cuts the last one off, and a quieter cut is a softer one.
        s = additive(rate, pitch, maxHz, 2.0, 1.5,
                     {{1.0, 1.0, 0.9},
                      {1.0028, 0.12, 0.7},
                      {2.0, 0.20, 0.35},
                      {3.0, 0.06, 0.2},
                      {4.98, 0.07, 0.10},
                      {9.7, 0.05, 0.02}});
    } else if (voice == "softbass") {
        s = additive(rate, pitch, maxHz, 3.0, 18.0,
                     {{1.0, 1.0, 1.2}, {2.0, 0.22, 0.6}, {3.0, 0.07, 0.35}, {4.0, 0.025, 0.25}});
    } else if (voice == "marimba") {
        s = additive(rate, pitch, maxHz, 1.4, 0.8, {{1.0, 1.0, 0.5}, {3.93, 0.30, 0.11}, {9.6, 0.06, 0.035}});
        addMallet(s, rate, 1800, 8, 0.18, 7);
    } else if (voice == "pluck") {
        double real = pitch;
        s = plucked(rate, pitch, 1.6, std::min(maxHz, 3000.0), 0.9985, real, 13);
        out.pitch = real;
        Biquad body = Biquad::lowPass(rate, std::min(maxHz, 7000.0), 0.7);
        body.run(s);
        // The pick's burst towers over the ringing string; a gentle
        // saturation brings the string up so the lead carries over a band.
        const float peak = peakOf(s);
        for (float& v : s) v = static_cast<float>(std::tanh(2.5 * v / peak));
        // The overtones the saturation adds are kept under the same ceiling.
        Biquad again = Biquad::lowPass(rate, std::min(maxHz, 7000.0), 0.7);
        again.run(s);
    } else if (voice == "woodbass") {
        s = additive(rate, pitch, maxHz, 1.6, 3.0,
                     {{1.0, 1.0, 0.75}, {2.0, 0.45, 0.35}, {3.0, 0.22, 0.2}, {4.0, 0.1, 0.12}, {5.0, 0.05, 0.08}});
        addMallet(s, rate, 500, 10, 0.2, 17);
    } else if (voice == "kick") {
        s = kick(rate);
    } else if (voice == "snare") {
        s = snare(rate);
    } else if (voice == "hat") {
        s = noiseHit(rate, 0.12, Biquad::highPass(rate, std::min(7000.0, maxHz * 0.6), 0.7), 0.3, 0.022, 29);
    } else if (voice == "shaker") {
        s = noiseHit(rate, 0.16, Biquad::bandPass(rate, std::min(5500.0, maxHz * 0.5), 1.2), 9.0, 0.035, 31);
    } else if (voice == "woodblock") {
        s.assign(samplesFor(rate, 0.18), 0.0f);
        addMode(s, rate, 0, std::min(1150.0, maxHz), 1.0, 0.045);
        addMode(s, rate, 0, std::min(2580.0, maxHz), 0.4, 0.018);
        addMallet(s, rate, 3000, 3, 0.2, 37);
    } else {
        return false;
    }
    // Both ends are faded: a note starts from silence (a plucked string
    // would otherwise start on a step) and one that rings to the end stops
    // without a tick.
    const int head = std::min<int>(samplesFor(rate, 0.0008), static_cast<int>(s.size()));
    for (int i = 0; i < head; ++i) s[i] *= static_cast<float>(i) / head;
    const int tail = std::min<int>(samplesFor(rate, 0.03), static_cast<int>(s.size()));
    for (int i = 0; i < tail; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / tail;
    const float peak = peakOf(s);
    if (peak > 0) applyGain(s, kSamplePeak / peak);
    out.data = std::move(s);
    return true;
}
