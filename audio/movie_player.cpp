// audio/movie_player.cpp -- plays one movie full screen, a pass at a time:
// pictures timed against the sound handed to the mixer (or the tick count
// for a silent movie), the keys and the click that skip it, and the
// interlude draw.
#include "audio/movie_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "audio/movie_decoder.h"
#include "audio/sound_manager.h"
#include "base/files.h"
#include "base/screen_surface.h"
#include "host/host.h"

namespace {

constexpr int kMovieNameSize = 512;
constexpr Uint32 kPassMinMs = 4;  // a pass shorter than this sleeps
constexpr Uint32 kPassSleepMs = 5;

// Whether any key ends the movie (the opening movie once seen); a click
// ends every movie.
bool anyKeySkips = false;

struct MoviePlayer {
    MovieFile* movieFile = nullptr;
    uint64_t audioClock = 0;  // guarded by clockMutex
    Uint32 startTicks = 0;
    SDL_mutex* clockMutex = nullptr;
    bool hasSound = false;  // the callback is installed
    SDL_Rect display = {0, 0, 0, 0};
    // The main thread's side of the movie being played.
    MovieFile* playing = nullptr;
    MovieVideoFrame* videoFrame = nullptr;
    bool sound = false;
    Uint32 paceMark = 0;
};

MoviePlayer player;
InterludeDraw interludeDraw = nullptr;
void (*passHook)() = nullptr;
MovieOverlay overlay = nullptr;

int defaultInterludeDraw(int count) {
    static std::mt19937 generator(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<int>(0, count - 1)(generator);
}

// The keys a player reaches for to get on: those that choose or go back in
// every menu. A pad's first two buttons arrive from the host as Return and
// Escape, so they skip too.
bool skipsMovie(SDLKey key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE: return true;
    default: return false;
    }
}

// The sound plays only when the mixer runs in a format the movie's samples
// can be copied into unchanged.
bool prepareSound(MovieFile* file) {
    if (!movieValidAudio(file)) return false;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS) return false;
    return movieSetAudioOutput(file, frequency, channels);
}

SDL_Rect displayRect(int width, int height) {
    SDL_Rect rect = {0, 0, 0, 0};
    if (width < 0 && height < 0) {
        const SDL_VideoInfo* info = SDL_GetVideoInfo();
        width = info ? info->current_w : screen->w;
        height = info ? info->current_h : screen->h;
    }
    // The picture never reaches past the screen surface it is blitted on.
    if (width <= 0 || width > screen->w) width = screen->w;
    if (height <= 0 || height > screen->h) height = screen->h;
    rect.w = static_cast<Uint16>(width);
    rect.h = static_cast<Uint16>(height);
    return rect;
}

void closeMovie(MovieVideoFrame* videoFrame) {
    if (player.hasSound) {
        // The callback must be gone before the file it reads is freed.
        SDL_PauseAudio(1);
        Mix_SetPostMix(nullptr, nullptr);
        SDL_PauseAudio(0);
    }
    movieFreeVideoFrame(videoFrame);
    SDL_LockMutex(player.clockMutex);
    MovieFile* file = player.movieFile;
    player.movieFile = nullptr;
    player.hasSound = false;
    SDL_UnlockMutex(player.clockMutex);
    movieFree(file);
    SDL_DestroyMutex(player.clockMutex);
    player.clockMutex = nullptr;
    moviePrintErrors(stderr);
}

}  // namespace

uint64_t movieClockFrom(bool hasSound, bool hasPictures, uint64_t audioClock, uint32_t ticks, uint32_t startTicks,
                        int64_t duration) {
    if (hasSound) return audioClock;
    if (!hasPictures || duration <= 0) return 0;
    return static_cast<uint64_t>(static_cast<uint32_t>(ticks - startTicks)) % static_cast<uint64_t>(duration);
}

uint64_t movieClock() {
    if (!player.clockMutex) return 0;
    SDL_LockMutex(player.clockMutex);
    uint64_t clock = 0;
    if (player.movieFile)
        clock = movieClockFrom(player.hasSound, movieValidVideo(player.movieFile), player.audioClock, SDL_GetTicks(),
                               player.startTicks, movieDuration(player.movieFile));
    SDL_UnlockMutex(player.clockMutex);
    return clock;
}

void movieAudioCallback(void* userData, uint8_t* stream, int length) {
    if (!player.clockMutex) return;
    SDL_LockMutex(player.clockMutex);
    MovieFile* file = static_cast<MovieFile*>(userData);
    if (file && file == player.movieFile) {
        MovieAudioFrame* frame = movieCreateAudioFrame(file, length);
        if (frame) {
            if (movieGetAudioFrame(file, frame)) {
                const int bytes = frame->size < length ? frame->size : length;
                std::memcpy(stream, frame->buffer, static_cast<size_t>(bytes));
                player.audioClock = frame->timestamp;
            }
            movieFreeAudioFrame(frame);
        }
    }
    SDL_UnlockMutex(player.clockMutex);
}

