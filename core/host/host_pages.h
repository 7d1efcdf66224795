// core/host/host_pages.h -- the second page behind the screen surface, so
// that SDL_Flip alternates two pages as the draw lists expect.
#pragma once

#include <SDL.h>

// Exchanges the surface's pixels with the second page: afterwards the
// surface holds what the page held (the frame shown one flip earlier) and
// the page holds the frame just shown, whose pixels are returned. The page
// is made (black) on first use and made again when the surface changes.
unsigned char* hostExchangePages(SDL_Surface* surface);

// The pixels of the frame shown last, or null before the first exchange.
unsigned char* hostShownPage();

// Frees the second page (a new video mode, the end of a test).
void hostReleasePages();
