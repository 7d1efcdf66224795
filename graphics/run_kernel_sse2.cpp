// graphics/run_kernel_sse2.cpp -- the run blitter's SSE2 kernel, four pixels
// at a time: the baseline of every x86-64 processor.
#include "graphics/run_walk.h"

#if defined(__SSE2__)
#include <emmintrin.h>

namespace {

// Four pixels from their prepared words (see run_kernels.h): the target's
// bytes 0 and 2, and 1 and 3 shifted down, in 16-bit lanes, each lane
// d * w + p, whose high byte is the result; the top byte's lane has weight
// 0 and keeps the prepared top byte.
inline __m128i blendFour(__m128i redBlue, __m128i greenTop, __m128i d) {
    const __m128i wGreen = _mm_and_si128(_mm_srli_epi32(greenTop, 16), _mm_set1_epi32(0xFF));
    const __m128i w = _mm_or_si128(wGreen, _mm_slli_epi32(wGreen, 16));
    const __m128i d02 = _mm_and_si128(d, _mm_set1_epi16(0x00FF));
    const __m128i d13 = _mm_srli_epi16(d, 8);
    const __m128i low = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(d02, w), redBlue), 8);
    const __m128i high = _mm_add_epi16(_mm_mullo_epi16(d13, wGreen), greenTop);
    return _mm_or_si128(low, _mm_and_si128(high, _mm_set1_epi16(static_cast<short>(0xFF00))));
}

// Four black pixels from their weights, as blendFour with every product
// 0: widened to one a pixel, the weights give byte 1's lane w and byte 3's
// lane 0.
inline __m128i shadeFour(const uint8_t* weights, __m128i d) {
    int32_t four;
    __builtin_memcpy(&four, weights, 4);
    const __m128i zero = _mm_setzero_si128();
    const __m128i wGreen = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero), zero);
    const __m128i w = _mm_or_si128(wGreen, _mm_slli_epi32(wGreen, 16));
    const __m128i d02 = _mm_and_si128(d, _mm_set1_epi16(0x00FF));
    const __m128i d13 = _mm_srli_epi16(d, 8);
    const __m128i low = _mm_srli_epi16(_mm_mullo_epi16(d02, w), 8);
    const __m128i high = _mm_mullo_epi16(d13, wGreen);
    return _mm_or_si128(low, _mm_and_si128(high, _mm_set1_epi16(static_cast<short>(0xFF00))));
}

inline __m128i load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void store(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// A run not a multiple of four ends with a group that overlaps the one
// before it; that group is blended from the target as it was, before any
// store, so the pixels written twice get the same value both times.
void blendRun(uint32_t* d, const uint32_t* rb, const uint32_t* gt, int n) {
    if (n < 4) {
        blendPixels(d, rb, gt, n);
        return;
    }
    const int tail = n - 4;
    const __m128i last = blendFour(load(rb + tail), load(gt + tail), load(d + tail));
    for (int i = 0; i < tail; i += 4) store(d + i, blendFour(load(rb + i), load(gt + i), load(d + i)));
    store(d + tail, last);
}

// As blendRun, for a shade run's weights.
void shadeRun(uint32_t* d, const uint8_t* w, int n) {
    if (n < 4) {
        shadePixels(d, w, n);
        return;
    }
    const int tail = n - 4;
    const __m128i last = shadeFour(w + tail, load(d + tail));
    for (int i = 0; i < tail; i += 4) store(d + i, shadeFour(w + i, load(d + i)));
    store(d + tail, last);
}

}  // namespace

void blitRunsSse2(const RunBlitJob& job) { walkRuns<blendRun, shadeRun>(job); }

#else

void blitRunsSse2(const RunBlitJob& job) { walkRuns<blendPixels>(job); }

#endif
