// core/host/host_pages.h -- the two pages behind the screen surface, so that
// a flip alternates two pages as the draw lists expect: the surface keeps
// SDL's buffer, a page of our own holds the picture shown, and a flip
// trades the two pictures where they differ, which leaves the surface
// holding the frame shown one flip earlier, as a hardware double buffer
// would.
#pragma once

#include <SDL.h>

#include <cstddef>

#include "core/host/host_changes.h"

// Flips the pages: the frame just drawn goes to the shown page, and the
// surface then holds the frame shown one flip earlier. `changed` receives the frame's
// difference from the one shown before it, searched where the game drew
// since the last flip (`written`) and where the last flip changed; while
// large writes keep turning out different, they are taken as they are for
// a few flips and only the rest is searched. The
// shown page is made on first use (black) and made again when the surface's
// buffer changes (hostSetVideoMode); then, and after hostPagesOutOfStep,
// the whole surface is compared. Only SDL's video surface is flipped, and
// only while it needs no lock. Returns the shown page's pixels, or null
// when there is no picture to show.
// `mayTakeWrites` false compares every write: a view that scales the
// picture wants that, since a write taken as changed that had not changed
// costs a scaled repaint many times what comparing it would have.
unsigned char* hostExchangeChangedPages(SDL_Surface* surface, const ChangeRegion& written, ChangeRegion& changed,
                                        bool mayTakeWrites = true);

// Whether the next flip of this surface searches only where the game drew
// (the pages exist for it and nothing drew behind the blits' backs).
bool hostPagesInStep(const SDL_Surface* surface);

// Flips the pages comparing them whole, whatever they hold.
unsigned char* hostExchangePages(SDL_Surface* surface);

// The surface was changed behind the blits' backs (a movie frame): the next
// flip compares everything.
void hostPagesOutOfStep();

// The pixels of the frame shown last, stable until the next flip; null
// before the first flip.
unsigned char* hostShownPage();

// Frees the shown page; the next flip starts afresh, comparing whole
// pictures. A new video mode must go through it (hostSetVideoMode does):
// its buffer may come back at the old one's address.
void hostReleasePages();

// Where the shown page's pixels live: one block of `bytes`, taken when the
// pages are made and given back when they are freed. The default is aligned
// heap memory; a presenter may place them where the window system reads
// them directly. `take` returns null when it cannot; the flip then shows
// nothing and tries again next time. Setting it releases the pages in use;
// null functions bring the default back.
struct HostPageMemory {
    void* (*take)(size_t bytes);
    void (*give)(void* block, size_t bytes);
};
void hostSetPageMemory(HostPageMemory memory);
