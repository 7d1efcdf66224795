// graphics/alpha_runs.h -- an alpha picture kept as run lists in the screen's
// pixel format, built once at load, for the game's own blitter.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/run_kernels.h"

// One frame's runs: per row, the runs in column order; the words of every
// run one after the other, as run_kernels.h describes them for its kind.
struct FrameRuns {
    int32_t width = 0;
    int32_t height = 0;
    Uint32 redMask = 0, greenMask = 0, blueMask = 0;  // the format the pixels are in
    std::vector<int32_t> rowFirst;                    // height + 1 entries into runs
    std::vector<AlphaRun> runs;
    std::vector<uint32_t> pixels;
};

// The runs of a per-pixel-alpha surface in a 32-bit format whose colour
// bytes fill the low three bytes and alpha the top byte (what
// SDL_DisplayFormatAlpha gives on a 32-bit screen); null for any other
// surface, which then stays with SDL's blit. Reads the surface's pixels, so
// call it before the surface's first blit: SDL's own run coding frees them.
std::shared_ptr<const FrameRuns> buildFrameRuns(SDL_Surface* surface);

// Whether two frames' runs draw the same picture: the same size, format and
// lists. A car's poses repeat where its outline and shading do (a quarter
// of the cars' frames), and such frames share one set of runs.
bool sameFrameRuns(const FrameRuns& a, const FrameRuns& b);

// The surface the runs were built from, made again for the blits that stay
// with SDL (the reference path, a target in another format): the same
// pixels, with every transparent one 0, which no blend reads. Null when SDL
// cannot make it.
SDL_Surface* surfaceFromRuns(const FrameRuns& runs);
