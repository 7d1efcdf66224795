// tools/sound/effects.cpp -- wooden clicks, clacks, springs and chimes for the
// game's nine moments, each made from damped modes and filtered noise.
#include "tools/sound/effects.h"

#include <algorithm>
#include <cmath>

#include "tools/sound/song.h"

namespace {

constexpr double kRate = kEffectRate;

int at(double seconds) { return samplesFor(kRate, seconds); }

// A hard-wood knock: two or three body modes and the crack of the contact.
void knock(Signal& s, double time, double pitch, double amp, double decay, uint32_t seed) {
    const int start = at(time);
    addMode(s, kRate, start, pitch, amp, decay);
    addMode(s, kRate, start, pitch * 2.31, amp * 0.45, decay * 0.5);
    addMode(s, kRate, start, pitch * 3.9, amp * 0.2, decay * 0.3);
    Noise noise(seed);
    Biquad crack = Biquad::bandPass(kRate, std::min(pitch * 4, 9000.0), 1.0);
    const int n = at(0.004);
    for (int i = 0; i < n && start + i < static_cast<int>(s.size()); ++i)
        s[start + i] += static_cast<float>(amp * 0.6 * (1.0 - double(i) / n) * crack.step(noise.next()));
}

// A struck bar with bell-like partials, for the chimes and the fanfare.
void bell(Signal& s, double time, double pitch, double amp, double decay) {
    const int start = at(time);
    addMode(s, kRate, start, pitch, amp, decay);
    addMode(s, kRate, start, pitch * 2.76, amp * 0.25, decay * 0.35);
    addMode(s, kRate, start, pitch * 5.4, amp * 0.08, decay * 0.15);
    addMode(s, kRate, start, pitch * 2.0, amp * 0.12, decay * 0.6);
}

// A marimba-like note: warm fundamental, the bar's two-octave partial.
void bar(Signal& s, double time, double pitch, double amp, double decay) {
    const int start = at(time);
    addMode(s, kRate, start, pitch, amp, decay);
    addMode(s, kRate, start, pitch * 3.93, amp * 0.3, decay * 0.25);
    addMode(s, kRate, start, pitch * 9.6, amp * 0.05, decay * 0.08);
}

// A sliding tone whose frequency follows f(t); a soft triangle-ish timbre.
template <typename Freq, typename Amp>
void glide(Signal& s, double from, double to, Freq f, Amp a) {
    double phase = 0;
    for (int i = at(from); i < at(to) && i < static_cast<int>(s.size()); ++i) {
        const double t = i / kRate - from;
        phase += kTwoPi * f(t) / kRate;
        const double v = std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
        s[i] += static_cast<float>(a(t) * v);
    }
}

Signal click() {
    Signal s(at(0.045), 0.0f);
    knock(s, 0.0, 1750, 0.5, 0.006, 1);
    addMode(s, kRate, 0, 620, 0.3, 0.008);
    return s;
}

Signal speed() {
    Signal s(at(0.55), 0.0f);
    Noise noise(2);
    const double len = 0.55;
    Biquad band;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        const double t = i / kRate;
        // The band climbs as the whoosh passes; its state carries over.
        if (i % 32 == 0) band.retune(Biquad::bandPass(kRate, 350 * std::pow(12.0, t / len), 3.5));
        const double swell = std::sin(M_PI * std::min(1.0, t / len));
        s[i] = static_cast<float>(0.9 * swell * swell * band.step(noise.next()));
    }
    Biquad soft = Biquad::lowPass(kRate, 6000, 0.7);  // air, not hiss
    soft.run(s);
    glide(
        s, 0.05, 0.5, [](double t) { return 330 * std::pow(3.0, t / 0.45); },
        [](double t) { return 0.12 * std::sin(M_PI * t / 0.45); });
    return s;
}

Signal crash() {
    Signal s(at(1.1), 0.0f);
    // The first impact: a dull thud of the engine, then the pieces tumble,
    // bouncing quicker and smaller like dropped blocks.
    addMode(s, kRate, 0, 95, 0.7, 0.09);
    knock(s, 0.0, 310, 0.6, 0.05, 3);
    Noise pick(4);
    double t = 0.06, gap = 0.085, amp = 0.55;
    for (int k = 0; k < 14; ++k) {
        const double pitch = 380 + 520 * (0.5 + 0.5 * pick.next());
        knock(s, t, pitch, amp, 0.025 + 0.015 * (0.5 + 0.5 * pick.next()), 10 + k);
        t += gap * (0.7 + 0.6 * (0.5 + 0.5 * pick.next()));
        gap *= 0.9;
        amp *= 0.86;
    }
    // A comic falling "bonk" over it.
    glide(
        s, 0.12, 0.62, [](double x) { return 520 * std::pow(0.35, x / 0.5); },
        [](double x) { return 0.16 * std::exp(-x / 0.3) * std::min(1.0, x / 0.01); });
    return s;
}

