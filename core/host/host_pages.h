// core/host/host_pages.h -- the second page behind the screen surface, so
// that SDL_Flip alternates two pages as the draw lists expect, trading only
// the areas where the two pages differ.
#pragma once

#include <SDL.h>

#include "core/host/host_changes.h"

// Exchanges the surface's pixels with the second page: afterwards the
// surface holds what the page held (the frame shown one flip earlier) and
// the page holds the frame just drawn. Only the areas where the two differ
// are traded; they are searched where the game drew since the last flip
// (`written`) and where the last exchange traded. `changed` receives those
// areas: the frame's difference from the one shown before it. The page is
// made (black) on first use and made again when the surface changes; then,
// and after hostPagesOutOfStep, the whole surface is compared. Returns the
// page's pixels, or null when the surface has none.
unsigned char* hostExchangeChangedPages(SDL_Surface* surface, const ChangeRegion& written, ChangeRegion& changed);

// Whether the next exchange for this surface searches only where the game
// drew (the page exists for it and nothing drew behind the blits' backs).
bool hostPagesInStep(const SDL_Surface* surface);

// Exchanges the two pages whole, whatever they hold.
unsigned char* hostExchangePages(SDL_Surface* surface);

// The surface was changed behind the blits' backs (a movie frame): the next
// exchange compares everything.
void hostPagesOutOfStep();

// The pixels of the frame shown last, or null before the first exchange.
unsigned char* hostShownPage();

// Frees the second page (a new video mode, the end of a test).
void hostReleasePages();

// The rectangles where two pictures of the same layout differ, searched
// inside `where` only.
void hostFindDifferences(const unsigned char* a, const unsigned char* b, int pitch, int bytesPerPixel, int width,
                         int height, const ChangeRegion& where, ChangeRegion& differences);
