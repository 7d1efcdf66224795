// host/host_picture.cpp -- the picture rectangle in a view, pointer
// mapping through it, and the nearest or bilinear scaler.
#include "host/host_picture.h"
#include "base/cpu_features.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Only the colour channels count: a top byte other than 0 is dropped, the
// same way on every path.
constexpr uint32_t kColourMask = 0x00FFFFFFu;

// a + (b - a) * weight / 256 on each 8-bit channel of 0x00RRGGBB.
inline uint32_t blend(uint32_t a, uint32_t b, uint32_t weight) {
    const uint32_t keep = 256 - weight;
    const uint32_t redBlue = (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight) >> 8) & 0xFF00FFu;
    const uint32_t green = (((a & 0x00FF00u) * keep + (b & 0x00FF00u) * weight) >> 8) & 0x00FF00u;
    return redBlue | green;
}

// One source row blended with the next, from column `from` to `to`: the same
// per-channel (a * (256 - w) + b * w) >> 8 as blend(), four pixels at a time
// where the processor allows.
void blendRows(const uint32_t* upper, const uint32_t* lower, uint32_t* out, int from, int to, uint32_t weight) {
    int c = from;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i keepWeight = _mm_set1_epi16(static_cast<short>(256 - weight));
    const __m128i lowerWeight = _mm_set1_epi16(static_cast<short>(weight));
    const __m128i mask = _mm_set1_epi32(static_cast<int>(kColourMask));
    for (; c + 4 <= to; c += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + c));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + c));
        const __m128i low = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), keepWeight),
                                                         _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), lowerWeight)),
                                           8);
        const __m128i high = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), keepWeight),
                                                          _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), lowerWeight)),
                                            8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + c), _mm_and_si128(_mm_packus_epi16(low, high), mask));
    }
#endif
    for (; c < to; ++c) out[c] = blend(upper[c], lower[c], weight);
}

// One destination row from a source row through the column taps, from x0 to
// x1: blend() of each tap's two pixels, four at a time where the processor
// allows.
template <typename Tap>
void blendColumns(const uint32_t* line, const Tap* columns, uint32_t* out, int x0, int x1) {
    int x = x0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i mask = _mm_set1_epi32(static_cast<int>(kColourMask));
    const auto half = [&](const Tap& p, const Tap& q) {
        const __m128i a = _mm_unpacklo_epi8(
            _mm_set_epi32(0, 0, static_cast<int>(line[q.first]), static_cast<int>(line[p.first])), zero);
        const __m128i b = _mm_unpacklo_epi8(
            _mm_set_epi32(0, 0, static_cast<int>(line[q.second]), static_cast<int>(line[p.second])), zero);
        const short wp = static_cast<short>(p.weight), wq = static_cast<short>(q.weight);
        const __m128i weight = _mm_set_epi16(wq, wq, wq, wq, wp, wp, wp, wp);
        const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), weight);
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, keep), _mm_mullo_epi16(b, weight)), 8);
    };
    for (; x + 4 <= x1; x += 4) {
        const __m128i low = half(columns[x], columns[x + 1]);
        const __m128i high = half(columns[x + 2], columns[x + 3]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_and_si128(_mm_packus_epi16(low, high), mask));
    }
#endif
    for (; x < x1; ++x) {
        const Tap& c = columns[x];
        out[x] = blend(line[c.first], line[c.second], c.weight);
    }
}

bool& wideKernelsOn() {
    static bool on = cpuHasAvx2();
    return on;
}

constexpr int kBlockColumns = 8;

// Rows fetched this far ahead of the one being scaled, a cache line (of
// this many pixels) at a time.
constexpr int kRowsAhead = 2;
constexpr int kPixelsPerLine = 16;
// Runs longer than this the processor fetches ahead well by itself, and
// asking as well slowed a whole picture by a sixth.
constexpr int kLongestFetchedRun = 512;
// An area of this many pixels (16 MB, half of a large shared cache) or
// more is written past the caches: a movie frame scaled whole for a 4K
// screen (25 MB) cost the game a tenth less so, and took a third less time
// alone. A whole picture for a 1080p screen (6 MB) took 1.7 times as long
// streamed, one for a 2048x1536 screen (12 MB) a fifth longer.
constexpr long long kStreamedArea = 4 * 1024 * 1024;

}  // namespace

bool PictureScaler::wideKernels() { return wideKernelsOn(); }

void PictureScaler::setWideKernels(bool on) { wideKernelsOn() = on && cpuHasAvx2(); }

