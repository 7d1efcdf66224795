// audio/kept_tune.cpp -- rendering a module once through libmikmod the way
// SDL_mixer drives it, and playing the kept samples back chunk by chunk.
#include "audio/kept_tune.h"

#include <SDL_endian.h>
#include <mikmod.h>

#include <algorithm>
#include <iterator>

namespace {

// Past the cap the later passes are not the first with a few fades over
// it; the pass then loops plain rather than holding a second copy.
constexpr size_t kMostPatchesPerSample = 16;
constexpr size_t kMostBlocks = (kKeptTuneMaxSamples + kTuneBlockSamples - 1) / kTuneBlockSamples;

// Forgets the pass, and takes the room for a pass of samples samples.
void clearPass(KeptTune& tune, size_t samples) {
    const size_t blocks = (samples + kTuneBlockSamples - 1) / kTuneBlockSamples;
    tune.packed = std::vector<uint8_t>();
    tune.blockStart = std::vector<uint32_t>();
    tune.packed.reserve(blocks * kTuneBlockMostBytes);
    tune.blockStart.reserve(blocks + 1);
    tune.blockStart.push_back(0);
}

// Codes count samples as the pass's next block, within the room taken.
bool appendBlock(KeptTune& tune, const int16_t* samples, size_t count) {
    uint8_t block[kTuneBlockMostBytes];
    const size_t length = packTuneBlock(samples, static_cast<int>(count), block);
    if (tune.packed.size() + length > tune.packed.capacity() || tune.blockStart.size() == tune.blockStart.capacity())
        return false;
    tune.packed.insert(tune.packed.end(), block, block + length);
    tune.blockStart.push_back(static_cast<uint32_t>(tune.packed.size()));
    return true;
}

// The calls SDL_mixer makes to (re)start a module: at the first play, and
// again whenever the module has ended and the music loops.
void startPass(MODULE* module, bool again) {
    if (again) Player_Stop();
    Player_Start(module);
    Player_SetVolume(MIX_MAX_VOLUME);
    Player_SetPosition(0);
}

// The first pass: whole chunks for as long as the module plays, as the
// mixer asks for them (it looks whether the module still plays before each),
// coded a block at a time, each block handed to the mixer as soon as it is
// written.
bool renderFirstPass(MODULE* module, size_t chunk, const std::atomic<bool>& stop, KeptTune& tune,
                     const std::function<void()>& playable) {
    clearPass(tune, kKeptTuneMaxSamples);
    std::vector<int16_t> pending;
    pending.reserve(kTuneBlockSamples + chunk);
    size_t samples = 0, coded = 0;
    const auto codeBlocks = [&](size_t least) {
        size_t used = 0;
        while (pending.size() - used >= least && pending.size() > used) {
            const size_t count = std::min<size_t>(kTuneBlockSamples, pending.size() - used);
            if (!appendBlock(tune, pending.data() + used, count)) return false;
            used += count;
            coded += count;
        }
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(used));
        if (used == 0) return true;
        const bool first = tune.rendered.load(std::memory_order_relaxed) == 0;
        tune.rendered.store(static_cast<uint32_t>(coded), std::memory_order_release);
        if (first && playable) playable();
        return true;
    };
    startPass(module, false);
    while (Player_Active() && samples + chunk <= kKeptTuneMaxSamples) {
        if (stop.load(std::memory_order_relaxed)) return false;
        const size_t at = pending.size();
        pending.resize(at + chunk);
        VC_WriteBytes(reinterpret_cast<SBYTE*>(pending.data() + at), static_cast<ULONG>(chunk * sizeof(int16_t)));
        samples += chunk;
        if (!codeBlocks(kTuneBlockSamples)) return false;
    }
    // The pass's last samples, short of a block.
    if (!codeBlocks(1) || coded == 0) return false;
    tune.passDone.store(true, std::memory_order_release);
    return true;
}

// The second pass, kept only where it differs from the first. It must end
// where the first ended; otherwise the loop plays the first pass again.
void renderLoopPatches(MODULE* module, size_t chunk, const std::atomic<bool>& stop, KeptTune& tune) {
    std::vector<int16_t> block(chunk);
    std::vector<LoopPatch> patches;
    const size_t length = passLength(tune);
    const size_t most = length / kMostPatchesPerSample;
    TuneBlockCache first;
    startPass(module, true);
    size_t at = 0;
    while (Player_Active() && at < length) {
        if (stop.load(std::memory_order_relaxed)) return;
        VC_WriteBytes(reinterpret_cast<SBYTE*>(block.data()), static_cast<ULONG>(chunk * sizeof(int16_t)));
        for (size_t i = 0; i < chunk && at + i < length; ++i) {
            const uint32_t where = static_cast<uint32_t>(at + i);
            if (block[i] != passBlockAt(tune, where, first)[where % kTuneBlockSamples])
                patches.push_back(LoopPatch{where, block[i]});
        }
        if (patches.size() > most) return;
        at += chunk;
    }
    if (Player_Active() || at != length) return;
    patches.shrink_to_fit();
    publishLoopPatches(tune, std::move(patches));
}

}  // namespace

