// graphics/run_walk.h -- the walk over a clipped frame's runs that every
// kernel file instantiates with its own blend. Included only by the kernel
// files; everything here has internal linkage, so the copy built for AVX2
// can never be the one another file links to.
#pragma once

#include <cstdint>

#include "graphics/run_kernels.h"

namespace {

// The blend of one pixel, as SDL 1.2's run-coded alpha blit computes it.
// Each product fits its field: s * a + d * (256 - a) is at most 255 * 256.
inline uint32_t blendOnePixel(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const uint32_t na = 256 - a;
    const uint32_t redBlue = (((s & 0xFF00FFu) * a + (d & 0xFF00FFu) * na) >> 8) & 0xFF00FFu;
    const uint32_t green = (((s & 0xFF00u) * a + (d & 0xFF00u) * na) >> 8) & 0xFF00u;
    return redBlue | green;
}

inline void blendPixels(uint32_t* d, const uint32_t* s, int n) {
    for (int i = 0; i < n; ++i) d[i] = blendOnePixel(s[i], d[i]);
}

inline void copyPixels(uint32_t* d, const uint32_t* s, int n) { __builtin_memcpy(d, s, static_cast<unsigned>(n) * 4u); }

template <void (*blend)(uint32_t*, const uint32_t*, int), void (*copy)(uint32_t*, const uint32_t*, int) = copyPixels>
void walkRuns(const RunBlitJob& job) {
    const int left = job.left;
    const int right = job.left + job.width;
    uint8_t* row = job.target;
    for (int y = job.top; y < job.top + job.height; ++y, row += job.pitch) {
        uint32_t* out = reinterpret_cast<uint32_t*>(row);
        const AlphaRun* run = job.runs + job.rowFirst[y];
        const AlphaRun* end = job.runs + job.rowFirst[y + 1];
        for (; run != end && run->x < right; ++run) {
            const int from = run->x > left ? run->x : left;
            const int to = run->x + run->length < right ? run->x + run->length : right;
            if (from >= to) continue;
            const uint32_t* source = job.pixels + run->pixel + (from - run->x);
            uint32_t* target = out + (from - left);
            if (run->kind == RunCopy)
                copy(target, source, to - from);
            else
                blend(target, source, to - from);
        }
    }
}

}  // namespace
