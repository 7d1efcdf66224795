// audio/sound_manager.h -- the mixer, the nine sound effects and the one tune
// loaded at a time; silent in every operation when no device could be opened.
#pragma once

#include <SDL_mixer.h>
#include <cstdint>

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

struct SoundManager {
    int32_t effectCount = 0;
    int32_t musicMode = 0;
    int32_t lastClickTicks = 0;
    Mix_Chunk** effects = nullptr;
    Mix_Music* music = nullptr;
};

extern SoundManager soundManager;

bool openAudio();
void closeAudio();
void playEffect(int index);
void setMusic(int mode);
void nextTune();
void startMusic();
void applyVolumes();
void pauseMusic(bool pause);
