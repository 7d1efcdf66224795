// audio/kept_tunes.cpp -- the renderer thread that fills the tune shelf, and
// the music hook that reads from it. libmikmod is one player for the whole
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

struct ShelfEntry {
    std::string path;
    KeptTune tune;
    bool done = false;     // the first pass is whole, or the tune was refused
    bool refused = false;
    std::string error;
};

struct Shelf {
    std::unique_ptr<ShelfEntry[]> entries;
    int count = 0;
    int chunkSamples = 0;
    std::mutex lock;
    std::condition_variable changed;
    std::atomic<bool> stop{false};
    std::thread worker;
};

Shelf* shelf = nullptr;
TunePlayback playback;

// The entry can be handed out now, playable or refused (with why): wakes
// whoever waits for it.
void settle(Shelf& s, ShelfEntry& entry, const std::string* refusal) {
    {
        std::lock_guard<std::mutex> hold(s.lock);
        if (refusal) {
            entry.refused = true;
            entry.error = *refusal;
        }
        entry.done = true;
    }
    s.changed.notify_all();
}

// The renders yield to the game: on a machine with one core the opening
// movie keeps its pace, and a wait for a tune still lets the render run.
void renderShelf(Shelf* s) {
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
    for (int i = 0; i < s->count; ++i) {
        ShelfEntry& entry = s->entries[i];
        std::string error;
        if (!renderKeptTune(entry.path, s->chunkSamples, s->stop, entry.tune, error,
                            [&] { settle(*s, entry, nullptr); }))
            settle(*s, entry, &error);
    }
#ifdef __GLIBC__
    // The passes grew by doubling in this thread's heap; hand what they
    // left free back to the system rather than keep it for the whole run.
    malloc_trim(0);
#endif
}

void mixTuneHook(void*, Uint8* stream, int bytes) {
    mixKeptTune(playback, reinterpret_cast<int16_t*>(stream), bytes / static_cast<int>(sizeof(int16_t)));
}

}  // namespace

void startKeepingTunes(const std::vector<std::string>& paths, int chunkSamples) {
    stopKeepingTunes();
    shelf = new Shelf;
    shelf->count = static_cast<int>(paths.size());
    shelf->chunkSamples = chunkSamples;
    shelf->entries = std::make_unique<ShelfEntry[]>(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) shelf->entries[i].path = paths[i];
    shelf->worker = std::thread(renderShelf, shelf);
}

const KeptTune* keptTune(int index, std::string& error) {
    if (shelf == nullptr || index < 0 || index >= shelf->count) {
        error = "no such tune";
        return nullptr;
    }
    ShelfEntry& entry = shelf->entries[index];
    std::unique_lock<std::mutex> hold(shelf->lock);
    shelf->changed.wait(hold, [&] { return entry.done; });
    if (entry.refused) {
        error = entry.error;
        return nullptr;
    }
    return &entry.tune;
}

void stopKeepingTunes() {
    if (shelf == nullptr) return;
    shelf->stop.store(true);
    if (shelf->worker.joinable()) shelf->worker.join();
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
