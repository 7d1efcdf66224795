// graphics/draw_list.h -- the record of what each of the two screen pages
// shows, so that moving pictures are erased from the canvas, not redrawn.
#pragma once

#include <cstdint>

// Enough for the busiest play frame: a car, its coupling and its puff for
// each of 257 cars (a wagon on every one of the 255 cells, the engine and the
// starting car), the ghost train's 257 cars, an item on every cell, the hint,
// the prompt, the first levels' lesson under it and the three effect
// indicators, and a card of play with its signs, digits and puffs. Play
// checks this against its own limits.
constexpr int kDrawListCapacity = 3 * 257 + 257 + 255 + 6 + 32;

struct DrawEntry {
    int32_t sprite;  // SpriteLineMarker (43) marks a line
    int32_t frame;
    int32_t x, y;
    int32_t x2, y2;
};

struct DrawList {
    int32_t count = 0;
    int32_t panelIcons = 0;
    int32_t panelExtraLives = 0;  // the "+N" beside the hearts, 0 for none
    int32_t panelScore = -1;
    DrawEntry entries[kDrawListCapacity];
};

extern DrawList drawLists[2];

// A push past the capacity still draws but is not recorded, so a full list
// never writes beyond its entries.
void pushFrame(DrawList& list, int sprite, int frame, int x, int y);
void pushFirstFrame(DrawList& list, int sprite, int x, int y);
// The frame seen through (drawFrameFaded), erased as any other.
void pushFrameFaded(DrawList& list, int sprite, int frame, int x, int y, int opacity);
void pushLine(DrawList& list, int x1, int y1, int x2, int y2);
void eraseList(DrawList& list, int backgroundSprite);
void resetPage(DrawList& list, int backgroundSprite);
// The play screen's side panel: life icons (three, then "+N" beside them)
// and score on this page.
void updatePanel(DrawList& list, int lives, int score);
