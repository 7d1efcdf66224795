// tools/sound/tune_render.cpp -- SDL_mixer and the disk audio driver as a tape
// recorder for the tunes.
#include "tools/sound/tune_render.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

bool renderTune(const std::string& tunePath, const std::string& rawPath, double seconds,
                std::vector<int16_t>& samples) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", rawPath.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    std::error_code ec;
    std::filesystem::remove(rawPath, ec);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    bool ok = Mix_OpenAudio(kRenderRate, AUDIO_S16LSB, 1, 1024) == 0;
    Mix_Music* music = ok ? Mix_LoadMUS(tunePath.c_str()) : nullptr;
    if (music && Mix_PlayMusic(music, -1) == 0) {
        const uintmax_t wanted = static_cast<uintmax_t>(seconds * kRenderRate) * 2;
        // The driver writes ahead of us; give up after a generous while.
        for (int waited = 0; waited < 120000; waited += 5) {
            if (std::filesystem::file_size(rawPath, ec) >= wanted && !ec) break;
            SDL_Delay(5);
        }
        Mix_HaltMusic();
    } else {
        ok = false;
    }
    if (music) Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (!ok) return false;
    std::ifstream in(rawPath, std::ios::binary);
    samples.assign(static_cast<size_t>(seconds * kRenderRate), 0);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    samples.resize(static_cast<size_t>(in.gcount() / 2));
    return samples.size() >= static_cast<size_t>(seconds * kRenderRate);
}
