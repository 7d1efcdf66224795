// audio/sound_manager.cpp -- the mixer device, the nine effects loaded once,
// the one tune loaded at a time and the two volumes of the preferences.
#include "audio/sound_manager.h"

#include <string>

#include "audio/effects_limiter.h"
#include "base/files.h"
#include "base/frame_clock.h"
#include "base/persistent_state.h"

SoundManager soundManager;

namespace {

constexpr int kMixerRate = 48000;
constexpr int kMixerChannels = 1;  // mono: every effect and tune is mono
constexpr int kMixerChunkSamples = 1024;
constexpr int kMaxVolume = MIX_MAX_VOLUME;  // 128, the scale of both settings

bool silent() { return soundManager.effectCount == 0; }

// The settings are floats; SDL_mixer takes 0..128 and reads a negative
// value as a query, so keep them inside the scale.
int volumeOf(float setting) {
    int v = static_cast<int>(setting);
    if (v < 0) return 0;
    if (v > kMaxVolume) return kMaxVolume;
    return v;
}

// A tune that does not decode leaves the music silent, and says so.
Mix_Music* loadTune(int mode) {
    const std::string name = tuneFile(mode);
    const std::string path = resourcePath(name);
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) reportRefusedResource(name, path, Mix_GetError());
    return music;
}

void freeMusic() {
    if (soundManager.music == nullptr) return;
    Mix_PauseMusic();
    Mix_HaltMusic();
    Mix_FreeMusic(soundManager.music);
    soundManager.music = nullptr;
}

}  // namespace

bool openAudio() {
    if (Mix_OpenAudio(kMixerRate, AUDIO_S16LSB, kMixerChannels, kMixerChunkSamples) != 0) return false;
    installEffectsLimiter();
    soundManager.effectCount = EffectCount;
    soundManager.effects = new Mix_Chunk*[EffectCount];
    for (int i = 0; i < EffectCount; ++i) {
        const std::string path = resourcePath(kEffectFiles[i]);
        SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
        // A file that opens but does not decode leaves its effect silent,
        // and says so.
        soundManager.effects[i] = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
        if (!soundManager.effects[i]) reportRefusedResource(kEffectFiles[i], path, Mix_GetError());
    }
    soundManager.musicMode = kMenuTuneMode;
    soundManager.music = loadTune(kMenuTuneMode);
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
    Mix_CloseAudio();
}

void playEffect(int index) {
    if (silent() || index < 0 || index >= soundManager.effectCount) return;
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
    soundManager.musicMode = mode;
    freeMusic();
    soundManager.music = loadTune(mode);
    startMusic();
}

void nextTune() {
    int mode = soundManager.musicMode + 1;
    if (mode > kLastTuneMode) mode = kFirstPlayTuneMode;
    setMusic(mode);
}

void startMusic() {
    if (silent() || soundManager.music == nullptr) return;
    Mix_PlayMusic(soundManager.music, -1);
    applyVolumes();
}

void applyVolumes() {
    if (silent()) return;
    Mix_Volume(-1, volumeOf(persistentState.effectsVolume));
    const int music = volumeOf(persistentState.musicVolume);
    // The menu tune stays in the background: half the music volume.
    Mix_VolumeMusic(soundManager.musicMode == kMenuTuneMode ? music / 2 : music);
}

void pauseMusic(bool pause) {
    if (silent()) return;
    if (pause)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}
