// tests/audio/sound_manager_test.cpp -- the sound manager on SDL's dummy audio
// driver: the click throttle, the volume table, the play tunes taking turns,
// and a manager without a device doing nothing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "audio/kept_tunes.h"
#include "audio/sound_manager.h"
#include "base/files.h"
#include "base/frame_clock.h"
#include "base/persistent_state.h"
#include "host/host.h"

namespace {

void put16(std::vector<uint8_t>& b, int v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, static_cast<int>(v & 0xFFFF));
    put16(b, static_cast<int>(v >> 16));
}

// Two seconds of a quiet tone: long enough to still be playing when a test
// counts the channels that hold it.
std::vector<uint8_t> toneWav() {
    const int rate = 48000, count = rate * 2;
    std::vector<uint8_t> b;
    for (char c : std::string("RIFF")) b.push_back(static_cast<uint8_t>(c));
    put32(b, 36 + count * 2);
    for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<uint8_t>(c));
    put32(b, 16);
    put16(b, 1);
    put16(b, 1);
    put32(b, rate);
    put32(b, rate * 2);
    put16(b, 2);
    put16(b, 16);
    for (char c : std::string("data")) b.push_back(static_cast<uint8_t>(c));
    put32(b, count * 2);
    for (int i = 0; i < count; ++i) put16(b, (i / 50) % 2 ? 800 : -800);
    return b;
}

