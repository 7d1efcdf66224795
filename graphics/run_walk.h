// graphics/run_walk.h -- the walk over a clipped frame's runs that every
// kernel file instantiates with its own blend. Included only by the kernel
// files; everything here has internal linkage, so the copy built for AVX2
// can never be the one another file links to.
#pragma once

#include <cstddef>
#include <cstdint>

#include "graphics/run_kernels.h"

namespace {

// The blend of one pixel from its word (see run_kernels.h): each colour
// byte becomes (d * w + s * (256 - w)) >> 8, where w is 256 - a (0 for an
// opaque pixel, which so comes as it is), which is exactly SDL 1.2's
// (s * a + d * (256 - a)) >> 8; the top byte is 255 where the pixel is
// opaque and 0 elsewhere.
inline uint32_t blendOnePixel(uint32_t s, uint32_t d) {
    const uint32_t w = s >> 24;
    const uint32_t k = 256 - w;
    const uint32_t c0 = ((d & 0xFFu) * w + (s & 0xFFu) * k) >> 8;
    const uint32_t c1 = (((d >> 8) & 0xFFu) * w + ((s >> 8) & 0xFFu) * k) >> 8;
    const uint32_t c2 = (((d >> 16) & 0xFFu) * w + ((s >> 16) & 0xFFu) * k) >> 8;
    return c0 | (c1 << 8) | (c2 << 16) | (w == 0 ? 0xFF000000u : 0u);
}

inline void blendPixels(uint32_t* d, const uint32_t* s, int n) {
    for (int i = 0; i < n; ++i) d[i] = blendOnePixel(s[i], d[i]);
}

// The blend of a black translucent pixel: each colour byte becomes
// (d * w) >> 8, the top byte 0, as blendOnePixel gives with s 0.
inline uint32_t shadeOnePixel(uint32_t w, uint32_t d) {
    const uint32_t c0 = ((d & 0xFFu) * w) >> 8;
    const uint32_t c1 = (((d >> 8) & 0xFFu) * w) >> 8;
    const uint32_t c2 = (((d >> 16) & 0xFFu) * w) >> 8;
    return c0 | (c1 << 8) | (c2 << 16);
}

inline void shadePixels(uint32_t* d, const uint8_t* w, int n) {
    for (int i = 0; i < n; ++i) d[i] = shadeOnePixel(w[i], d[i]);
}

inline void copyPixels(uint32_t* d, const uint32_t* s, int n) { __builtin_memcpy(d, s, static_cast<unsigned>(n) * 4u); }

// An opaque pixel from its three colour bytes (see run_kernels.h), with the
// top byte 255 as the picture's own word holds it.
inline uint32_t opaqueOnePixel(const uint8_t* s) {
    return static_cast<uint32_t>(s[0]) | static_cast<uint32_t>(s[1]) << 8 | static_cast<uint32_t>(s[2]) << 16 |
           0xFF000000u;
}

inline void opaquePixels(uint32_t* d, const uint8_t* s, int n) {
    for (int i = 0; i < n; ++i) d[i] = opaqueOnePixel(s + 3 * i);
}

template <void (*blend)(uint32_t*, const uint32_t*, int), void (*shade)(uint32_t*, const uint8_t*, int) = shadePixels,
          void (*opaque)(uint32_t*, const uint8_t*, int) = opaquePixels>
void walkRuns(const RunBlitJob& job) {
    // Held in locals: the stores through the target may alias any int the
    // job or a run holds, and would have them all read again per run.
    const AlphaRun* const runs = job.runs;
    const int32_t* const rowFirst = job.rowFirst;
    const uint32_t* const pixels = job.pixels;
    const int left = job.left;
    const int right = job.left + job.width;
    const int bottom = job.top + job.height;
    const ptrdiff_t pitch = job.pitch;
    uint8_t* row = job.target;
    // The frame's three lists lie apart, each cold: asked for together
    // here, they come in at once instead of one after the other as the walk
    // reaches each.
    for (int line = 0; line < 4; ++line) {
        __builtin_prefetch(reinterpret_cast<const char*>(runs) + 64 * line, 0, 3);
        __builtin_prefetch(reinterpret_cast<const char*>(pixels) + 64 * line, 0, 3);
    }
    __builtin_prefetch(rowFirst + job.top, 0, 3);
    if (left == 0 && right == job.frameWidth) {
        // Whole rows, the common case: every run is drawn as it is.
        for (int y = job.top; y < bottom; ++y, row += pitch) {
            uint32_t* const out = reinterpret_cast<uint32_t*>(row);
            const AlphaRun* run = runs + rowFirst[y];
            const AlphaRun* const end = runs + rowFirst[y + 1];
            for (; run != end; ++run) {
                const AlphaRun r = *run;
                const uint32_t* const source = pixels + r.pixel;
                if (r.kind == RunCopy)
                    opaque(out + r.x, reinterpret_cast<const uint8_t*>(source), r.length);
                else if (r.kind == RunBlend)
                    blend(out + r.x, source, r.length);
                else
                    shade(out + r.x, reinterpret_cast<const uint8_t*>(source), r.length);
            }
        }
        return;
    }
    for (int y = job.top; y < bottom; ++y, row += pitch) {
        uint32_t* const out = reinterpret_cast<uint32_t*>(row);
        const AlphaRun* run = runs + rowFirst[y];
        const AlphaRun* const end = runs + rowFirst[y + 1];
        for (; run != end; ++run) {
            const AlphaRun r = *run;
            if (r.x >= right) break;
            const int from = r.x > left ? r.x : left;
            const int to = r.x + r.length < right ? r.x + r.length : right;
            if (from >= to) continue;
            uint32_t* target = out + (from - left);
            const uint8_t* const bytes = reinterpret_cast<const uint8_t*>(pixels + r.pixel);
            if (r.kind == RunShade)
                shade(target, bytes + (from - r.x), to - from);
            else if (r.kind == RunCopy)
                opaque(target, bytes + 3 * (from - r.x), to - from);
            else
                blend(target, pixels + r.pixel + (from - r.x), to - from);
        }
    }
}

// Each row of a restore asks for the row this many rows on, on both sides:
// every row is a memory page of its own, which the processor does not fetch
// ahead across, and after the sleep between frames the page's rows and the
// canvas's come back cold. Six rows on measured better than three or twelve.
constexpr int kRestoreRowsAhead = 6;

// The rows of one restore of a batch, each less the stretch the batch has
// copied of it already; copy moves n pixels.
template <void (*copy)(uint32_t*, const uint32_t*, int)>
void copyRowsOnce(uint8_t* target, int targetPitch, const uint8_t* source, int sourcePitch, int x0, int x1,
                  int firstRow, int rows, CopiedStretch* done) {
    CopiedStretch* stretch = done + firstRow;
    const int lastByte = (x1 - x0) * 4 - 1;
    for (int row = 0; row < rows; ++row, target += targetPitch, source += sourcePitch, ++stretch) {
        if (row + kRestoreRowsAhead < rows) {
            const uint8_t* aheadIn = source + kRestoreRowsAhead * static_cast<ptrdiff_t>(sourcePitch);
            const uint8_t* aheadOut = target + kRestoreRowsAhead * static_cast<ptrdiff_t>(targetPitch);
            // One address in every line the span touches, its last byte
            // included: the span may start anywhere in a line.
            for (int b = 0; b < lastByte; b += 64) {
                __builtin_prefetch(aheadIn + b, 0, 3);
                __builtin_prefetch(aheadOut + b, 1, 3);
            }
            __builtin_prefetch(aheadIn + lastByte, 0, 3);
            __builtin_prefetch(aheadOut + lastByte, 1, 3);
        }
        uint32_t* out = reinterpret_cast<uint32_t*>(target);
        const uint32_t* in = reinterpret_cast<const uint32_t*>(source);
        const int left = stretch->left, right = stretch->right;
        if (left < right && x0 <= right && x1 >= left) {
            // Overlapping or touching: only the ends that stick out.
            if (x0 < left) copy(out, in, left - x0);
            if (x1 > right) copy(out + (right - x0), in + (right - x0), x1 - right);
            stretch->left = static_cast<int16_t>(x0 < left ? x0 : left);
            stretch->right = static_cast<int16_t>(x1 > right ? x1 : right);
        } else {
            copy(out, in, x1 - x0);
            if (x1 - x0 > right - left) *stretch = CopiedStretch{static_cast<int16_t>(x0), static_cast<int16_t>(x1)};
        }
    }
}

}  // namespace