void keepPassSamples(KeptTune& tune, const std::vector<int16_t>& samples) {
    clearPass(tune, samples.size());
    for (size_t at = 0; at < samples.size(); at += kTuneBlockSamples)
        appendBlock(tune, samples.data() + at, std::min<size_t>(kTuneBlockSamples, samples.size() - at));
    tune.rendered.store(static_cast<uint32_t>(samples.size()), std::memory_order_release);
    tune.passDone.store(true, std::memory_order_release);
}

uint32_t passLength(const KeptTune& tune) { return tune.rendered.load(std::memory_order_acquire); }

const int16_t* passBlockAt(const KeptTune& tune, uint32_t at, TuneBlockCache& cache) {
    const int32_t block = static_cast<int32_t>(at / kTuneBlockSamples);
    if (cache.tune == &tune && cache.block == block) return cache.samples;
    // Through data(): the renderer appends to both lists meanwhile, past
    // what the mixer was told is there.
    const uint32_t from = tune.blockStart.data()[block], to = tune.blockStart.data()[block + 1];
    if (unpackTuneBlock(tune.packed.data() + from, to - from, cache.samples) < 0)
        std::fill(std::begin(cache.samples), std::end(cache.samples), int16_t{0});
    cache.tune = &tune;
    cache.block = block;
    return cache.samples;
}

void publishLoopPatches(KeptTune& tune, std::vector<LoopPatch> patches) {
    if (tune.loopPatches.load(std::memory_order_acquire) != nullptr) return;
    tune.publishedPatches = std::move(patches);
    tune.loopPatches.store(&tune.publishedPatches, std::memory_order_release);
}

const std::vector<LoopPatch>* loopPatchesOf(const KeptTune& tune) {
    return tune.loopPatches.load(std::memory_order_acquire);
}

bool renderKeptTune(const std::string& path, int chunkSamples, const std::atomic<bool>& stop, KeptTune& tune,
                    std::string& error, const std::function<void()>& playable) {
    // A tune is rendered before any player has it: nothing reads it yet.
    tune.loopPatches.store(nullptr, std::memory_order_relaxed);
    tune.publishedPatches.clear();
    tune.packed.clear();
    tune.blockStart.clear();
    tune.rendered.store(0, std::memory_order_relaxed);
    tune.passDone.store(false, std::memory_order_relaxed);
    if (chunkSamples <= 0) {
        error = "no mixer chunk";
        return false;
    }
    // The same channel limit and loader strictness SDL_mixer asks for, and
    // the module settings it makes before playing.
    MODULE* module = Player_Load(const_cast<CHAR*>(path.c_str()), 64, 0);
    if (module == nullptr) {
        error = MikMod_strerror(MikMod_errno);
        return false;
    }
    module->extspd = 1;
    module->panflag = 1;
    module->wrap = 0;
    module->loop = 0;
    const size_t chunk = static_cast<size_t>(chunkSamples);
    const bool kept = renderFirstPass(module, chunk, stop, tune, playable);
    if (kept) {
        renderLoopPatches(module, chunk, stop, tune);
    } else {
        error = stop.load() ? "stopped" : "the module plays no sound";
        // A pass stopped half way may be playing: it stays, and ends there.
        if (tune.rendered.load() == 0) {
            tune.packed = std::vector<uint8_t>();
            tune.blockStart = std::vector<uint32_t>();
        }
    }
    Player_Stop();
    Player_Free(module);
    return kept;
}

void mixKeptTune(TunePlayback& playback, int16_t* out, int count) {
    const KeptTune* tune = playback.tune;
    const bool whole = tune != nullptr && tune->passDone.load(std::memory_order_acquire);
    const uint32_t rendered = tune != nullptr ? tune->rendered.load(std::memory_order_acquire) : 0;
    if (tune == nullptr || playback.paused || rendered == 0 || count <= 0) {
        std::fill(out, out + std::max(count, 0), int16_t{0});
        return;
    }
    // Nothing of the patches is touched before the pointer says they are
    // whole; before that, the pass loops plain.
    const LoopPatch* first = nullptr;
    const LoopPatch* last = nullptr;
    if (const std::vector<LoopPatch>* published = loopPatchesOf(*tune)) {
        first = published->data();
        last = first + published->size();
    }
    const LoopPatch* patch = last;
    if (playback.looped)
        patch =
            std::lower_bound(first, last, playback.position, [](const LoopPatch& p, uint32_t at) { return p.at < at; });
    const int from = playback.heardVolume, to = playback.volume;
    for (int i = 0; i < count; ++i) {
        if (playback.position >= rendered && !whole) {
            // The render fell behind (a starved machine): silence until it
            // catches up, from where the tune stands.
            std::fill(out + i, out + count, int16_t{0});
            break;
        }
        if (playback.position >= rendered) {
            playback.position = 0;
            playback.looped = true;
            patch = first;
        }
        int sample = passBlockAt(*tune, playback.position, playback.block)[playback.position % kTuneBlockSamples];
        if (patch != last && patch->at == playback.position) sample = (patch++)->sample;
        const int volume = from == to ? to : from + (to - from) * (i + 1) / count;
        out[i] = static_cast<int16_t>(SDL_SwapLE16(static_cast<Uint16>(sample * volume / MIX_MAX_VOLUME)));
        ++playback.position;
    }
    playback.heardVolume = to;
}
