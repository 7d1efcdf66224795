// tests/audio/kept_tune_test.cpp -- a tune mixed once and played from memory
// must sound exactly as SDL_mixer playing the module itself, through its
// loops; and the playback's volume, glide, pause and loop patches.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "audio/kept_tune.h"
#include "tools/sound/tune_render.h"

namespace {

constexpr int kChunk = 1024;

// Puts SDL's audio driver setting back as it was, for the other tests of
// this program.
class KeepAudioDriver {
public:
    KeepAudioDriver() {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        had = driver != nullptr;
        saved = driver ? driver : "";
    }
    ~KeepAudioDriver() {
        if (had)
            setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    bool had = false;
    std::string saved;
};

// The mixer as the game opens it, on the silent driver: the renders need
// only libmikmod set up the way SDL_mixer sets it up.
class OpenMixer {
public:
    OpenMixer() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(48000, AUDIO_S16LSB, 1, kChunk) == 0;
    }
    ~OpenMixer() {
        if (open) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool open = false;

private:
    KeepAudioDriver driver;
};

std::vector<int16_t> play(TunePlayback& playback, size_t count) {
    std::vector<int16_t> out(count);
    for (size_t at = 0; at < count; at += kChunk)
        mixKeptTune(playback, out.data() + at, static_cast<int>(std::min<size_t>(kChunk, count - at)));
    return out;
}

std::vector<int16_t> fromFirstSound(const std::vector<int16_t>& all) {
    size_t first = 0;
    while (first < all.size() && all[first] == 0) ++first;
    return std::vector<int16_t>(all.begin() + static_cast<std::ptrdiff_t>(first), all.end());
}

// Every shipped tune, over its first pass, the fades of its notes into the
// second and the whole of the third: sample for sample what SDL_mixer mixes
// when it loops the module itself.
TEST(KeptTune, PlaysEachShippedTuneAsSdlMixerLoopsIt) {
    const std::string folder = FERROWICK_BUILD_DIR "/Resources/Sounds/";
    for (const char* name : {"menu.mod", "jeu1.xm", "jeu2.xm"}) {
        const std::string path = folder + name;
        if (!std::filesystem::exists(path)) GTEST_SKIP() << "the tunes are not generated in this build";
        KeptTune tune;
        {
            OpenMixer mixer;
            ASSERT_TRUE(mixer.open) << Mix_GetError();
            std::atomic<bool> stop{false};
            std::string error;
            ASSERT_TRUE(renderKeptTune(path, kChunk, stop, tune, error)) << name << ": " << error;
        }
        ASSERT_NE(loopPatchesOf(tune), nullptr) << name;
        EXPECT_FALSE(loopPatchesOf(tune)->empty()) << name << ": the notes of the end fade over the next pass";
        EXPECT_EQ(passLength(tune) % kChunk, 0u) << name;
        const double passSeconds = static_cast<double>(passLength(tune)) / kRenderRate;
        // Coded in blocks, the pass keeps well under the bytes of its samples.
        EXPECT_LT(tune.packed.size(), passLength(tune) * sizeof(int16_t) * 7 / 10) << name;
        EXPECT_GT(passSeconds, 60.0) << name;
        EXPECT_LT(passSeconds, 90.0) << name;

        TunePlayback playback;
        playback.tune = &tune;
        const std::vector<int16_t> kept = fromFirstSound(play(playback, passLength(tune) * 3));
        const std::string raw =
            (std::filesystem::temp_directory_path() / ("ferrowick-kept-" + std::to_string(::getpid()) + ".raw"))
                .string();
        std::vector<int16_t> mixed;
        bool rendered = false;
        {
            KeepAudioDriver driver;
            rendered = renderTune(path, raw, static_cast<double>(kept.size()) / kRenderRate, mixed);
        }
        std::filesystem::remove(raw);
        ASSERT_TRUE(rendered) << name;
        // The length asked for goes through seconds: a sample may be lost.
        ASSERT_GE(mixed.size() + 1, kept.size()) << name;
        size_t differ = 0, first = 0;
        for (size_t i = 0; i < std::min(kept.size(), mixed.size()); ++i)
            if (kept[i] != mixed[i] && differ++ == 0) first = i;
        EXPECT_EQ(differ, 0u) << name << ": first at " << first << " of " << kept.size();
    }
}

TEST(KeptTune, RefusesWhatIsNoModuleAndEndsWhenStopped) {
    OpenMixer mixer;
    ASSERT_TRUE(mixer.open);
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("ferrowick-not-a-tune-" + std::to_string(::getpid()) + ".xm");
    std::ofstream(path) << "Extended Module: but nothing after it";
    std::atomic<bool> stop{false};
    KeptTune tune;
    std::string error;
    EXPECT_FALSE(renderKeptTune(path.string(), kChunk, stop, tune, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(passLength(tune), 0u);
    EXPECT_TRUE(tune.packed.empty());
    std::filesystem::remove(path);

    const std::string shipped = FERROWICK_BUILD_DIR "/Resources/Sounds/menu.mod";
    if (!std::filesystem::exists(shipped)) return;
    stop = true;
    error.clear();
    EXPECT_FALSE(renderKeptTune(shipped, kChunk, stop, tune, error));
    EXPECT_EQ(error, "stopped");
    EXPECT_EQ(passLength(tune), 0u);
    EXPECT_TRUE(tune.packed.empty());
}

// The shelf hands a tune out as soon as its first chunk is rendered, and
// the mixer's thread plays it while the renderer's thread renders the rest
// and then finds the loop patches: they must reach the player whole or not
// at all. The playing here keeps crossing the pass's end, once the pass is
// whole, where the patches are looked up.
TEST(KeptTune, PlaysAcrossItsLoopWhileThePatchesAreRendered) {
    const std::string path = FERROWICK_BUILD_DIR "/Resources/Sounds/menu.mod";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "the tunes are not generated in this build";
    OpenMixer mixer;
    ASSERT_TRUE(mixer.open) << Mix_GetError();
    KeptTune tune;
    std::atomic<bool> stop{false}, playable{false};
    std::string error;
    bool kept = false;
    std::thread renderer(
        [&] { kept = renderKeptTune(path, kChunk, stop, tune, error, [&] { playable.store(true); }); });
    while (!playable.load()) std::this_thread::yield();
    EXPECT_GT(tune.rendered.load(), 0u) << "playable means a chunk is there";
    while (!tune.passDone.load() && !tune.loopPatches.load()) std::this_thread::yield();
    const uint32_t whole = tune.rendered.load();
    TunePlayback playback;
    playback.tune = &tune;
    std::vector<int16_t> heard(2 * kChunk);
    int crossings = 0;
    while (loopPatchesOf(tune) == nullptr && crossings < 1000000) {
        playback.position = whole - kChunk;
        mixKeptTune(playback, heard.data(), 2 * kChunk);
        ++crossings;
    }
    renderer.join();
    ASSERT_TRUE(kept) << error;
    const std::vector<LoopPatch>* patches = loopPatchesOf(tune);
    ASSERT_NE(patches, nullptr);
    ASSERT_FALSE(patches->empty());
    // Once published the patches apply from the next crossing on.
    playback.position = whole - kChunk;
    mixKeptTune(playback, heard.data(), 2 * kChunk);
    TuneBlockCache start;
    const int16_t* firstBlock = passBlockAt(tune, 0, start);
    std::vector<int16_t> expected(firstBlock, firstBlock + kChunk);
    for (const LoopPatch& patch : *patches)
        if (patch.at < static_cast<uint32_t>(kChunk)) expected[patch.at] = patch.sample;
    EXPECT_EQ(std::vector<int16_t>(heard.begin() + kChunk, heard.end()), expected);
}

// A pass of eight samples, whose later passes differ at 1 and 6.
struct SmallTune {
    KeptTune tune;
    explicit SmallTune(bool loopReady) {
        keepPassSamples(tune, {100, 200, 300, 400, -100, -200, -300, -400});
        if (loopReady) publishLoopPatches(tune, {{1, 250}, {6, -350}});
    }
};

// The mixer plays what is rendered while the rest is still coming; should
// it ever catch up with the render, it waits in silence where it stands
// instead of looping a pass that is not whole.
TEST(KeptTune, PlaysWhatIsRenderedAndWaitsForTheRest) {
    SmallTune small(false);
    small.tune.rendered = 3;
    small.tune.passDone = false;
    TunePlayback playback;
    playback.tune = &small.tune;
    std::vector<int16_t> heard(5, 7);
    mixKeptTune(playback, heard.data(), 5);
    EXPECT_EQ(heard, (std::vector<int16_t>{100, 200, 300, 0, 0}));
    EXPECT_EQ(playback.position, 3u);
    EXPECT_FALSE(playback.looped);
    small.tune.rendered = 8;
    small.tune.passDone = true;
    mixKeptTune(playback, heard.data(), 5);
    EXPECT_EQ(heard, (std::vector<int16_t>{400, -100, -200, -300, -400}));
    mixKeptTune(playback, heard.data(), 2);
    EXPECT_EQ(heard[0], 100) << "whole now, the pass loops";
    EXPECT_TRUE(playback.looped);
}

TEST(KeptTune, LoopsWithItsPatchesOnceTheyAreReady) {
    const struct {
        bool ready;
        std::vector<int16_t> heard;
    } cases[] = {
        {true, {100, 200, 300, 400, -100, -200, -300, -400, 100, 250, 300, 400, -100, -200, -350, -400, 100, 250}},
        {false, {100, 200, 300, 400, -100, -200, -300, -400, 100, 200, 300, 400, -100, -200, -300, -400, 100, 200}},
    };
    for (const auto& c : cases) {
        SmallTune small(c.ready);
        TunePlayback playback;
        playback.tune = &small.tune;
        // Chunks that do not fall on the pass's end, the patches' search
        // starting in the middle of a loop.
        std::vector<int16_t> heard(18);
        mixKeptTune(playback, heard.data(), 5);
        mixKeptTune(playback, heard.data() + 5, 5);
        mixKeptTune(playback, heard.data() + 10, 8);
        EXPECT_EQ(heard, c.heard) << "patches ready: " << c.ready;
        EXPECT_EQ(playback.position, 2u);
        EXPECT_TRUE(playback.looped);
    }
}

TEST(KeptTune, VolumeGlidesOverOneChunkAndPauseHoldsThePlace) {
    SmallTune small(true);
    TunePlayback playback;
    playback.tune = &small.tune;
    playback.volume = playback.heardVolume = 64;
    std::vector<int16_t> heard(4);
    mixKeptTune(playback, heard.data(), 4);
    EXPECT_EQ(heard, (std::vector<int16_t>{50, 100, 150, 200})) << "half volume";

    // From 64 to 0 over the next chunk of four: 48, 32, 16, 0 of 128.
    playback.volume = 0;
    mixKeptTune(playback, heard.data(), 4);
    EXPECT_EQ(heard, (std::vector<int16_t>{-37, -50, -37, 0}));
    EXPECT_EQ(playback.heardVolume, 0);

    playback.volume = playback.heardVolume = 128;
    playback.paused = true;
    heard.assign(4, 7);
    mixKeptTune(playback, heard.data(), 4);
    EXPECT_EQ(heard, (std::vector<int16_t>(4, 0)));
    EXPECT_EQ(playback.position, 8u) << "paused, the tune does not move on";
    playback.paused = false;
    mixKeptTune(playback, heard.data(), 4);
    EXPECT_EQ(heard, (std::vector<int16_t>{100, 250, 300, 400}));

    playback.tune = nullptr;
    heard.assign(4, 7);
    mixKeptTune(playback, heard.data(), 4);
    EXPECT_EQ(heard, (std::vector<int16_t>(4, 0))) << "no tune: silence";
}

}  // namespace
