// host/host_differences.cpp -- where two pictures of the same layout
// differ, as a few rectangles: tiles compared under the searched areas, the
// differing tiles joined and shrunk to the pixels that differ.
#include "host/host_differences.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The difference search works on square tiles of this many pixels a side:
// only tiles that lie under a searched area are compared, a tile stops being
// compared at its first differing row, and the differing tiles are joined
// into rectangles that are then shrunk to the pixels that differ. Two cars
// on the same rows at opposite sides of the board stay two rectangles.
constexpr int kTile = 16;

// Each row of the screen is a page of memory of its own, which the
// processor does not fetch ahead across: the search asks for the row this
// many rows on while it compares one.
constexpr int kRowsAhead = 2;

inline void fetchAhead(const unsigned char* a, const unsigned char* b, size_t offset) {
    __builtin_prefetch(a + offset);
    __builtin_prefetch(b + offset);
}

// First and last differing pixel of a row segment that is known to differ,
// for pixels of any size; 32-bit rows take firstDiffering and lastDiffering.
std::pair<int, int> differingSpan(const unsigned char* a, const unsigned char* b, int from, int to, int bpp) {
    int first = from;
    while (first < to && std::memcmp(a + first * bpp, b + first * bpp, static_cast<size_t>(bpp)) == 0) ++first;
    int last = to - 1;
    while (last > first && std::memcmp(a + last * bpp, b + last * bpp, static_cast<size_t>(bpp)) == 0) --last;
    return {first, last + 1};
}

// Whether two runs of bytes differ; sixty-four bytes (one tile row of 32-bit
// pixels) without a call where the processor allows.
inline bool bytesDiffer(const unsigned char* a, const unsigned char* b, size_t count) {
#if defined(__SSE2__)
    if (count == 64) {
        __m128i x = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a)),
                                  _mm_loadu_si128(reinterpret_cast<const __m128i*>(b)));
        for (int i = 16; i < 64; i += 16)
            x = _mm_or_si128(x, _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i)),
                                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i))));
        return _mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_setzero_si128())) != 0xffff;
    }
#endif
    return std::memcmp(a, b, count) != 0;
}

// The first pixel in from..to of two 32-bit rows that differs, or `to`.
inline int firstDiffering(const uint32_t* a, const uint32_t* b, int from, int to) {
    int x = from;
#if defined(__SSE2__)
    for (; x + 4 <= to; x += 4) {
        const __m128i same = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x)),
                                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x)));
        const int mask = _mm_movemask_ps(_mm_castsi128_ps(same));
        if (mask != 0xf) return x + __builtin_ctz(static_cast<unsigned>(~mask & 0xf));
    }
#endif
    for (; x < to; ++x)
        if (a[x] != b[x]) return x;
    return to;
}

// One past the last pixel in from..to of two 32-bit rows that differs, or
// `from`.
inline int lastDiffering(const uint32_t* a, const uint32_t* b, int from, int to) {
    int x = to;
#if defined(__SSE2__)
    for (; x - 4 >= from; x -= 4) {
        const __m128i same = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x - 4)),
                                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x - 4)));
        const int mask = _mm_movemask_ps(_mm_castsi128_ps(same));
        if (mask != 0xf) return x - 4 + 32 - __builtin_clz(static_cast<unsigned>(~mask & 0xf));
    }
#endif
    for (; x > from; --x)
        if (a[x - 1] != b[x - 1]) return x;
    return from;
}

// A rectangle made of differing tiles, shrunk to the rows and columns where
// its pixels differ. The tile search found its first differing row (`top`)
// and a differing row in its last band (`lowest`), so only the rows below
// that one are looked at for the bottom edge.
ChangeRect shrinkToDifferences(const unsigned char* a, const unsigned char* b, int pitch, int bpp, ChangeRect r,
                               int top, int lowest) {
    const auto rowAt = [&](const unsigned char* base, int y) {
        return base + static_cast<size_t>(y) * static_cast<size_t>(pitch);
    };
    const auto rowDiffers = [&](int y, int from, int to) {
        return from < to && std::memcmp(rowAt(a, y) + from * bpp, rowAt(b, y) + from * bpp,
                                        static_cast<size_t>((to - from) * bpp)) != 0;
    };
    int bottom = r.y + r.h;
    while (bottom > lowest + 1 && !rowDiffers(bottom - 1, r.x, r.x + r.w)) --bottom;
    // Each row only looks where it could move the edges further out.
    int left = r.x + r.w, right = r.x;
    const size_t ahead = static_cast<size_t>(kRowsAhead) * static_cast<size_t>(pitch);
    for (int y = top; y < bottom; ++y) {
        const size_t offset = static_cast<size_t>(y) * static_cast<size_t>(pitch);
        if (y + kRowsAhead < bottom) {
            fetchAhead(a, b, offset + ahead + static_cast<size_t>(r.x * bpp));
            fetchAhead(a, b, offset + ahead + static_cast<size_t>((r.x + r.w) * bpp - 1));
        }
        if (bpp == 4) {
            const auto* rowA = reinterpret_cast<const uint32_t*>(rowAt(a, y));
            const auto* rowB = reinterpret_cast<const uint32_t*>(rowAt(b, y));
            const int first = firstDiffering(rowA, rowB, r.x, left);
            if (first < left) {
                right = std::max(right, first + 1);
                left = first;
            }
            right = lastDiffering(rowA, rowB, std::max(right, left), r.x + r.w);
            continue;
        }
        if (rowDiffers(y, r.x, left)) {
            const auto [first, last] = differingSpan(rowAt(a, y), rowAt(b, y), r.x, left, bpp);
            left = first;
            right = std::max(right, last);
        }
        if (rowDiffers(y, std::max(right, left), r.x + r.w)) {
            const auto [first, last] = differingSpan(rowAt(a, y), rowAt(b, y), std::max(right, left), r.x + r.w, bpp);
            left = std::min(left, first);
            right = last;
        }
    }
    return {left, top, right - left, bottom - top};
}

