// graphics/screenshot.h -- the one writer of screenshots: the game picture as
// a PNG in the player's pictures folder, named by the time it was taken and
// never written over an earlier one.
#pragma once

#include <SDL.h>

#include <ctime>
#include <string>

// The player's pictures folder (Qt's standard pictures location, the
// desktop's own setting) with Ferrowick/ inside it.
std::string screenshotFolder();

// The name of the number-th picture (1 for the first) taken in the second
// `when`, local time: Ferrowick_2026-12-22_05-32-07.png, then
// Ferrowick_2026-12-22_05-32-07_2.png and so on, so that names sort by time.
std::string screenshotFileName(std::time_t when, int number);

// Saves the surface as a new PNG in screenshotFolder() (created when
// missing), under the first name of this second that no file has yet. Never
// replaces a file. The path written, or an empty string after a line on
// standard error saying what failed.
std::string writeScreenshot(SDL_Surface* surface);
// The same into a given folder at a given time (the tests' entry).
std::string writeScreenshotTo(SDL_Surface* surface, const std::string& folder, std::time_t when);
