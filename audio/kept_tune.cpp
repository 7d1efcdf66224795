// audio/kept_tune.cpp -- rendering a module once through libmikmod the way
// SDL_mixer drives it, and playing the kept samples back chunk by chunk.
#include "audio/kept_tune.h"

#include <SDL_endian.h>
#include <mikmod.h>

#include <algorithm>

namespace {

// Past the cap the later passes are not the first with a few fades over
// it; the pass then loops plain rather than holding a second copy.
constexpr size_t kMostPatchesPerSample = 16;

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
// each handed to the mixer as soon as it is written.
bool renderFirstPass(MODULE* module, size_t chunk, const std::atomic<bool>& stop, KeptTune& tune,
                     const std::function<void()>& playable) {
    std::vector<int16_t>& pass = tune.pass;
    pass.clear();
    pass.reserve(kKeptTuneMaxSamples);
    startPass(module, false);
    while (Player_Active() && pass.size() + chunk <= kKeptTuneMaxSamples) {
        if (stop.load(std::memory_order_relaxed)) return false;
        const size_t at = pass.size();
        pass.resize(at + chunk);
        VC_WriteBytes(reinterpret_cast<SBYTE*>(pass.data() + at), static_cast<ULONG>(chunk * sizeof(int16_t)));
        tune.rendered.store(static_cast<uint32_t>(at + chunk), std::memory_order_release);
        if (at == 0 && playable) playable();
    }
    if (pass.empty()) return false;
    tune.passDone.store(true, std::memory_order_release);
    return true;
}

// The second pass, kept only where it differs from the first. It must end
// where the first ended; otherwise the loop plays the first pass again.
void renderLoopPatches(MODULE* module, size_t chunk, const std::atomic<bool>& stop, KeptTune& tune) {
    std::vector<int16_t> block(chunk);
    std::vector<LoopPatch> patches;
    const size_t most = tune.pass.size() / kMostPatchesPerSample;
    startPass(module, true);
    size_t at = 0;
    while (Player_Active() && at < tune.pass.size()) {
        if (stop.load(std::memory_order_relaxed)) return;
        VC_WriteBytes(reinterpret_cast<SBYTE*>(block.data()), static_cast<ULONG>(chunk * sizeof(int16_t)));
        for (size_t i = 0; i < chunk; ++i)
            if (block[i] != tune.pass[at + i]) patches.push_back(LoopPatch{static_cast<uint32_t>(at + i), block[i]});
        if (patches.size() > most) return;
        at += chunk;
    }
    if (Player_Active() || at != tune.pass.size()) return;
    patches.shrink_to_fit();
    publishLoopPatches(tune, std::move(patches));
}

}  // namespace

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
    tune.pass.clear();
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
        if (tune.rendered.load() == 0) tune.pass = std::vector<int16_t>();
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
    const int16_t* pass = tune->pass.data();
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
        int sample = pass[playback.position];
        if (patch != last && patch->at == playback.position) sample = (patch++)->sample;
        const int volume = from == to ? to : from + (to - from) * (i + 1) / count;
        out[i] = static_cast<int16_t>(SDL_SwapLE16(static_cast<Uint16>(sample * volume / MIX_MAX_VOLUME)));
        ++playback.position;
    }
    playback.heardVolume = to;
}
