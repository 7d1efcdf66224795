// audio/kept_tunes.cpp -- the renderer thread that keeps the tune that plays,
// and the music hook that reads from it. libmikmod is one player for the whole
// process and not made for two threads: while the shelf renders, nothing
// else may play a module through it, which holds because every tune of the
// game plays from the shelf.
#include "audio/kept_tunes.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// The one tune kept: the one that plays, or is about to. A tune set anew
// is rendered again; the renderer runs hundreds of times faster than the
// tune plays, so the mixer starts on its first chunk and never catches up.
struct Shelf {
    std::vector<std::string> paths;
    int chunkSamples = 0;
    std::mutex lock;
    std::condition_variable changed;
    std::atomic<bool> stop{false};
    std::thread worker;
    int index = -1;  // of the tune kept, -1 before the first
    std::unique_ptr<KeptTune> tune;
    bool settled = false;  // playable, or refused (with why)
    bool refused = false;
    std::string error;
};

Shelf* shelf = nullptr;
TunePlayback playback;

// The tune can be handed out now, playable or refused (with why): wakes
// whoever waits for it. Only the first word counts.
void settle(Shelf& s, const std::string* refusal) {
    {
        std::lock_guard<std::mutex> hold(s.lock);
        if (s.settled) return;
        if (refusal) {
            s.refused = true;
            s.error = *refusal;
        }
        s.settled = true;
    }
    s.changed.notify_all();
}

// The render yields to the game: on a machine with one core the movie and
// play keep their pace.
void renderTune(Shelf* s) {
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
    std::string error;
    if (!renderKeptTune(s->paths[static_cast<size_t>(s->index)], s->chunkSamples, s->stop, *s->tune, error,
                        [&] { settle(*s, nullptr); }))
        settle(*s, &error);
}

// Stops the render under way and forgets the tune kept. Nothing may play
// it any more.
void dropTune(Shelf& s) {
    s.stop.store(true);
    if (s.worker.joinable()) s.worker.join();
    s.stop.store(false);
    s.tune.reset();
    s.index = -1;
#ifdef __GLIBC__
    // What the render's module player left free goes back to the system.
    malloc_trim(0);
#endif
}

void keepTune(Shelf& s, int index) {
    dropTune(s);
    s.tune = std::make_unique<KeptTune>();
    s.index = index;
    s.settled = false;
    s.refused = false;
    s.error.clear();
    s.worker = std::thread(renderTune, &s);
}

void mixTuneHook(void*, Uint8* stream, int bytes) {
    mixKeptTune(playback, reinterpret_cast<int16_t*>(stream), bytes / static_cast<int>(sizeof(int16_t)));
}

}  // namespace

void startKeepingTunes(const std::vector<std::string>& paths, int chunkSamples) {
    stopKeepingTunes();
    shelf = new Shelf;
    shelf->paths = paths;
    shelf->chunkSamples = chunkSamples;
    if (!paths.empty()) keepTune(*shelf, 0);
}

const KeptTune* keptTune(int index, std::string& error) {
    if (shelf == nullptr || index < 0 || static_cast<size_t>(index) >= shelf->paths.size()) {
        error = "no such tune";
        return nullptr;
    }
    if (shelf->index != index) keepTune(*shelf, index);
    std::unique_lock<std::mutex> hold(shelf->lock);
    shelf->changed.wait(hold, [&] { return shelf->settled; });
    if (shelf->refused) {
        error = shelf->error;
        return nullptr;
    }
    return shelf->tune.get();
}

void stopKeepingTunes() {
    if (shelf == nullptr) return;
    dropTune(*shelf);
    delete shelf;
    shelf = nullptr;
}

void installTuneHook() {
    SDL_LockAudio();
    playback = TunePlayback{};
    SDL_UnlockAudio();
    Mix_HookMusic(mixTuneHook, nullptr);
}

void removeTuneHook() {
    Mix_HookMusic(nullptr, nullptr);
    SDL_LockAudio();
    playback = TunePlayback{};
    SDL_UnlockAudio();
}

void playTune(const KeptTune* tune) {
    SDL_LockAudio();
    playback.tune = tune;
    // A new tune may stand where the last one stood.
    playback.block = TuneBlockCache{};
    playback.position = 0;
    playback.looped = false;
    playback.paused = false;
    playback.heardVolume = playback.volume;
    SDL_UnlockAudio();
}

void setTuneVolume(int volume) {
    SDL_LockAudio();
    playback.volume = volume;
    // A tune that has not sounded yet starts at its volume, without a glide.
    if (playback.position == 0 && !playback.looped) playback.heardVolume = volume;
    SDL_UnlockAudio();
}

void pauseTune(bool pause) {
    SDL_LockAudio();
    playback.paused = pause;
    SDL_UnlockAudio();
}

TunePlayback tunePlayback() {
    SDL_LockAudio();
    const TunePlayback now = playback;
    SDL_UnlockAudio();
    return now;
}
