// tools/sound/tune_render.cpp -- SDL_mixer and the disk audio driver as a tape
// recorder for the tunes.
#include "tools/sound/tune_render.h"

#include "tools/sound/disk_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// The samples the file holds after its leading silence, or none.
std::vector<int16_t> soundingSamples(const std::string& rawPath) {
    std::vector<int16_t> all = readDiskSound(rawPath);
    size_t first = 0;
    while (first < all.size() && all[first] == 0) ++first;
    all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(first));
    return all;
}

}  // namespace

bool renderTune(const std::string& tunePath, const std::string& rawPath, double seconds,
                std::vector<int16_t>& samples) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", rawPath.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    std::error_code ec;
    std::filesystem::remove(rawPath, ec);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    bool ok = Mix_OpenAudio(kRenderRate, AUDIO_S16LSB, 1, 1024) == 0;
    // The driver writes silence as fast as it can while the tune loads;
    // holding the mixer keeps that short, and the leading zeros are cut.
    if (ok) SDL_LockAudio();
    Mix_Music* music = ok ? Mix_LoadMUS(tunePath.c_str()) : nullptr;
    const bool playing = music && Mix_PlayMusic(music, -1) == 0;
    if (ok) SDL_UnlockAudio();
    const size_t wantedSamples = static_cast<size_t>(seconds * kRenderRate);
    std::vector<int16_t> sounding;
    if (playing) {
        // The driver writes ahead of us; how much silence came before the
        // tune depends on how the threads were scheduled, so the file is
        // long enough only once it holds the wanted length after it. Give
        // up after a generous while.
        const uintmax_t wanted = (wantedSamples + kRenderRate) * 2;
        for (int waited = 0; waited < 120000; waited += 5) {
            if (std::filesystem::file_size(rawPath, ec) >= wanted && !ec) {
                sounding = soundingSamples(rawPath);
                if (sounding.size() >= wantedSamples) break;
            }
            SDL_Delay(5);
        }
        Mix_HaltMusic();
    }
    if (!playing) ok = false;
    if (music) Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (!ok || sounding.size() < wantedSamples) return false;
    samples.assign(sounding.begin(), sounding.begin() + static_cast<std::ptrdiff_t>(wantedSamples));
    return true;
}
