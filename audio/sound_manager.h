// audio/sound_manager.h -- the mixer, the nine sound effects and the one tune
// playing at a time; silent in every operation when no device could be opened.
#pragma once

#include <SDL_mixer.h>
#include <cstdint>
#include <string>

#include "audio/kept_tune.h"

enum SoundEffect : int {
    EffectClick = 0,
    EffectSpeed = 1,
    EffectCrash = 2,
    EffectLevelEnd = 3,
    EffectLose = 4,
    EffectStretch = 5,
    EffectWagon = 6,
    EffectCompact = 7,
    EffectLife = 8,
    EffectCount = 9,
};

constexpr int kClickThrottleMs = 121;

// The files the manager loads, relative to the resource folder, by effect
// index; the sound generator writes exactly these names.
inline constexpr const char* kEffectFiles[EffectCount] = {
    "Sounds/clic.wav",  "Sounds/speed.wav", "Sounds/crash.wav",  "Sounds/end.wav",  "Sounds/lose.wav",
    "Sounds/etire.wav", "Sounds/wagon.wav", "Sounds/reduit.wav", "Sounds/live.wav",
};
// The tune modes setMusic takes: the menu module, then the play tunes (the
// first also plays under the credits).
inline constexpr int kMenuTuneMode = 0;
inline constexpr int kFirstPlayTuneMode = 1;
inline constexpr int kLastTuneMode = 2;
// Mode 0 is the menu module; the play tunes share one name in which the
// mode's digit replaces the '1'.
inline std::string tuneFile(int mode) {
    if (mode == kMenuTuneMode) return "Sounds/menu.mod";
    std::string name = "Sounds/jeu1.xm";
    name[sizeof("Sounds/jeu") - 1] = static_cast<char>('0' + mode);
    return name;
}

struct SoundManager {
    int32_t effectCount = 0;
    int32_t musicMode = 0;
    int32_t lastClickTicks = 0;
    Mix_Chunk** effects = nullptr;
    const KeptTune* music = nullptr;  // the tune of musicMode, kept in memory
    // Set while the level checker plays levels in the background: a run
    // nobody watches makes no sound.
    bool effectsMuted = false;
};

extern SoundManager soundManager;

bool openAudio();
void closeAudio();
void playEffect(int index);
void setMusic(int mode);
void nextTune();
void startMusic();
// Silences the tune and forgets it: setMusic, and the clean-up at exit.
void haltMusic();
void applyVolumes();
void pauseMusic(bool pause);
