// screens/movie_screen.h -- a movie as a screen of the game's loop: opened as
// it comes on top, one pass a frame, skipped by the keys and clicks the
// player reaches for to get on.
#pragma once

#include <memory>

#include "audio/movie_player.h"
#include "screens/screen_stack.h"

// Negative width and height mean the whole screen. The screen ends with
// ScreenState::Quit when the movie was quit (or its file is missing), else
// ScreenState::Stay; result, when given, gets how it ended.
std::unique_ptr<Screen> movieScreen(const char* name, int width, int height, MovieResult* result = nullptr);
// name null: one of movies/movie1.divx to movie6.divx, equally likely.
std::unique_ptr<Screen> interludeScreen(const char* name, MovieResult* result = nullptr);

// One movie run on the loop until it ends.
MovieResult playMovie(const char* name, int width, int height);
MovieResult playInterlude(const char* name);