// The tiles of a surface: which lie under a searched area, which differ.
struct TileGrid {
    int columns = 0, rows = 0;
    std::vector<unsigned char> state;      // 0 not searched, 1 searched, 2 differing
    std::vector<unsigned char> firstDiff;  // of a differing tile: its first differing row
    size_t index(int column, int row) const {
        return static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
    }
    unsigned char& at(int column, int row) { return state[index(column, row)]; }
};

}  // namespace

void hostFindDifferencesIn(const unsigned char* a, const unsigned char* b, int pitch, int bpp, int width, int height,
                           const ChangeRegion* const* areas, int areaCount, ChangeRegion& differences) {
    if (width <= 0 || height <= 0) return;
    // Kept between calls: a flip allocates nothing once the sizes are known.
    static TileGrid grid;
    static std::vector<int> pending;
    struct Open {
        int from, to, top, bottom;
    };
    static std::vector<Open> open, next;
    grid.columns = (width + kTile - 1) / kTile;
    grid.rows = (height + kTile - 1) / kTile;
    grid.state.assign(static_cast<size_t>(grid.columns) * static_cast<size_t>(grid.rows), 0);
    grid.firstDiff.resize(grid.state.size());
    int firstRow = grid.rows, lastRow = -1;
    for (int n = 0; n < areaCount; ++n) {
        for (int i = 0; i < areas[n]->count; ++i) {
            const ChangeRect r = clippedTo(areas[n]->rects[i], width, height);
            if (isEmpty(r)) continue;
            const int x0 = r.x, x1 = r.x + r.w, y0 = r.y, y1 = r.y + r.h;
            const int row0 = y0 / kTile, row1 = (y1 - 1) / kTile;
            for (int row = row0; row <= row1; ++row)
                std::memset(&grid.at(x0 / kTile, row), 1, static_cast<size_t>((x1 - 1) / kTile - x0 / kTile + 1));
            firstRow = std::min(firstRow, row0);
            lastRow = std::max(lastRow, row1);
        }
    }
    // Compare the searched tiles, one band of tile rows at a time.
    pending.resize(static_cast<size_t>(grid.columns));
    open.resize(static_cast<size_t>(grid.columns / 2 + 1));
    next.resize(open.size());
    const int tileBytes = kTile * bpp;
    for (int row = firstRow; row <= lastRow; ++row) {
        int count = 0;
        for (int column = 0; column < grid.columns; ++column)
            if (grid.at(column, row) != 0) pending[count++] = column;
        const int y1 = std::min((row + 1) * kTile, height);
        for (int y = row * kTile; y < y1 && count > 0; ++y) {
            const size_t offset = static_cast<size_t>(y) * static_cast<size_t>(pitch);
            const bool fetch = y + kRowsAhead < y1;
            const size_t ahead = offset + static_cast<size_t>(kRowsAhead) * static_cast<size_t>(pitch);
            int kept = 0;
            for (int i = 0; i < count; ++i) {
                const int column = pending[i];
                const int x = column * kTile;
                const size_t bytes = static_cast<size_t>(x + kTile <= width ? tileBytes : (width - x) * bpp);
                if (fetch) fetchAhead(a, b, ahead + static_cast<size_t>(x * bpp));
                if (bytesDiffer(a + offset + static_cast<size_t>(x * bpp), b + offset + static_cast<size_t>(x * bpp),
                                bytes)) {
                    grid.at(column, row) = 2;
                    grid.firstDiff[grid.index(column, row)] = static_cast<unsigned char>(y - row * kTile);
                } else {
                    pending[kept++] = column;
                }
            }
            count = kept;
        }
    }
    // Runs of differing tiles along each tile row; a run of the same columns
    // on the next tile row extends the rectangle above it.
    int openCount = 0;
    const auto close = [&](const Open& o) {
        const ChangeRect tiles{o.from * kTile, o.top * kTile, std::min(o.to * kTile, width) - o.from * kTile,
                               std::min(o.bottom * kTile, height) - o.top * kTile};
        int top = kTile, lowest = kTile;
        for (int column = o.from; column < o.to; ++column) {
            top = std::min<int>(top, grid.firstDiff[grid.index(column, o.top)]);
            lowest = std::min<int>(lowest, grid.firstDiff[grid.index(column, o.bottom - 1)]);
        }
        const ChangeRect exact =
            shrinkToDifferences(a, b, pitch, bpp, tiles, o.top * kTile + top, (o.bottom - 1) * kTile + lowest);
        if (exact.w > 0 && exact.h > 0) addChange(differences, exact, width, height);
    };
    for (int row = firstRow; row <= lastRow + 1; ++row) {
        int nextCount = 0;
        int o = 0;
        for (int column = 0; row <= lastRow && column < grid.columns;) {
            if (grid.at(column, row) != 2) {
                ++column;
                continue;
            }
            const int from = column;
            while (column < grid.columns && grid.at(column, row) == 2) ++column;
            // The open rectangles are in column order: close those before.
            while (o < openCount && open[o].to <= from && !(open[o].from == from && open[o].to == column))
                close(open[o++]);
            if (o < openCount && open[o].from == from && open[o].to == column) {
                next[nextCount] = open[o++];
                next[nextCount++].bottom = row + 1;
            } else {
                next[nextCount++] = {from, column, row, row + 1};
            }
        }
        while (o < openCount) close(open[o++]);
        std::swap(open, next);
        openCount = nextCount;
    }
}