PictureRect hostPictureRect(int areaWidth, int areaHeight, int sourceWidth, int sourceHeight) {
    if (areaWidth <= 0 || areaHeight <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return {0, 0, 0, 0};
    const long long wide = static_cast<long long>(areaWidth) * sourceHeight;
    const long long high = static_cast<long long>(areaHeight) * sourceWidth;
    int w, h;
    if (wide > high) {  // wider than the picture: bars left and right
        h = areaHeight;
        w = static_cast<int>((2LL * areaHeight * sourceWidth + sourceHeight) / (2LL * sourceHeight));
    } else {  // taller (or the same shape): bars above and below
        w = areaWidth;
        h = static_cast<int>((2LL * areaWidth * sourceHeight + sourceWidth) / (2LL * sourceWidth));
    }
    w = std::clamp(w, 0, areaWidth);
    h = std::clamp(h, 0, areaHeight);
    if (w == 0 || h == 0) return {0, 0, 0, 0};
    return {(areaWidth - w) / 2, (areaHeight - h) / 2, w, h};
}

bool hostMapThroughPicture(double x, double y, PictureRect picture, int sceneWidth, int sceneHeight, int& sceneX,
                           int& sceneY) {
    sceneX = 0;
    sceneY = 0;
    if (picture.w <= 0 || picture.h <= 0 || sceneWidth <= 0 || sceneHeight <= 0) return false;
    const double u = x - picture.x;
    const double v = y - picture.y;
    const bool inside = u >= 0 && v >= 0 && u < picture.w && v < picture.h;
    sceneX = std::clamp(static_cast<int>(std::floor(u * sceneWidth / picture.w)), 0, sceneWidth - 1);
    sceneY = std::clamp(static_cast<int>(std::floor(v * sceneHeight / picture.h)), 0, sceneHeight - 1);
    return inside;
}

void PictureScaler::buildAxis(std::vector<Tap>& taps, int sourceSize, int targetSize, bool nearest) {
    taps.resize(static_cast<size_t>(targetSize));
    for (int d = 0; d < targetSize; ++d) {
        Tap tap{0, 0, 0};
        if (nearest) {
            tap.first = static_cast<int>(static_cast<long long>(d) * sourceSize / targetSize);
        } else {
            // The destination pixel's centre in source pixels, less half a
            // pixel, in units of 1 / (2 * targetSize).
            const long long position = (2LL * d + 1) * sourceSize - targetSize;
            if (position > 0) {
                const long long unit = 2LL * targetSize;
                tap.first = static_cast<int>(position / unit);
                tap.weight = static_cast<uint32_t>(position % unit * 256 / unit);
            }
        }
        if (tap.first >= sourceSize - 1) {
            tap.first = sourceSize - 1;
            tap.weight = 0;
        }
        tap.second = std::min(tap.first + 1, sourceSize - 1);
        taps[static_cast<size_t>(d)] = tap;
    }
}

bool PictureScaler::configuredFor(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight) const {
    return sourceWidth == sourceWidth_ && sourceHeight == sourceHeight_ && targetWidth == targetWidth_ &&
           targetHeight == targetHeight_;
}

void PictureScaler::configure(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight) {
    sourceWidth_ = std::max(sourceWidth, 0);
    sourceHeight_ = std::max(sourceHeight, 0);
    targetWidth_ = std::max(targetWidth, 0);
    targetHeight_ = std::max(targetHeight, 0);
    nearest_ = sourceWidth_ > 0 && sourceHeight_ > 0 && targetWidth_ % sourceWidth_ == 0 &&
               targetHeight_ % sourceHeight_ == 0 && targetWidth_ / sourceWidth_ == targetHeight_ / sourceHeight_ &&
               targetWidth_ > 0;
    if (sourceWidth_ == 0 || sourceHeight_ == 0) {
        columns_.clear();
        rows_.clear();
        columnStart_.clear();
        columnEnd_.clear();
        rowStart_.clear();
        rowEnd_.clear();
        return;
    }
    buildAxis(columns_, sourceWidth_, targetWidth_, nearest_);
    buildAxis(rows_, sourceHeight_, targetHeight_, nearest_);
    buildReach(columnStart_, columnEnd_, columns_, sourceWidth_);
    buildReach(rowStart_, rowEnd_, rows_, sourceHeight_);
    blendedRow_.assign(static_cast<size_t>(sourceWidth_), 0);
    buildBlocks();
}

void PictureScaler::buildBlocks() {
    const int count = targetWidth_ / kBlockColumns;
    blocks_.assign(static_cast<size_t>(count), ScaleBlock{});
    blockBases_.assign(static_cast<size_t>(count), 0);
    blockUsable_.assign(static_cast<size_t>(count), 0);
    for (int b = 0; b < count; ++b) {
        ScaleBlock& block = blocks_[static_cast<size_t>(b)];
        const int base = columns_[static_cast<size_t>(b) * kBlockColumns].first;
        bool usable = base + kBlockColumns <= sourceWidth_;
        for (int i = 0; i < kBlockColumns; ++i) {
            const Tap& tap = columns_[static_cast<size_t>(b) * kBlockColumns + static_cast<size_t>(i)];
            usable = usable && tap.second - base < kBlockColumns;
            block.first[i] = std::min(tap.first - base, kBlockColumns - 1);
            block.second[i] = std::min(tap.second - base, kBlockColumns - 1);
            block.weight[2 * i] = block.weight[2 * i + 1] = static_cast<uint16_t>(tap.weight);
            block.keep[2 * i] = block.keep[2 * i + 1] = static_cast<uint16_t>(256 - tap.weight);
        }
        blockBases_[static_cast<size_t>(b)] = base;
        blockUsable_[static_cast<size_t>(b)] = usable ? 1 : 0;
    }
    // Where each block's run of blocks on the same path ends.
    blockRunEnd_.assign(static_cast<size_t>(count), count);
    for (int b = count - 2; b >= 0; --b)
        if (blockUsable_[static_cast<size_t>(b)] == blockUsable_[static_cast<size_t>(b) + 1])
            blockRunEnd_[static_cast<size_t>(b)] = blockRunEnd_[static_cast<size_t>(b) + 1];
        else
            blockRunEnd_[static_cast<size_t>(b)] = b + 1;
}

void PictureScaler::scaleRow(const uint32_t* line, uint32_t* out, int x0, int x1, bool stream) const {
    const Tap* columns = columns_.data();
    const auto narrow = [&](int from, int to) {
        if (from >= to) return;
        if (nearest_) {
            for (int x = from; x < to; ++x) out[x] = line[columns[x].first] & kColourMask;
        } else {
            blendColumns(line, columns, out, from, to);
        }
    };
#if defined(__x86_64__) || defined(__i386__)
    if (wideKernelsOn()) {
        // A block the area covers in part is scaled whole aside and only
        // its pixels inside kept: the narrow path's pixel-by-pixel taps
        // cost several times as much, and an area in play is a few blocks
        // wide, so its two ends took a third of the scaling.
        const auto part = [&](int from, int to) {
            if (from >= to) return;
            const size_t b = static_cast<size_t>(from / kBlockColumns);
            if (b >= blocks_.size() || blockUsable_[b] == 0) return narrow(from, to);
            alignas(32) uint32_t whole[kBlockColumns];
            scaleBlockAvx2(line, blocks_[b], blockBases_[b], whole);
            const int at = static_cast<int>(b) * kBlockColumns;
            std::copy(whole + (from - at), whole + (to - at), out + from);
        };
        const int firstBlock = (x0 + kBlockColumns - 1) / kBlockColumns;
        const int endBlock = x1 / kBlockColumns;
        if (firstBlock > endBlock) return part(x0, x1);  // inside one block
        part(x0, firstBlock * kBlockColumns);
        for (int b = firstBlock; b < endBlock;) {
            const int e = std::min(blockRunEnd_[static_cast<size_t>(b)], endBlock);
            if (blockUsable_[static_cast<size_t>(b)] != 0)
                scaleBlocksAvx2(line, blocks_.data(), blockBases_.data(), b, e, out, stream);
            else
                narrow(b * kBlockColumns, e * kBlockColumns);
            b = e;
        }
        part(endBlock * kBlockColumns, x1);
        return;
    }
#endif
    narrow(x0, x1);
}

void PictureScaler::buildReach(std::vector<int>& startAt, std::vector<int>& endAt, const std::vector<Tap>& taps,
                               int sourceSize) {
    // A destination pixel reads the source from its first tap to its second
    // one, or only the first when the second's weight is 0 (blending with a
    // weight of 0 gives the first pixel exactly). Both ends grow with the
    // destination position, so the pixels reading a source range are one
    // run: from the first whose far end reaches it to the last whose near
    // end lies in it.
    const int targetSize = static_cast<int>(taps.size());
    startAt.assign(static_cast<size_t>(sourceSize) + 1, targetSize);
    endAt.assign(static_cast<size_t>(sourceSize) + 1, 0);
    int d = 0;
    for (int s = 0; s <= sourceSize; ++s) {
        while (d < targetSize) {
            const Tap& tap = taps[static_cast<size_t>(d)];
            if ((tap.weight != 0 ? tap.second : tap.first) >= s) break;
            ++d;
        }
        startAt[static_cast<size_t>(s)] = d;
    }
    d = 0;
    for (int s = 0; s < sourceSize; ++s) {
        while (d < targetSize && taps[static_cast<size_t>(d)].first <= s) ++d;
        endAt[static_cast<size_t>(s)] = d;
    }
}

ChangeRect PictureScaler::affectedBy(ChangeRect source) const {
    if (sourceWidth_ <= 0 || sourceHeight_ <= 0 || source.w <= 0 || source.h <= 0) return {0, 0, 0, 0};
    const int sx0 = std::max(source.x, 0), sy0 = std::max(source.y, 0);
    const int sx1 = std::min(source.x + source.w, sourceWidth_), sy1 = std::min(source.y + source.h, sourceHeight_);
    if (sx1 <= sx0 || sy1 <= sy0) return {0, 0, 0, 0};
    const int x0 = columnStart_[static_cast<size_t>(sx0)], x1 = columnEnd_[static_cast<size_t>(sx1) - 1];
    const int y0 = rowStart_[static_cast<size_t>(sy0)], y1 = rowEnd_[static_cast<size_t>(sy1) - 1];
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

void PictureScaler::fetchRowAhead(const uint32_t* source, int sourcePitch, uint32_t* target, int targetPitch, int y,
                                  int from, int to, int x0, int x1) const {
    // A changed area is a few hundred bytes of many rows a screen's pitch
    // apart, which the processor does not fetch ahead by itself: without
    // this, half the time of a scaled flip went in waiting for the rows of
    // the shown picture (last read by the window system) and of the source.
    const Tap& row = rows_[static_cast<size_t>(y)];
    uint32_t* out = target + static_cast<size_t>(y) * static_cast<size_t>(targetPitch);
    for (int x = x0; x < x1; x += kPixelsPerLine) __builtin_prefetch(out + x, 1);
    __builtin_prefetch(out + x1 - 1, 1);
    for (const int line : {row.first, row.second}) {
        const uint32_t* in = source + static_cast<size_t>(line) * static_cast<size_t>(sourcePitch);
        for (int x = from; x < to; x += kPixelsPerLine) __builtin_prefetch(in + x);
        __builtin_prefetch(in + to - 1);
    }
}

void PictureScaler::widenBlend(int x0, int x1, int& from, int& to) const {
    // The blocks at the area's ends, scaled whole, read all their pixels.
    for (const int x : {x0, x1 - 1}) {
        const size_t b = static_cast<size_t>(x / kBlockColumns);
        if (b >= blocks_.size() || blockUsable_[b] == 0) continue;
        from = std::min(from, static_cast<int>(blockBases_[b]));
        to = std::max(to, static_cast<int>(blockBases_[b]) + kBlockColumns);
    }
    // Whole groups of eight, so that no pixel of a row is blended one by
    // one: the pixels blended beyond are right, and read by nothing else.
    const int span = (to - from + kBlockColumns - 1) / kBlockColumns * kBlockColumns;
    if (span > sourceWidth_) return;
    to = std::min(from + span, sourceWidth_);
    from = to - span;
}

void PictureScaler::scale(const uint32_t* source, int sourcePitch, uint32_t* target, int targetPitch, ChangeRect area) {
    const int x0 = std::max(area.x, 0);
    const int y0 = std::max(area.y, 0);
    const int x1 = std::min(area.x + area.w, targetWidth_);
    const int y1 = std::min(area.y + area.h, targetHeight_);
    if (x1 <= x0 || y1 <= y0 || source == nullptr || target == nullptr) return;
    const Tap* columns = columns_.data();
    int from = columns[x0].first;
    int to = columns[x1 - 1].second + 1;
    uint32_t* blended = blendedRow_.data();
    const bool wide = wideKernelsOn();
    if (wide) widenBlend(x0, x1, from, to);
    // Narrow areas are fetched ahead; long rows of a large area (a movie
    // frame, a whole picture) go past the caches instead.
    const bool fetch = x1 - x0 <= kLongestFetchedRun;
    const bool stream = !fetch && wide && static_cast<long long>(x1 - x0) * (y1 - y0) >= kStreamedArea;
    for (int y = y0; y < y1; ++y) {
        if (fetch && y + kRowsAhead < y1)
            fetchRowAhead(source, sourcePitch, target, targetPitch, y + kRowsAhead, from, to, x0, x1);
        const Tap& row = rows_[static_cast<size_t>(y)];
        const uint32_t* upper = source + static_cast<size_t>(row.first) * static_cast<size_t>(sourcePitch);
        const uint32_t* line = upper;
        if (row.weight != 0) {
            const uint32_t* lower = source + static_cast<size_t>(row.second) * static_cast<size_t>(sourcePitch);
#if defined(__x86_64__) || defined(__i386__)
            if (wide)
                blendRowsAvx2(upper, lower, blended, from, to, row.weight);
            else
#endif
                blendRows(upper, lower, blended, from, to, row.weight);
            line = blended;
        }
        scaleRow(line, target + static_cast<size_t>(y) * static_cast<size_t>(targetPitch), x0, x1, stream);
    }
#if defined(__x86_64__) || defined(__i386__)
    if (stream) finishStreamedStores();
#endif
}
