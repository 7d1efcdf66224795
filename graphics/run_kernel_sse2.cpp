// graphics/run_kernel_sse2.cpp -- the run blitter's SSE2 kernel, four pixels
// at a time: the baseline of every x86-64 processor.
#include "graphics/run_walk.h"

#if defined(__SSE2__)
#include <emmintrin.h>

namespace {

// Four pixels blended in 16-bit lanes; alpha 0 keeps the target, 255 takes
// the picture's pixel.
inline __m128i blendFour(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lane256 = _mm_set1_epi16(256);
    const __m128i alpha = _mm_srli_epi32(s, 24);
    __m128i sLow = _mm_unpacklo_epi8(s, zero), sHigh = _mm_unpackhi_epi8(s, zero);
    __m128i dLow = _mm_unpacklo_epi8(d, zero), dHigh = _mm_unpackhi_epi8(d, zero);
    __m128i aLow = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sLow, 0xFF), 0xFF);
    __m128i aHigh = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sHigh, 0xFF), 0xFF);
    __m128i low = _mm_add_epi16(_mm_mullo_epi16(sLow, aLow), _mm_mullo_epi16(dLow, _mm_sub_epi16(lane256, aLow)));
    __m128i high = _mm_add_epi16(_mm_mullo_epi16(sHigh, aHigh), _mm_mullo_epi16(dHigh, _mm_sub_epi16(lane256, aHigh)));
    __m128i mixed = _mm_packus_epi16(_mm_srli_epi16(low, 8), _mm_srli_epi16(high, 8));
    mixed = _mm_and_si128(mixed, _mm_set1_epi32(0x00FFFFFF));
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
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
