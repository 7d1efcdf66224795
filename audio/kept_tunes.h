// audio/kept_tunes.h -- the game's tunes, rendered one after another on a
// thread of their own as soon as the mixer opens, kept for the whole run;
// and the music hook that plays the chosen one on SDL_mixer's thread.
#pragma once

#include <string>
#include <vector>

#include "audio/kept_tune.h"

// Starts rendering the tunes at these paths, in this order (the first is
// needed first). The mixer must be open; the renders use its chunk size.
void startKeepingTunes(const std::vector<std::string>& paths, int chunkSamples);
// The tune at that index of the paths once its first pass is rendered,
// waiting for it if need be; null, with why in error, when it was refused.
const KeptTune* keptTune(int index, std::string& error);
// Stops the renders and forgets the tunes. The hook must be off.
void stopKeepingTunes();

// The music hook, in place of SDL_mixer's own music mixer, and the calls
// that steer it from the main thread under the audio lock.
void installTuneHook();
void removeTuneHook();
void playTune(const KeptTune* tune);  // from its start; null: no music
void setTuneVolume(int volume);       // 0..128
void pauseTune(bool pause);
// The playback as it stands, read under the audio lock.
TunePlayback tunePlayback();
