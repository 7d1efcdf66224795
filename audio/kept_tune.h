// audio/kept_tune.h -- a tune rendered once into memory by the module player
// SDL_mixer itself uses, exactly as SDL_mixer would mix it, so that playing
// it afterwards costs a copy per chunk instead of a mix of every voice.
//
// SDL_mixer plays a looping module by starting it again when it ends; the
// notes still sounding at the end fade out over the start of the next pass,
// and every later pass sounds like the second. A kept tune holds the first
// pass and the few samples where the later passes differ from it.
#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "audio/tune_blocks.h"

// The longest pass kept: a module that plays on longer (or loops inside
// itself for ever) is cut here and looped from the start.
inline constexpr uint32_t kKeptTuneMaxSamples = 5 * 60 * 48000;

struct LoopPatch {
    uint32_t at = 0;     // sample of the pass
    int16_t sample = 0;  // what the later passes hold there
};

// A tune is handed to the mixer's thread once its first chunk is rendered;
// the pass grows behind what the mixer has been told is there, and a sample
// is never written after it is counted. The loop patches come later from the
// renderer's thread: they are built apart and published whole through one
// atomic pointer (release), which the mixer reads with acquire, so no field
// of them is ever read while it is written.
struct KeptTune {
    // The first pass, whole chunks, in blocks of kTuneBlockSamples coded
    // one after the other (see tune_blocks.h): about half the bytes of the
    // samples themselves. blockStart holds where each block begins, and one
    // entry more. The room of both for the longest pass is taken before the
    // render starts and never moves, so that the mixer plays the blocks
    // already rendered while the rest are still coming: only the pages
    // written are ever resident.
    std::vector<uint8_t> packed;
    std::vector<uint32_t> blockStart;
    // How many samples of the pass the renderer has written (set after
    // each chunk, release), and whether that is the whole pass. The mixer
    // reads these, never the vector's size, which the renderer moves
    // meanwhile; no sample is written after it is counted.
    std::atomic<uint32_t> rendered{0};
    std::atomic<bool> passDone{false};
    // Where the second and later passes differ from the first, by position;
    // null until published. A player that reaches the end before that loops
    // the plain pass.
    std::atomic<const std::vector<LoopPatch>*> loopPatches{nullptr};
    // What loopPatches points at once published; written only before.
    std::vector<LoopPatch> publishedPatches;
};

// The samples of a tune's pass, all of them (a test's or the renderer's):
// they replace what it held, counted as rendered, the pass whole.
void keepPassSamples(KeptTune& tune, const std::vector<int16_t>& samples);
// How many samples the pass holds so far (as the renderer wrote them).
uint32_t passLength(const KeptTune& tune);

// One decoded block of a pass, kept by whoever reads the pass sample by
// sample.
struct TuneBlockCache {
    const KeptTune* tune = nullptr;
    int32_t block = -1;
    int16_t samples[kTuneBlockSamples] = {};
};
// The samples of the block holding sample at of the pass (which the pass
// must hold), decoded into cache unless it holds them already.
const int16_t* passBlockAt(const KeptTune& tune, uint32_t at, TuneBlockCache& cache);

// Stores the patches and publishes them to the players. Once only: a
// published tune's patches never change.
void publishLoopPatches(KeptTune& tune, std::vector<LoopPatch> patches);
// The published patches, or null while there are none.
const std::vector<LoopPatch>* loopPatchesOf(const KeptTune& tune);

// Renders the module at path: its first pass into tune's blocks, then its
// second, compared with the first, into the tune's loop patches. It uses libmikmod
// as SDL_mixer set it up when the device opened (rate, mixer mode, volumes)
// and renders in the mixer's chunks, so that each sample is the one
// SDL_mixer would have mixed. Only one render may run at a time, and none
// while SDL_mixer plays a module itself. playable is called once the first
// chunk of the pass is there, which the mixer may then play while the render
// goes on; stop ends the render between chunks. False, with why in error, when the module does not load, does not
// play, or the render was stopped.
bool renderKeptTune(const std::string& path, int chunkSamples, const std::atomic<bool>& stop, KeptTune& tune,
                    std::string& error, const std::function<void()>& playable = {});

// Where a kept tune stands in its playing, as the mixer's thread sees it.
struct TunePlayback {
    const KeptTune* tune = nullptr;
    uint32_t position = 0;  // the next sample of the pass
    bool looped = false;    // past the first pass: the loop patches apply
    bool paused = false;
    int volume = MIX_MAX_VOLUME;       // asked for, 0..128
    int heardVolume = MIX_MAX_VOLUME;  // where the last chunk ended
    TuneBlockCache block;              // the block that plays
};

// Writes the next count samples of the playing tune into out, at its
// volume; a change of volume glides over one chunk so that it does not
// click. Silence, without moving on, when nothing plays or it is paused,
// and past the samples rendered so far.
void mixKeptTune(TunePlayback& playback, int16_t* out, int count);
