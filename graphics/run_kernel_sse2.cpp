// graphics/run_kernel_sse2.cpp -- the run blitter's SSE2 kernel, four pixels
// at a time: the baseline of every x86-64 processor.
#include "graphics/run_walk.h"

#if defined(__SSE2__)
#include <emmintrin.h>

namespace {

// Four pixels blended in 16-bit lanes: blue and red in the low bytes of
// one pair, green and alpha shifted down into the other, each lane
// computing (256 d + a (s - d)) >> 8, SDL's (s a + d (256 - a)) >> 8 (the
// sum lies in 0..65280, so the lanes may wrap on the way). Alpha 0 keeps
// the target, 255 takes the picture's pixel.
inline __m128i blendFour(__m128i s, __m128i d) {
    const __m128i lowBytes = _mm_set1_epi16(0x00FF);
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const __m128i a = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
    const __m128i sRedBlue = _mm_and_si128(s, lowBytes), dRedBlue = _mm_and_si128(d, lowBytes);
    const __m128i sGreen = _mm_srli_epi16(s, 8), dGreen = _mm_srli_epi16(d, 8);
    __m128i redBlue = _mm_mullo_epi16(_mm_sub_epi16(sRedBlue, dRedBlue), a);
    redBlue = _mm_srli_epi16(_mm_add_epi16(redBlue, _mm_slli_epi16(d, 8)), 8);
    __m128i green = _mm_mullo_epi16(_mm_sub_epi16(sGreen, dGreen), a);
    green = _mm_add_epi16(green, _mm_andnot_si128(lowBytes, d));
    // The alpha lane's result is dropped: a blended pixel's top byte is 0.
    const __m128i mixed = _mm_or_si128(redBlue, _mm_and_si128(green, _mm_set1_epi32(0x0000FF00)));
    const __m128i clear = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
    const __m128i solid = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
    const __m128i keep = _mm_or_si128(clear, solid);
    return _mm_or_si128(_mm_andnot_si128(keep, mixed), _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(solid, s)));
}

inline __m128i load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void store(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// A run not a multiple of four ends with a group that overlaps the one
// before it; that group is blended from the target as it was, before any
// store, so the pixels written twice get the same value both times.
void blendRun(uint32_t* d, const uint32_t* s, int n) {
    if (n < 4) {
        blendPixels(d, s, n);
        return;
    }
    const int tail = n - 4;
    const __m128i last = blendFour(load(s + tail), load(d + tail));
    for (int i = 0; i < tail; i += 4) store(d + i, blendFour(load(s + i), load(d + i)));
    store(d + tail, last);
}

}  // namespace

void blitRunsSse2(const RunBlitJob& job) { walkRuns<blendRun>(job); }

#else

void blitRunsSse2(const RunBlitJob& job) { walkRuns<blendPixels>(job); }

#endif
