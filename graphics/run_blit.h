// graphics/run_blit.h -- the game's own blits of the frame path: alpha
// pictures from their run lists, and rectangles restored from a canvas by
// row copies, both clipped exactly as SDL_UpperBlit clips.
#pragma once

#include <SDL.h>

#include "graphics/alpha_runs.h"

// Which code puts the pictures on the screen. Sdl sends every blit through
// SDL_UpperBlit, as a reference; the other three give the same pixels.
enum class BlitPath { Sdl, Plain, Sse2, Avx2 };

// The fastest path this processor runs (chosen once, from its features).
BlitPath bestBlitPath();
bool blitPathAvailable(BlitPath path);
// The path in use; the game keeps the best, tests and the benchmark force
// the others. A path the processor lacks is refused (false).
BlitPath currentBlitPath();
bool setBlitPath(BlitPath path);
const char* blitPathName(BlitPath path);

// Draws the frame's runs with its top-left corner at (x, y) on target, and
// sets written (when given) to the clipped rectangle, as SDL_UpperBlit sets
// its target rectangle. False, with nothing drawn, when the current path is
// Sdl or the target is not in the runs' format; the caller then blits with
// SDL.
bool blitFrameRuns(const FrameRuns& runs, int x, int y, SDL_Surface* target, SDL_Rect* written = nullptr);

// Copies area of from to the same place of to, row by row; written as
// above. False, with nothing copied, when the path is Sdl or the two
// surfaces differ in format (or the source is keyed or blended); the caller
// then blits with SDL.
bool copyRectRows(SDL_Surface* from, SDL_Rect area, SDL_Surface* to, SDL_Rect* written = nullptr);

// A batch of restores from one background onto one target with nothing
// else drawn between them (a page's erase): while it is open, copyRectRows
// from `from` to `to` leaves out the pixels of each row an earlier restore of
// the batch already copied (the rectangles of neighbouring cars overlap by
// half). The pixels, and what each call reports written, stay the same.
void beginRestoreBatch(SDL_Surface* from, SDL_Surface* to);
void endRestoreBatch();
