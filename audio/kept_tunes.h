// audio/kept_tunes.h -- the game's tunes, rendered on a thread of their own
// one at a time, the one that plays kept; and the music hook that plays it
// on SDL_mixer's thread.
#pragma once

#include <string>
#include <vector>

#include "audio/kept_tune.h"

// Knows the tunes at these paths and starts rendering the first (the one
// needed first). The mixer must be open; the renders use its chunk size.
void startKeepingTunes(const std::vector<std::string>& paths, int chunkSamples);
// The tune at that index of the paths once its first chunk is rendered
// (the render goes on while it plays), waiting for it if need be; null,
// with why in error, when it was refused. Asking for another tune than the
// one kept drops that one, which the hook must no longer play.
const KeptTune* keptTune(int index, std::string& error);
// Stops the render and forgets the tune. The hook must be off.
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
