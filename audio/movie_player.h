// audio/movie_player.h -- full-screen movies with their sound, skipped by
// Escape or Space.
#pragma once

#include <cstdint>

#include "core/screen_state.h"

// Returns ScreenQuit when SDL's quit event arrived or the file did not open,
// otherwise 6. Negative width and height mean the whole screen.
ScreenState playMovie(const char* name, int width, int height);
// name null: one of movies/movie1.divx to movie6.divx, equally likely.
ScreenState playInterlude(const char* name);
// The credits screen: always returns ScreenMainMenu.
ScreenState showCredits();
uint64_t movieClock();
void movieAudioCallback(void* userData, uint8_t* stream, int length);
