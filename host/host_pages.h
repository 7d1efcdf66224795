// host/host_pages.h -- the two pages the game draws on, so that a flip
// alternates two pages as the draw lists expect: each page is an SDL
// surface over pixels of our own, and every flip moves the game's `screen`
// to the other page, as a hardware double buffer flips; no pixel is copied.
#pragma once

#include <SDL.h>

#include <cstddef>

#include "host/host_changes.h"

// Flips the pages: the page just drawn (`surface`, which is `screen`)
// becomes the shown one, and `screen` moves to the other page, which holds
// the frame shown one flip earlier. `changed` receives the frame's
// difference from the one shown before it, searched where the game drew
// since the last flip (`written`) and where the last flip changed; while
// large writes keep turning out different, they are taken as they are for
// a few flips and only the rest is searched. The
// pages are made by hostSetVideoMode; a caller that set the mode itself and
// drew on SDL's video surface has its frame taken onto a first page at its
// first flip (SDL's surface is then left alone). After that, and after
// hostPagesOutOfStep, the whole picture is compared. Returns the shown
// page's pixels, or null when there is no picture to show.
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

// Frees the pages; `screen`, when it was one, goes back to SDL's video
// surface with the page's picture (or to null once video stopped). SDL_Quit
// must come after (hostQuitSdl does both), and a new video mode goes
// through hostSetVideoMode, which makes new pages.
void hostReleasePages();

// Where the pages' pixels live: two blocks of `bytes` each, taken when the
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
