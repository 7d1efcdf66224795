// tools/sound/dsp.cpp -- noise, biquads, damped modes, fades and levels.
#include "tools/sound/dsp.h"

#include <algorithm>
#include <cmath>

// Generates and shapes sound held as float samples: repeatable noise, second-order filters,
// decaying sine modes, fades and level measurements. Filter designs come out with cleared history,
// and each sample then passes through step, which updates that history, so one filter serves one
// continuous signal. The other functions add to a signal, change it in place or measure it, and
// keep nothing between calls. The noise takes the upper 24 bits of its state, as the low bits of
// such a generator repeat quickly.
float Noise::next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>((state >> 8) * (2.0 / 16777216.0) - 1.0);
}

namespace {

// Dividing by a0 here spares step a division per sample.
Biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad f;
    f.b0 = b0 / a0;
    f.b1 = b1 / a0;
    f.b2 = b2 / a0;
    f.a1 = a1 / a0;
    f.a2 = a2 / a0;
    return f;
}

}  // namespace

Biquad Biquad::lowPass(double rate, double cutoff, double q) {
    const double w = kTwoPi * cutoff / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::highPass(double rate, double cutoff, double q) {
    const double w = kTwoPi * cutoff / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::bandPass(double rate, double centre, double q) {
    const double w = kTwoPi * centre / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return normalised(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

// Copying the whole design instead would clear the history and make an audible jump in the middle
// of a sound.
void Biquad::retune(const Biquad& design) {
    b0 = design.b0;
    b1 = design.b1;
    b2 = design.b2;
    a1 = design.a1;
    a2 = design.a2;
}

float Biquad::step(float x) {
    // The feedback keeps the double value; only the returned sample is rounded to float.
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return static_cast<float>(y);
}

void Biquad::run(Signal& s) {
    for (float& v : s) v = step(v);
}

void addMode(Signal& out, double rate, int start, double frequency, double amplitude, double decay, double phase) {
    if (frequency >= rate * 0.45) return;  // would alias
    const double w = kTwoPi * frequency / rate;
    // The amplitude falls to 1/e in `decay` seconds, so `decay` must be above zero. From 0.5 it
    // reaches the 1e-5 cut-off after about 10.8 decay times.
    const double k = std::exp(-1.0 / (decay * rate));
    double a = amplitude;
    for (size_t i = std::max(start, 0); i < out.size() && a > 1e-5; ++i) {
        out[i] += static_cast<float>(a * std::sin(w * static_cast<double>(i - start) + phase));
        a *= k;
    }
}

void fadeEnds(Signal& s, double rate, double ms) {
    // Capped at half the signal so that the two fades never overlap; an empty signal gives no
    // steps.
    const int n = std::min(static_cast<int>(rate * ms / 1000.0), static_cast<int>(s.size()) / 2);
    for (int i = 0; i < n; ++i) {
        const float g = static_cast<float>(0.5 - 0.5 * std::cos(M_PI * i / n));
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

void applyGain(Signal& s, double gain) {
    for (float& v : s) v = static_cast<float>(v * gain);
}

float peakOf(const Signal& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

double loudnessOf(const Signal& s, double rate, double ms) {
    // The ear barely counts the lowest bass and leans towards the presence
    // range: a high-pass at 120 Hz plus a lift above 2 kHz stand in for that.
    Signal weighted = s, presence = s;
    Biquad low = Biquad::highPass(rate, 120, 0.7071), high = Biquad::highPass(rate, 2000, 0.7071);
    low.run(weighted);
    high.run(presence);
    for (size_t i = 0; i < s.size(); ++i) weighted[i] += 0.6f * presence[i];
    // At least one sample, since the sum is divided by it.
    const size_t w = std::max<size_t>(1, static_cast<size_t>(rate * ms / 1000.0));
    double best = 0, sum = 0;
    for (size_t i = 0; i < weighted.size(); ++i) {
        sum += double(weighted[i]) * weighted[i];
        // Drops the sample that leaves the window, so the cost does not grow with window length.
        // Sounds shorter than the window are still divided by its full length, as if followed by
        // silence.
        if (i >= w) sum -= double(weighted[i - w]) * weighted[i - w];
        best = std::max(best, sum / static_cast<double>(w));
    }
    return std::sqrt(std::max(best, 0.0));
}

int samplesFor(double rate, double seconds) { return static_cast<int>(std::lround(rate * seconds)); }

// The floor keeps silence finite, at -180 dB.
double dbfs(double linear) { return 20.0 * std::log10(std::max(linear, 1e-9)); }
