// host/host_changes.cpp -- the rectangle lists of changed screen areas:
// adding with clipping and merging, and the area they cover.
#include "host/host_changes.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "host/host.h"

namespace {

// Large enough for any surface: a note of "everything" is clipped later.
constexpr int kUnbounded = 1 << 15;

ChangeRegion written;

long long areaOf(const ChangeRect& r) { return static_cast<long long>(r.w) * r.h; }

ChangeRect unite(const ChangeRect& a, const ChangeRect& b) {
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w);
    const int y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

long long overlap(const ChangeRect& a, const ChangeRect& b) {
    const int w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const int h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? static_cast<long long>(w) * h : 0;
}

// Pixels a merge would cover that neither rectangle does.
long long waste(const ChangeRect& a, const ChangeRect& b) {
    return areaOf(unite(a, b)) - areaOf(a) - areaOf(b) + overlap(a, b);
}

// A merge is worth it when it covers few pixels that neither rectangle
// does: each rectangle costs the window system a request of its own, about
// as much as copying this many pixels more, so nearby small rectangles join
// while large ones never swallow the ground between them.
bool worthMerging(const ChangeRect& a, const ChangeRect& b) {
    constexpr long long kSmallWaste = 1024;
    return waste(a, b) <= kSmallWaste;
}

}  // namespace

ChangeRect clippedTo(const ChangeRect& rect, int width, int height) {
    const int x0 = std::max(rect.x, 0);
    const int y0 = std::max(rect.y, 0);
    const int x1 = std::min(rect.x + std::max(rect.w, 0), width);
    const int y1 = std::min(rect.y + std::max(rect.h, 0), height);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

bool isEmpty(const ChangeRect& rect) { return rect.w <= 0 || rect.h <= 0; }

void addChange(ChangeRegion& region, ChangeRect rect, int width, int height) {
    ChangeRect adding = clippedTo(rect, width, height);
    if (isEmpty(adding)) return;
    const int x0 = adding.x, y0 = adding.y, x1 = adding.x + adding.w, y1 = adding.y + adding.h;
    // Already covered: a picture drawn again inside an area noted before,
    // the common case of a frame's many small blits.
    for (int i = 0; i < region.count; ++i) {
        const ChangeRect& r = region.rects[i];
        if (r.x <= x0 && r.y <= y0 && r.x + r.w >= x1 && r.y + r.h >= y1) return;
    }
    // Merging may make the grown rectangle worth merging with another one.
    for (bool merged = true; merged;) {
        merged = false;
        for (int i = 0; i < region.count; ++i) {
            if (worthMerging(region.rects[i], adding)) {
                adding = unite(region.rects[i], adding);
                region.rects[i] = region.rects[--region.count];
                merged = true;
                break;
            }
        }
    }
    if (region.count < kChangeRectCapacity) {
        region.rects[region.count++] = adding;
        return;
    }
    int best = 0;
    long long bestGrowth = LLONG_MAX;
    for (int i = 0; i < region.count; ++i) {
        const long long growth = areaOf(unite(region.rects[i], adding)) - areaOf(region.rects[i]);
        if (growth < bestGrowth) {
            bestGrowth = growth;
            best = i;
        }
    }
    const ChangeRect grown = unite(region.rects[best], adding);
    region.rects[best] = region.rects[--region.count];
    addChange(region, grown, width, height);
}

void addRegion(ChangeRegion& region, const ChangeRegion& more, int width, int height) {
    for (int i = 0; i < more.count; ++i) addChange(region, more.rects[i], width, height);
}

void clearChanges(ChangeRegion& region) { region.count = 0; }

bool sameRectangles(const ChangeRegion& a, const ChangeRegion& b) {
    return a.count == b.count &&
           std::equal(a.rects, a.rects + a.count, b.rects, [](const ChangeRect& p, const ChangeRect& q) {
               return p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h;
           });
}

long long changedArea(const ChangeRegion& region, int height) {
    // Row by row, the union of the rectangles' spans on that row.
    long long area = 0;
    std::vector<std::pair<int, int>> spans;
    for (int y = 0; y < height; ++y) {
        spans.clear();
        for (int i = 0; i < region.count; ++i) {
            const ChangeRect& r = region.rects[i];
            if (y >= r.y && y < r.y + r.h) spans.emplace_back(r.x, r.x + r.w);
        }
        std::sort(spans.begin(), spans.end());
        int end = INT_MIN;
        for (const auto& [from, to] : spans) {
            const int start = std::max(from, end);
            if (to > start) area += to - start;
            end = std::max(end, to);
        }
    }
    return area;
}

ChangeRegion& hostWrittenRegion() { return written; }

void hostNoteScreenChange(const SDL_Rect& rect) {
    addChange(written, {rect.x, rect.y, rect.w, rect.h}, kUnbounded, kUnbounded);
}

void hostNoteWholeScreenChange() {
    clearChanges(written);
    addChange(written, {0, 0, kUnbounded, kUnbounded}, kUnbounded, kUnbounded);
}
