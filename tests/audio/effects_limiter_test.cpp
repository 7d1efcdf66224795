// tests/audio/effects_limiter_test.cpp -- effects stacked at full volume never
// reach full scale, and one effect alone passes bit for bit: the real mixer
// on SDL's disk audio driver, whose output file is read back.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/effects_limiter.h"
#include "audio/sound_manager.h"
#include "base/files.h"
#include "base/frame_clock.h"
#include "base/persistent_state.h"
#include "tools/sound/disk_sound.h"

namespace {

constexpr int kRate = 48000;
constexpr int16_t kEffectPeak = 23197;  // -3 dBFS, where the game's effects peak

// A loud square wave of 0.2 s, starting on its peak so that its first sample
// marks where it begins in the output.
std::vector<int16_t> loudSamples() {
    std::vector<int16_t> samples(kRate / 5);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 40) % 2 ? -kEffectPeak : kEffectPeak;
    return samples;
}

void writeWav(const std::filesystem::path& path, const std::vector<int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

class EffectsLimiterTest : public ::testing::Test {
protected:
    std::filesystem::path folder;
    std::string output;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("ferrowick-limiter-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "Sounds");
        for (const char* name : kEffectFiles) writeWav(folder / name, loudSamples());
        // The tunes do not load from these bytes: the music stays silent.
        for (int mode = kMenuTuneMode; mode <= kLastTuneMode; ++mode)
            std::ofstream(folder / tuneFile(mode)) << "no tune";
        setResourceFolderForTesting(folder.string());
        output = (folder / "mix.raw").string();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        persistentState.effectsVolume = 128;
        persistentState.musicVolume = 128;
        frameClock.now = 0;
        soundManager = SoundManager{};
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_TRUE(openAudio()) << Mix_GetError();
    }

    void TearDown() override {
        if (soundManager.effectCount) closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        soundManager = SoundManager{};
        setResourceFolderForTesting("");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Starts the effect `copies` times in the same mixing pass, lets them
    // play out, closes the device and returns everything it was given.
    std::vector<int16_t> mixOf(int copies) {
        SDL_LockAudio();
        for (int i = 0; i < copies; ++i) playEffect(EffectLife);
        SDL_UnlockAudio();
        while (Mix_Playing(-1) > 0) SDL_Delay(5);
        SDL_Delay(20);
        closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return readDiskSound(output);
    }
};

int peakOf(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

}  // namespace

TEST(SoftLimit, TheIdentityUpToTheKneeThenABendBelowFullScale) {
    for (int32_t s : {0, 1, -1, 12000, -12000, 23197, -23197, 24575, -24575}) EXPECT_EQ(softLimit(s), s) << s;
    int previous = softLimit(24575);
    for (int32_t s = 24576; s < 8 * 32768; s += 7) {
        const int now = softLimit(s);
        ASSERT_GE(now, previous) << s;  // never folds back
        ASSERT_LT(now, 32767) << s;
        ASSERT_EQ(softLimit(-s), -now) << s;
        previous = now;
    }
    EXPECT_EQ(softLimit(INT32_MAX / 2), 32766);
}

// Eight loud effects started together (the options page's volume arrow,
// pressed again and again) used to sum past full scale and clip.
TEST_F(EffectsLimiterTest, ManyEffectsAtOnceStayBelowFullScale) {
    const std::vector<int16_t> mix = mixOf(8);
    ASSERT_GT(mix.size(), loudSamples().size());
    const int peak = peakOf(mix);
    EXPECT_GT(peak, 30000) << "the effects were heard";
    EXPECT_LT(peak, 32767) << "nothing reached full scale";
}

// The effects are summed at full precision before the one bend: two
// together give exactly the curve's value of their sum, not the bend of a
// sum already clipped by the mixer.
TEST_F(EffectsLimiterTest, TwoEffectsAreSummedBeforeTheBend) {
    const std::vector<int16_t> mix = mixOf(2);
    EXPECT_EQ(peakOf(mix), softLimit(2 * kEffectPeak));
    EXPECT_GT(softLimit(2 * kEffectPeak), softLimit(32767)) << "which differs from bending a clipped sum";
}

// One effect alone is below the knee: the output holds its samples unchanged.
TEST_F(EffectsLimiterTest, OneEffectAlonePassesBitForBit) {
    const std::vector<int16_t> mix = mixOf(1);
    const std::vector<int16_t> effect = loudSamples();
    const auto first = std::find_if(mix.begin(), mix.end(), [](int16_t s) { return s != 0; });
    ASSERT_NE(first, mix.end());
    const size_t start = static_cast<size_t>(first - mix.begin());
    ASSERT_GE(mix.size() - start, effect.size());
    EXPECT_TRUE(std::equal(effect.begin(), effect.end(), mix.begin() + static_cast<long>(start)));
    EXPECT_TRUE(std::all_of(mix.begin() + static_cast<long>(start + effect.size()), mix.end(),
                            [](int16_t s) { return s == 0; }));
}
