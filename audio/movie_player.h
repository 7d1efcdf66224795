// audio/movie_player.h -- full-screen movies with their sound, skipped by
// Escape, Return, Space, a click or a pad's first two buttons.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>

// How a movie ended. The player knows no screens: each caller decides what
// comes next (today every caller ends the program on anything but Ended).
enum class MovieResult {
    Ended,      // played to its end, or skipped
    Quit,       // SDL's quit event arrived, or the file is missing (said in
                // one line; the program's end is requested with failure)
    NotOpened,  // the file did not open; its errors were printed and the
                // callers go on as if it had ended
};

// A movie is played as a screen of the game's loop plays it
// (screens/movie_screen.h): opened, then one pass a frame with the events
// handed to it between, then closed. Negative width and height mean the
// whole screen. False when it cannot be played, with how it ended:
// NotOpened, or Quit for a missing file (then said in one line, and the
// program's end asked for with failure).
bool beginMovie(const char* name, int width, int height, MovieResult& ended);
// What an event does to the movie: Escape, Return, the keypad's Enter,
// Space and any mouse button end it (a pad's first two buttons arrive from
// the host as Return and Escape), SDL's quit quits; the rest, the menu
// bar's commands included, are dropped.
std::optional<MovieResult> movieEventResult(const SDL_Event& event);
// While on, any key or click ends the movie too (the opening movie once it
// has been seen in full); off by default.
void setMovieAnyKeySkips(bool on);
// One pass: the picture that is due is shown, the pace kept (a short pass
// sleeps a little). A result once the movie has played to its end.
std::optional<MovieResult> stepMovie();
// Closes the movie (at its end, or when an event ended it).
void endMovie();
// One of movies/movie1.divx to movie6.divx, equally likely.
std::string interludeName();
uint64_t movieClock();
void movieAudioCallback(void* userData, uint8_t* stream, int length);

constexpr int kInterludeCount = 6;

// The clock's rule on its own: the sound's timestamp when the movie has
// sound, else the milliseconds since the start modulo the duration (0 when
// the duration is unknown), else 0.
uint64_t movieClockFrom(bool hasSound, bool hasPictures, uint64_t audioClock, uint32_t ticks, uint32_t startTicks,
                        int64_t duration);

// The interlude number 1 to 6 that interludeName() names. The draw
// returns a number in [0, count); by default an unbiased draw from a
// generator seeded once from the clock. Tests install their own.
using InterludeDraw = int (*)(int count);
void setInterludeDraw(InterludeDraw draw);  // null: the default
int drawInterludeNumber();

// Called with the screen after each picture is put on it and before it is
// shown, with the picture's time in milliseconds, so a caller can draw over
// the movie (the credits' lines); null, the default, draws nothing. The
// caller sets it before playMovie and clears it after.
using MovieOverlay = void (*)(SDL_Surface* screen, uint64_t pictureMs);
void setMovieOverlay(MovieOverlay overlay);

// Tests: called on the main thread at the end of every pass (null: none).
void setMoviePassHook(void (*hook)());
