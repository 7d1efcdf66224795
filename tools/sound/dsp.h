// tools/sound/dsp.h -- the small signal toolkit the effects and instruments are
// built from: a repeatable noise source, filters, envelopes and level tools.
#pragma once

#include <cstdint>
#include <vector>

using Signal = std::vector<float>;

constexpr double kTwoPi = 6.283185307179586;

// A fixed linear congruential generator: the same seed gives the same sound
// on every machine, so the generated files are byte for byte repeatable.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed) {}
    float next();  // uniform in -1..1
};

// A biquad from the usual cookbook designs; run() filters a signal in place.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    static Biquad lowPass(double rate, double cutoff, double q);
    static Biquad highPass(double rate, double cutoff, double q);
    static Biquad bandPass(double rate, double centre, double q);
    // Takes another design's coefficients and keeps this filter's state.
    void retune(const Biquad& design);
    float step(float x);
    void run(Signal& s);
};

// A damped resonance (a struck piece of wood or metal): frequency, amplitude
// and decay time in seconds, added into out from sample `start`.
void addMode(Signal& out, double rate, int start, double frequency, double amplitude, double decay, double phase = 0);

// Raised-cosine fades over `ms` at both ends.
void fadeEnds(Signal& s, double rate, double ms);
void applyGain(Signal& s, double gain);
float peakOf(const Signal& s);
// The loudest weighted RMS over windows of `ms`: a fair stand-in for how
// loud a short sound seems.
double loudnessOf(const Signal& s, double rate, double ms);
// Signal length for seconds at rate.
int samplesFor(double rate, double seconds);
double dbfs(double linear);
