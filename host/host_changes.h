// host/host_changes.h -- regions of the screen surface as a short list
// of rectangles: what the game wrote since the last flip, and what a flip
// found different from the picture shown before it.
#pragma once

struct ChangeRect {
    int x, y, w, h;
};

// A region never holds more rectangles than this; past it, a new rectangle
// is merged into the one it grows least.
constexpr int kChangeRectCapacity = 128;

struct ChangeRegion {
    ChangeRect rects[kChangeRectCapacity];
    int count = 0;
};

// A rectangle clipped to 0..width, 0..height; empty (no width or no
// height) when nothing of it lies inside.
ChangeRect clippedTo(const ChangeRect& rect, int width, int height);
bool isEmpty(const ChangeRect& rect);

// Adds a rectangle clipped to 0..width, 0..height. Rectangles that overlap
// or nearly touch an existing one are merged with it when the merge covers
// few pixels (about a thousand) that neither did; the rectangles of a region
// may still overlap.
void addChange(ChangeRegion& region, ChangeRect rect, int width, int height);
void addRegion(ChangeRegion& region, const ChangeRegion& more, int width, int height);
void clearChanges(ChangeRegion& region);
// Whether two regions hold the same rectangles in the same order, as the
// same notes made in the same order leave them.
bool sameRectangles(const ChangeRegion& a, const ChangeRegion& b);
// The area the rectangles cover, overlaps counted once.
long long changedArea(const ChangeRegion& region, int height);

// What the game wrote onto the screen surface since the last flip, as the
// blits and the line drawing report it.
ChangeRegion& hostWrittenRegion();