bool beginMovie(const char* name, int width, int height, MovieResult& ended) {
    player.audioClock = 0;
    player.hasSound = false;
    char nameBuffer[kMovieNameSize];
    std::snprintf(nameBuffer, sizeof nameBuffer, "%s", name ? name : "");
    const std::string path = resourcePath(nameBuffer);
    // A missing movie, said in one line, ends the program as any missing
    // resource does, through the callers' own way out.
    if (path.empty()) {
        hostRequestEnd(HostEndCause::Failure);
        ended = MovieResult::Quit;
        return false;
    }

    MovieFile* file = movieOpen(path.c_str());
    if (!file) {
        // A damaged movie is skipped: the callers go on as if it had played
        // to its end, so the opening movie alone cannot make the game
        // unstartable.
        moviePrintErrors(stderr);
        std::fprintf(stderr, "ferrowick: %s cannot be played; skipped\n", path.c_str());
        ended = MovieResult::NotOpened;
        return false;
    }
    if (!screen) {
        std::fprintf(stderr, "Couldn't open video: %s\n", SDL_GetError());
        movieFree(file);
        hostRequestEnd(HostEndCause::Failure);
        ended = MovieResult::Quit;
        return false;
    }
    player.clockMutex = SDL_CreateMutex();
    movieSelectVideoStream(file, 0);
    movieSelectAudioStream(file, 0);
    player.sound = prepareSound(file);
    player.display = displayRect(width, height);
    player.videoFrame = movieCreateVideoFrame(file, screen->format, player.display.w, player.display.h);

    SDL_LockMutex(player.clockMutex);
    player.movieFile = file;
    SDL_UnlockMutex(player.clockMutex);
    if (player.sound) {
        player.hasSound = true;
        SDL_PauseAudio(0);
        Mix_SetPostMix(movieAudioCallback, file);
    }
    player.playing = file;
    player.startTicks = SDL_GetTicks();
    player.paceMark = player.startTicks;
    return true;
}

std::optional<MovieResult> movieEventResult(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return MovieResult::Quit;
    if (event.type == SDL_KEYDOWN && event.key.state == SDL_PRESSED && skipsMovie(event.key.keysym.sym))
        return MovieResult::Ended;
    if (event.type == SDL_MOUSEBUTTONDOWN) return MovieResult::Ended;  // any button, the wheel's too
    if (anyKeySkips && event.type == SDL_KEYDOWN) return MovieResult::Ended;
    // Everything else, the menu bar's user events included, is dropped.
    return std::nullopt;
}

void setMovieAnyKeySkips(bool on) { anyKeySkips = on; }

std::optional<MovieResult> stepMovie() {
    MovieFile* file = player.playing;
    MovieVideoFrame* videoFrame = player.videoFrame;
    if (!file) return MovieResult::Ended;
    std::optional<MovieResult> result;
    // An unknown length (0) leaves the end to the last picture.
    const int64_t videoDuration = movieVideoDuration(file);
    if (videoDuration > 0 && moviePosition(file) >= videoDuration) result = MovieResult::Ended;
    if (videoFrame) {
        if (videoFrame->ready) {
            if (videoFrame->timestamp <= movieClock()) {
                SDL_Rect at = {player.display.x, player.display.y, 0, 0};
                SDL_BlitSurface(videoFrame->surface, nullptr, screen, &at);
                if (overlay) overlay(screen, videoFrame->timestamp);
                hostPresent(screen);
                videoFrame->ready = false;
            }
        } else {
            movieGetVideoFrame(file, videoFrame);
        }
        if (videoFrame->last) result = MovieResult::Ended;
    } else if (!player.sound || movieClock() >= static_cast<uint64_t>(std::max<int64_t>(movieDuration(file), 0))) {
        // No pictures: the sound alone, if any, sets the end.
        result = MovieResult::Ended;
    }
    if (SDL_GetTicks() - player.paceMark <= kPassMinMs) SDL_Delay(kPassSleepMs);
    player.paceMark = SDL_GetTicks();
    if (passHook) passHook();
    return result;
}

void endMovie() {
    if (!player.playing) return;
    closeMovie(player.videoFrame);
    player.videoFrame = nullptr;
    player.playing = nullptr;
}

void setInterludeDraw(InterludeDraw draw) { interludeDraw = draw; }

int drawInterludeNumber() {
    const int drawn = (interludeDraw ? interludeDraw : defaultInterludeDraw)(kInterludeCount);
    // A draw outside the range would name a movie that does not exist.
    return 1 + (drawn >= 0 && drawn < kInterludeCount ? drawn : 0);
}

std::string interludeName() { return "movies/movie" + std::to_string(drawInterludeNumber()) + ".divx"; }

void setMoviePassHook(void (*hook)()) { passHook = hook; }
void setMovieOverlay(MovieOverlay drawOver) { overlay = drawOver; }
