// tools/sound/tests/effects_test.cpp -- the nine effects: their WAV layout,
// their level, quiet ends, and the click short enough for its throttle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tools/sound/effects.h"

namespace {

// Builds an unsigned number from little-endian bytes by starting at the last one, so 0x34 0x12
// gives 0x12 << 8 | 0x34 = 0x1234. The caller keeps at + bytes within b and bytes at four or
// fewer.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

TEST(Effects, AreMonoSixteenBitWavesAtTheMixerRate) {
    for (int i = 0; i < kEffectTotal; ++i) {
        const Signal s = makeEffect(i);
        const std::vector<uint8_t> w = wavBytes(s, kEffectRate);
        // The fixed offsets read below reach as far as byte 43, so a shorter file has to stop the
        // test here.
        ASSERT_GE(w.size(), 44u);
        EXPECT_EQ(std::memcmp(w.data(), "RIFF", 4), 0);
        // The RIFF size leaves out its own tag and size field, the first 8 bytes.
        EXPECT_EQ(le(w, 4, 4), w.size() - 8);
        EXPECT_EQ(std::memcmp(w.data() + 8, "WAVEfmt ", 8), 0);
        EXPECT_EQ(le(w, 20, 2), 1u) << "PCM";
        EXPECT_EQ(le(w, 22, 2), 1u) << "mono";
        EXPECT_EQ(le(w, 24, 4), static_cast<uint32_t>(kEffectRate));
        EXPECT_EQ(le(w, 34, 2), 16u);
        EXPECT_EQ(std::memcmp(w.data() + 36, "data", 4), 0);
        EXPECT_EQ(le(w, 40, 4), s.size() * 2);
        EXPECT_EQ(w.size(), 44 + s.size() * 2) << kEffectFiles[i];
    }
}

TEST(Effects, PeakNearMinusThreeAndLoudnessMatched) {
    for (int i = 0; i < kEffectTotal; ++i) {
        const Signal s = makeEffect(i);
        ASSERT_FALSE(s.empty());
        const double peak = dbfs(peakOf(s));
        const double loud = dbfs(loudnessOf(s, kEffectRate, kEffectLoudnessWindowMs));
        EXPECT_LE(peak, kEffectPeakDb + 0.01) << kEffectFiles[i];
        EXPECT_GE(peak, kEffectPeakDb - 3.0) << kEffectFiles[i];
        // As loud as the rest, unless the peak ceiling holds a sharp one back.
        EXPECT_LE(loud, kEffectLoudnessDb + 0.01) << kEffectFiles[i];
        // The 0.01 dB margin tells an effect stopped by the peak ceiling, which may stay quieter,
        // from one that had room and must hit the target loudness.
        if (peak < kEffectPeakDb - 0.01) {
            EXPECT_NEAR(loud, kEffectLoudnessDb, 0.01) << kEffectFiles[i];
        }
    }
}

TEST(Effects, StartAndEndSilentAndRepeatable) {
    for (int i = 0; i < kEffectTotal; ++i) {
        const Signal s = makeEffect(i);
        // The fades bring both ends to nothing: no click on start or stop.
        EXPECT_EQ(s.front(), 0.0f) << kEffectFiles[i];
        EXPECT_LT(std::fabs(s.back()), 1e-3) << kEffectFiles[i];
        // Fade length in samples; a quarter of the way in, the signal must still be below 0.2,
        // which catches a fade that rises too early.
        const int fade = static_cast<int>(kEffectRate * kEffectFadeMs / 1000);
        EXPECT_LT(std::fabs(s[fade / 4]), 0.2f) << kEffectFiles[i];
        EXPECT_EQ(wavBytes(makeEffect(i), kEffectRate), wavBytes(s, kEffectRate));
    }
}

TEST(Effects, ShortOnesStayShort) {
    const struct {
        int index;
        double maxSeconds;
    } cases[] = {{0, 0.06}, {6, 0.2}, {1, 0.7}, {5, 0.7}, {7, 0.6}, {3, 2.0}, {8, 1.5}};
    // Limits are in seconds and sizes in samples, hence the product with the rate.
    for (const auto& c : cases)
        EXPECT_LE(makeEffect(c.index).size(), c.maxSeconds * kEffectRate) << kEffectFiles[c.index];
}

}  // namespace
