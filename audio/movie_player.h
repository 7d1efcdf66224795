// audio/movie_player.h -- full-screen movies with their sound, skipped by
// Escape or Space.
#pragma once

#include <cstdint>

// How a movie ended. The player knows no screens: each caller decides what
// comes next (today every caller ends the program on anything but Ended).
enum class MovieResult {
    Ended,      // played to its end, or skipped by Escape or Space
    Quit,       // SDL's quit event arrived
    NotOpened,  // the file did not open; its errors were printed and the
                // callers go on as if it had ended
};

// Negative width and height mean the whole screen.
MovieResult playMovie(const char* name, int width, int height);
// name null: one of movies/movie1.divx to movie6.divx, equally likely.
MovieResult playInterlude(const char* name);
// The opening movie: played as the others are, and when anyKeySkips any
// key or click ends it too (it has been seen in full before).
MovieResult playOpeningMovie(const char* name, bool anyKeySkips);
uint64_t movieClock();
void movieAudioCallback(void* userData, uint8_t* stream, int length);

constexpr int kInterludeCount = 6;

// The clock's rule on its own: the sound's timestamp when the movie has
// sound, else the milliseconds since the start modulo the duration (0 when
// the duration is unknown), else 0.
uint64_t movieClockFrom(bool hasSound, bool hasPictures, uint64_t audioClock, uint32_t ticks, uint32_t startTicks,
                        int64_t duration);

// The interlude number 1 to 6 that playInterlude(nullptr) plays. The draw
// returns a number in [0, count); by default an unbiased draw from a
// generator seeded once from the clock. Tests install their own.
using InterludeDraw = int (*)(int count);
void setInterludeDraw(InterludeDraw draw);  // null: the default
int drawInterludeNumber();

// Tests: called on the main thread at the start of every pass of the
// playback loop (null: none).
void setMoviePassHook(void (*hook)());