// The smallest ProTracker module that plays: one pattern with one note of a
// short square-wave sample, played `positions` times over. The module
// player knows modules by their content, so the same bytes serve under the
// .xm names too.
std::vector<uint8_t> tinyModule(int positions = 1) {
    std::vector<uint8_t> b(20, 0);
    const int sampleWords = 32;
    for (int i = 0; i < 31; ++i) {
        std::vector<uint8_t> h(30, 0);
        if (i == 0) {
            h[22] = 0;
            h[23] = sampleWords;
            h[25] = 64;
            h[26] = 0;
            h[27] = 0;
            h[28] = 0;
            h[29] = sampleWords;  // loops over the whole sample
        } else {
            h[29] = 1;
        }
        b.insert(b.end(), h.begin(), h.end());
    }
    b.push_back(static_cast<uint8_t>(positions));  // song length
    b.push_back(0);                                // restart
    b.resize(b.size() + 128, 0);
    for (char c : std::string("M.K.")) b.push_back(static_cast<uint8_t>(c));
    std::vector<uint8_t> pattern(1024, 0);
    pattern[0] = 0x01;  // sample 1, period 428
    pattern[1] = 0xAC;
    pattern[2] = 0x10;
    b.insert(b.end(), pattern.begin(), pattern.end());
    for (int i = 0; i < sampleWords * 2; ++i) b.push_back(i % 16 < 8 ? 0x40 : 0xC0);
    return b;
}

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class SoundManagerTest : public ::testing::Test {
protected:
    std::filesystem::path folder;
    std::string savedDriver;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("ferrowick-sound-manager-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "Sounds");
        for (const char* name : kEffectFiles) writeFile(folder / name, toneWav());
        for (int mode = kMenuTuneMode; mode <= kLastTuneMode; ++mode) writeFile(folder / tuneFile(mode), tinyModule());
        setResourceFolderForTesting(folder.string());
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        savedDriver = driver ? driver : "";
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        persistentState.effectsVolume = 128;
        persistentState.musicVolume = 128;
        frameClock.now = 0;
        soundManager = SoundManager{};
    }

    void TearDown() override {
        // What the start-up's clean-up does before closing the device.
        haltMusic();
        closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        soundManager = SoundManager{};
        setResourceFolderForTesting("");
        // The other tests of this program keep the driver they were given.
        if (savedDriver.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Channels now playing that effect's chunk.
    static int playing(int effect) {
        int n = 0;
        for (int ch = 0; ch < MIX_CHANNELS; ++ch)
            n += Mix_Playing(ch) && Mix_GetChunk(ch) == soundManager.effects[effect];
        return n;
    }
};

TEST_F(SoundManagerTest, OpensWithEveryEffectAndTheMenuTuneLoadedButSilent) {
    // A file that is there but is no sound leaves its effect empty.
    writeFile(folder / kEffectFiles[EffectLose], {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'});
    ASSERT_TRUE(openAudio());
    EXPECT_EQ(soundManager.effectCount, EffectCount);
    for (int i = 0; i < EffectCount; ++i)
        EXPECT_EQ(soundManager.effects[i] == nullptr, i == EffectLose) << kEffectFiles[i];
    EXPECT_EQ(soundManager.musicMode, 0);
    // The menu tune renders on while the opening movie plays: the start
    // does not wait for it, startMusic takes it.
    EXPECT_EQ(soundManager.music, nullptr);
    EXPECT_EQ(tunePlayback().tune, nullptr) << "the menu tune waits for startMusic";
    playEffect(EffectLose);
    EXPECT_EQ(Mix_Playing(-1), 0);
    startMusic();
    ASSERT_NE(soundManager.music, nullptr);
    EXPECT_GT(soundManager.music->rendered.load(), 0u) << "playable from its first chunk";
    EXPECT_EQ(tunePlayback().tune, soundManager.music);
}

// Clicks closer than 121 ms are dropped, and a dropped click does not move
// the time the next one is measured from; other effects are never limited.
// A missing effect ends the start like any resource, in one line; one that
// does not decode is said and stays silent.
TEST_F(SoundManagerTest, AMissingEffectEndsTheStartAndABrokenOneIsSaid) {
    std::filesystem::remove(folder / kEffectFiles[EffectCrash]);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(openAudio());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), std::string("ferrowick: ") + kEffectFiles[EffectCrash] +
                                                            " missing; looked in: " + folder.string() + "\n");
    EXPECT_EQ(hostEndRequest(), HostEndCause::Failure) << "the program ends through its screens, with status -1";
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "nothing is left open";
    hostForgetEndRequest();
    writeFile(folder / kEffectFiles[EffectCrash], std::vector<uint8_t>(40, 7));
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(openAudio());
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(report.rfind(std::string("ferrowick: ") + kEffectFiles[EffectCrash] + " refused (", 0), 0u) << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
    EXPECT_EQ(soundManager.effects[EffectCrash], nullptr);
    EXPECT_NE(soundManager.effects[EffectClick], nullptr);
}

TEST_F(SoundManagerTest, ClickThrottle) {
    ASSERT_TRUE(openAudio());
    const struct {
        int32_t at;
        int clicks;
        int32_t last;
    } steps[] = {
        {1000, 1, 1000},  // the first click plays
        {1100, 1, 1000},  // 100 ms later: dropped
        {1120, 1, 1000},  // 120 ms after the one that played: still dropped
        {1121, 2, 1121},  // 121 ms: plays
        {1242, 3, 1242},
    };
    for (const auto& s : steps) {
        frameClock.now = s.at;
        playEffect(EffectClick);
        EXPECT_EQ(playing(EffectClick), s.clicks) << "at " << s.at;
        EXPECT_EQ(soundManager.lastClickTicks, s.last) << "at " << s.at;
    }
    playEffect(EffectWagon);
    playEffect(EffectWagon);
    EXPECT_EQ(playing(EffectWagon), 2);
    EXPECT_EQ(soundManager.lastClickTicks, 1242);
}

TEST_F(SoundManagerTest, MenuTunePlaysAtHalfTheMusicVolume) {
    ASSERT_TRUE(openAudio());
    const struct {
        float music, effects;
        int mode, musicHeard, effectsHeard;
    } cases[] = {
        {128.0f, 128.0f, 0, 64, 128}, {128.0f, 128.0f, 1, 128, 128}, {12.8f, 40.9f, 0, 6, 40},
        {12.8f, 40.9f, 2, 12, 40},    {1.0f, 0.0f, 0, 0, 0},         {127.9f, 99.5f, 1, 127, 99},
    };
    for (const auto& c : cases) {
        persistentState.musicVolume = c.music;
        persistentState.effectsVolume = c.effects;
        setMusic(c.mode);
        EXPECT_EQ(tunePlayback().volume, c.musicHeard) << c.music << " in mode " << c.mode;
        EXPECT_EQ(Mix_Volume(0, -1), c.effectsHeard);
        EXPECT_EQ(Mix_Volume(MIX_CHANNELS - 1, -1), c.effectsHeard);
    }
    // Changing the settings takes effect when the options apply them.
    setMusic(0);
    persistentState.musicVolume = 100;
    applyVolumes();
    EXPECT_EQ(tunePlayback().volume, 50);
}

// The length of a kept tune's first pass, once its render has it whole
// (the tune plays from its first chunk while the rest is rendered).
size_t wholePass(const KeptTune* tune) {
    while (!tune->passDone.load()) std::this_thread::yield();
    return tune->rendered.load();
}

// The play tunes take turns at every level start after the first. Here
// jeu2.xm plays its pattern twice, so the length of the kept tune tells
// which file was set.
TEST_F(SoundManagerTest, PlayTunesAlternateFromLevelToLevel) {
    writeFile(folder / tuneFile(2), tinyModule(2));
    ASSERT_TRUE(openAudio());
    startMusic();
    ASSERT_NE(soundManager.music, nullptr);
    const size_t onePass = wholePass(soundManager.music);
    ASSERT_GT(onePass, 0u);
    setMusic(1);
    EXPECT_EQ(soundManager.musicMode, 1);
    ASSERT_NE(soundManager.music, nullptr);
    EXPECT_EQ(wholePass(soundManager.music), onePass);
    EXPECT_EQ(tunePlayback().tune, soundManager.music);
    for (int expected : {2, 1, 2}) {
        nextTune();
        // The mixer's thread plays on meanwhile: a chunk or two at most.
        EXPECT_LE(tunePlayback().position, 2u * 1024u) << "each level's tune starts from its beginning";
        EXPECT_FALSE(tunePlayback().looped);
        EXPECT_EQ(soundManager.musicMode, expected);
        ASSERT_NE(soundManager.music, nullptr);
        // Twice the pattern, give or take the last chunk.
        if (expected == 2)
            EXPECT_GT(wholePass(soundManager.music), onePass * 3 / 2);
        else
            EXPECT_EQ(wholePass(soundManager.music), onePass);
        EXPECT_EQ(tunePlayback().tune, soundManager.music);
    }
    setMusic(0);
    EXPECT_EQ(soundManager.musicMode, 0);
    ASSERT_NE(soundManager.music, nullptr);
    EXPECT_EQ(tunePlayback().tune, soundManager.music);
}

// A tune that does not decode is said when it is set, each time, and the
// music stays silent until another is set.
TEST_F(SoundManagerTest, ATuneThatIsNoModuleIsSaidAndStaysSilent) {
    writeFile(folder / tuneFile(1), toneWav());
    ASSERT_TRUE(openAudio());
    startMusic();
    ::testing::internal::CaptureStderr();
    setMusic(1);
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(report.rfind(std::string("ferrowick: ") + tuneFile(1) + " refused (", 0), 0u) << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
    EXPECT_EQ(soundManager.music, nullptr);
    EXPECT_EQ(tunePlayback().tune, nullptr) << "the menu tune stopped with it";
    nextTune();
    EXPECT_EQ(soundManager.musicMode, 2);
    ASSERT_NE(soundManager.music, nullptr);
    EXPECT_EQ(tunePlayback().tune, soundManager.music);
}

TEST_F(SoundManagerTest, PauseAndResumeTheTune) {
    ASSERT_TRUE(openAudio());
    setMusic(0);  // while the menu tune is loaded: reloaded and started
    EXPECT_EQ(tunePlayback().tune, soundManager.music);
    pauseMusic(true);
    EXPECT_TRUE(tunePlayback().paused);
    pauseMusic(false);
    EXPECT_FALSE(tunePlayback().paused);
}

// Without a device every operation does nothing, whatever it is asked.
TEST_F(SoundManagerTest, WithoutADeviceNothingHappens) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(openAudio());
    EXPECT_EQ(soundManager.effectCount, 0);
    EXPECT_EQ(soundManager.effects, nullptr);
    EXPECT_EQ(soundManager.music, nullptr);
    frameClock.now = 5000;
    for (int effect = 0; effect < EffectCount; ++effect) playEffect(effect);
    setMusic(1);
    nextTune();
    startMusic();
    applyVolumes();
    pauseMusic(true);
    EXPECT_EQ(soundManager.musicMode, 0);
    EXPECT_EQ(soundManager.lastClickTicks, 0);
    EXPECT_EQ(soundManager.music, nullptr);
}

}  // namespace