namespace {

// The parts of `from` that `cut` does not cover, at most four, appended.
int subtract(const ChangeRect& from, const ChangeRect& cut, ChangeRect* out) {
    const int x0 = std::max(from.x, cut.x), x1 = std::min(from.x + from.w, cut.x + cut.w);
    const int y0 = std::max(from.y, cut.y), y1 = std::min(from.y + from.h, cut.y + cut.h);
    if (x1 <= x0 || y1 <= y0) {
        out[0] = from;
        return 1;
    }
    int n = 0;
    if (y0 > from.y) out[n++] = {from.x, from.y, from.w, y0 - from.y};
    if (from.y + from.h > y1) out[n++] = {from.x, y1, from.w, from.y + from.h - y1};
    if (x0 > from.x) out[n++] = {from.x, y0, x0 - from.x, y1 - y0};
    if (from.x + from.w > x1) out[n++] = {x1, y0, from.x + from.w - x1, y1 - y0};
    return n;
}

// A rectangle shrunk to the pixels in it that differ; empty when none do.
ChangeRect differingPart(const unsigned char* a, const unsigned char* b, int pitch, int bpp, const ChangeRect& r) {
    const size_t bytes = static_cast<size_t>(r.w) * static_cast<size_t>(bpp);
    for (int y = r.y; y < r.y + r.h; ++y) {
        const size_t offset = static_cast<size_t>(y) * static_cast<size_t>(pitch) + static_cast<size_t>(r.x * bpp);
        if (std::memcmp(a + offset, b + offset, bytes) != 0) return shrinkToDifferences(a, b, pitch, bpp, r, y, y);
    }
    return {r.x, r.y, 0, 0};
}

}  // namespace

void hostFindDifferencesBeside(const unsigned char* a, const unsigned char* b, int pitch, int bpp, int width,
                               int height, const ChangeRegion& searched, const ChangeRegion& taken,
                               ChangeRegion& differences) {
    for (int i = 0; i < taken.count; ++i) addChange(differences, taken.rects[i], width, height);
    // Each searched rectangle is cut down to the parts no taken one covers;
    // past the bound of pieces, the rest of it is compared uncut.
    constexpr int kPieces = 64;
    ChangeRect pieces[kPieces], cutPieces[kPieces];
    for (int i = 0; i < searched.count; ++i) {
        pieces[0] = clippedTo(searched.rects[i], width, height);
        if (isEmpty(pieces[0])) continue;
        int count = 1;
        for (int t = 0; t < taken.count && count > 0; ++t) {
            int cut = 0;
            bool fits = true;
            for (int p = 0; p < count && fits; ++p) {
                ChangeRect parts[4];
                const int n = subtract(pieces[p], taken.rects[t], parts);
                fits = cut + n <= kPieces;
                for (int k = 0; k < n && fits; ++k) cutPieces[cut++] = parts[k];
            }
            if (!fits) break;
            std::copy(cutPieces, cutPieces + cut, pieces);
            count = cut;
        }
        for (int p = 0; p < count; ++p) {
            const ChangeRect exact = differingPart(a, b, pitch, bpp, pieces[p]);
            if (!isEmpty(exact)) addChange(differences, exact, width, height);
        }
    }
}

void hostFindDifferences(const unsigned char* a, const unsigned char* b, int pitch, int bpp, int width, int height,
                         const ChangeRegion& where, ChangeRegion& differences) {
    const ChangeRegion* areas[] = {&where};
    hostFindDifferencesIn(a, b, pitch, bpp, width, height, areas, 1, differences);
}