Signal levelEnd() {
    Signal s(at(1.45), 0.0f);
    const int c5 = 61;
    const int up[4] = {c5, c5 + 4, c5 + 7, c5 + 12};
    for (int i = 0; i < 4; ++i) bar(s, 0.1 * i, noteFrequency(up[i]), 0.45, 0.35);
    // The closing chord rings longer, a bell on top for sparkle.
    for (int n : {c5, c5 + 4, c5 + 7}) bar(s, 0.42, noteFrequency(n), 0.32, 0.55);
    bell(s, 0.42, noteFrequency(c5 + 24), 0.18, 0.45);
    return s;
}

Signal lose() {
    Signal s(at(1.9), 0.0f);
    // Four falling steps on warm wooden bars; the last one is a roll that
    // sinks a little and dies away, like a shrug.
    const int g4 = 56;
    for (int i = 0; i < 3; ++i) bar(s, 0.3 * i, noteFrequency(g4 - i), 0.5, 0.32);
    const double last = noteFrequency(g4 - 3);
    for (int k = 0; k < 14; ++k) {
        const double t = 0.9 + 0.065 * k;
        bar(s, t, last * std::pow(0.985, k), 0.32 * std::exp(-k / 6.0), 0.12);
    }
    Biquad warm = Biquad::lowPass(kRate, 3000, 0.7);
    warm.run(s);
    return s;
}

Signal stretch() {
    Signal s(at(0.6), 0.0f);
    // A spring: a wobbling pitch that rises as it is drawn out.
    glide(
        s, 0.0, 0.6,
        [](double t) { return (150 + 380 * t) * (1 + 0.22 * std::exp(-t / 0.25) * std::sin(kTwoPi * 16 * t)); },
        [](double t) { return 0.45 * std::min(1.0, t / 0.006) * std::exp(-t / 0.28); });
    knock(s, 0.0, 900, 0.25, 0.02, 5);
    return s;
}

Signal wagon() {
    Signal s(at(0.16), 0.0f);
    // Two pieces of wood meeting, and the coupling hook dropping in.
    knock(s, 0.0, 820, 0.55, 0.018, 6);
    knock(s, 0.038, 1180, 0.4, 0.014, 7);
    addMode(s, kRate, at(0.038), 3400, 0.05, 0.02);
    return s;
}

Signal compact() {
    Signal s(at(0.45), 0.0f);
    // A squeeze: a nasal falling squeak, closed by a small knock.
    Signal squeak(s.size(), 0.0f);
    glide(
        squeak, 0.0, 0.34, [](double t) { return 880 * std::pow(0.4, t / 0.34); },
        [](double t) { return 0.5 * std::min(1.0, t / 0.01) * std::min(1.0, (0.34 - t) / 0.04); });
    for (int i = 0; i < static_cast<int>(squeak.size()); ++i)  // a reedy edge
        squeak[i] = static_cast<float>(std::tanh(2.5 * squeak[i]) * 0.5);
    Biquad nose = Biquad::bandPass(kRate, 1300, 1.2);
    nose.run(squeak);
    for (size_t i = 0; i < s.size(); ++i) s[i] += squeak[i];
    knock(s, 0.33, 700, 0.4, 0.03, 8);
    return s;
}

Signal life() {
    Signal s(at(1.0), 0.0f);
    const int e6 = 77;
    // A major arpeggio climbing to the octave: bright, and over quickly.
    bell(s, 0.0, noteFrequency(e6), 0.4, 0.5);
    bell(s, 0.07, noteFrequency(e6 + 4), 0.35, 0.55);
    bell(s, 0.14, noteFrequency(e6 + 7), 0.38, 0.6);
    bell(s, 0.21, noteFrequency(e6 + 12), 0.3, 0.6);
    return s;
}

}  // namespace

Signal makeEffect(int index) {
    Signal s;
    switch (index) {
    case 0: s = click(); break;
    case 1: s = speed(); break;
    case 2: s = crash(); break;
    case 3: s = levelEnd(); break;
    case 4: s = lose(); break;
    case 5: s = stretch(); break;
    case 6: s = wagon(); break;
    case 7: s = compact(); break;
    case 8: s = life(); break;
    default: return s;
    }
    // Faded first, so the level is measured on what is played. Loudness is
    // matched; the peak ceiling wins for the sharpest sounds.
    fadeEnds(s, kRate, kEffectFadeMs);
    const double peak = peakOf(s), loud = loudnessOf(s, kRate, kEffectLoudnessWindowMs);
    const double gain =
        std::min(std::pow(10.0, kEffectPeakDb / 20) / peak, std::pow(10.0, kEffectLoudnessDb / 20) / loud);
    applyGain(s, gain);
    return s;
}

std::vector<uint8_t> wavBytes(const Signal& s, int rate) {
    std::vector<uint8_t> out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint32_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    const uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    tag("RIFF");
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (float v : s) {
        const long x = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0);
        u16(static_cast<uint16_t>(static_cast<int16_t>(x)));
    }
    return out;
}
