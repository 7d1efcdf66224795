// audio/sound_manager.cpp -- the mixer device, the nine effects loaded once,
// the one tune loaded at a time and the two volumes of the preferences.
#include "audio/sound_manager.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "audio/effects_limiter.h"
#include "audio/kept_tunes.h"
#include "base/files.h"
#include "base/frame_clock.h"
#include "base/persistent_state.h"
#include "host/host.h"

SoundManager soundManager;

namespace {

constexpr int kMixerRate = 48000;
constexpr int kMixerChannels = 1;  // mono: every effect and tune is mono
constexpr int kMixerChunkSamples = 1024;
constexpr int kMaxVolume = MIX_MAX_VOLUME;  // 128, the scale of both settings

bool silent() { return soundManager.effectCount == 0; }

// The menu tune of openAudio, not taken yet.
bool menuTuneAwaited = false;

// The settings are floats; SDL_mixer takes 0..128 and reads a negative
// value as a query, so keep them inside the scale.
int volumeOf(float setting) {
    int v = static_cast<int>(setting);
    if (v < 0) return 0;
    if (v > kMaxVolume) return kMaxVolume;
    return v;
}

// A tune that does not decode leaves the music silent, and says so.
const KeptTune* loadTune(int mode) {
    std::string why;
    const KeptTune* tune = keptTune(mode, why);
    if (!tune) {
        const std::string name = tuneFile(mode);
        reportRefusedResource(name, resourceFilePath(name), why);
    }
    return tune;
}

}  // namespace

bool openAudio() {
    if (Mix_OpenAudio(kMixerRate, AUDIO_S16LSB, kMixerChannels, kMixerChunkSamples) != 0) return false;
    // Every sound file is looked up first: a missing one (each said in a
    // line) ends the program through its normal path, with nothing started.
    std::vector<std::string> effects, tunes;
    bool missing = false;
    for (int i = 0; i < EffectCount; ++i) {
        effects.push_back(resourcePath(kEffectFiles[i]));
        missing = missing || effects.back().empty();
    }
    for (int mode = kMenuTuneMode; mode <= kLastTuneMode; ++mode) {
        tunes.push_back(resourcePath(tuneFile(mode)));
        missing = missing || tunes.back().empty();
    }
    if (missing) {
        Mix_CloseAudio();
        hostRequestEnd(HostEndCause::Failure);
        return false;
    }
    installEffectsLimiter();
    soundManager.effectCount = EffectCount;
    soundManager.effects = new Mix_Chunk*[EffectCount]();
    for (int i = 0; i < EffectCount; ++i) {
        const std::string& path = effects[static_cast<size_t>(i)];
        SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
        // A file that opens but does not decode leaves its effect silent,
        // and says so.
        soundManager.effects[i] = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
        if (!soundManager.effects[i]) reportRefusedResource(kEffectFiles[i], path, Mix_GetError());
    }
    // The tunes are mixed on a thread of their own and played from memory:
    // mixing a module's voices afresh every chunk cost the game about a
    // point of a core in play. The menu tune is rendered first; each other
    // tune when it is set, in place of the one before.
    installTuneHook();
    startKeepingTunes(tunes, kMixerChunkSamples);
    soundManager.musicMode = kMenuTuneMode;
    // The menu tune goes on rendering while the opening movie plays:
    // startMusic takes it, by then long ready.
    soundManager.music = nullptr;
    menuTuneAwaited = true;
    return true;
}

void closeAudio() {
    if (!silent()) {
        Mix_HaltChannel(-1);
        for (int i = 0; i < soundManager.effectCount; ++i)
            if (soundManager.effects[i]) Mix_FreeChunk(soundManager.effects[i]);
        delete[] soundManager.effects;
        soundManager.effects = nullptr;
        soundManager.effectCount = 0;
    }
    // The renders use the module player that closing the mixer shuts down.
    removeTuneHook();
    stopKeepingTunes();
    soundManager.music = nullptr;
    menuTuneAwaited = false;
    Mix_CloseAudio();
}

void playEffect(int index) {
    if (silent() || soundManager.effectsMuted || index < 0 || index >= soundManager.effectCount) return;
    if (index == EffectClick) {
        // Holding a key or sweeping the pointer over a menu must not stack
        // clicks; a suppressed click leaves the last time where it was.
        if (frameClock.now - soundManager.lastClickTicks < kClickThrottleMs) return;
        soundManager.lastClickTicks = frameClock.now;
    }
    Mix_Chunk* chunk = soundManager.effects[index];
    if (!chunk) return;
    SDL_LockAudio();
    limitChannel(Mix_PlayChannelTimed(-1, chunk, 0, -1));
    SDL_UnlockAudio();
}

// Only the three tunes exist; another mode would name a missing file, which
// ends the program inside resourcePath, so it is ignored.
void setMusic(int mode) {
    if (silent() || mode < kMenuTuneMode || mode > kLastTuneMode) return;
    menuTuneAwaited = false;
    soundManager.musicMode = mode;
    haltMusic();
    soundManager.music = loadTune(mode);
    startMusic();
}

void haltMusic() {
    if (silent()) return;
    menuTuneAwaited = false;
    playTune(nullptr);
    soundManager.music = nullptr;
}

void nextTune() {
    int mode = soundManager.musicMode + 1;
    if (mode > kLastTuneMode) mode = kFirstPlayTuneMode;
    setMusic(mode);
}

void startMusic() {
    if (silent()) return;
    if (menuTuneAwaited) {
        menuTuneAwaited = false;
        soundManager.music = loadTune(kMenuTuneMode);
    }
    if (soundManager.music == nullptr) return;
    playTune(soundManager.music);
    applyVolumes();
}

void applyVolumes() {
    if (silent()) return;
    Mix_Volume(-1, volumeOf(persistentState.effectsVolume));
    const int music = volumeOf(persistentState.musicVolume);
    // The menu tune stays in the background: half the music volume.
    setTuneVolume(soundManager.musicMode == kMenuTuneMode ? music / 2 : music);
}

void pauseMusic(bool pause) {
    if (silent()) return;
    pauseTune(pause);
}
