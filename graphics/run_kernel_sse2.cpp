// graphics/run_kernel_sse2.cpp -- the run blitter's SSE2 kernel, four pixels
// at a time: the baseline of every x86-64 processor.
#include "graphics/run_walk.h"

#if defined(__SSE2__)
#include <emmintrin.h>

namespace {

// Four pixels from their words (see run_kernels.h): the target's and the
// picture's bytes 0 and 2, and 1 and 3 shifted down, in 16-bit lanes, each
// lane (d - s) * w + 256 * s, which is d * w + s * (256 - w) once the
// wrapped products are added up, and whose high byte is the result; byte
// 3's lane is dropped for the top byte, 255 where w is 0.
inline __m128i blendFour(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i wGreen = _mm_srli_epi32(s, 24);
    const __m128i w = _mm_or_si128(wGreen, _mm_slli_epi32(wGreen, 16));
    const __m128i s02 = _mm_and_si128(s, _mm_set1_epi16(0x00FF));
    const __m128i d02 = _mm_and_si128(d, _mm_set1_epi16(0x00FF));
    const __m128i s13 = _mm_srli_epi16(s, 8);
    const __m128i d13 = _mm_srli_epi16(d, 8);
    const __m128i low =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(d02, s02), w), _mm_slli_epi16(s02, 8)), 8);
    const __m128i high = _mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(d13, s13), wGreen), _mm_slli_epi16(s13, 8));
    const __m128i top = _mm_and_si128(_mm_cmpeq_epi32(wGreen, zero), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    return _mm_or_si128(_mm_or_si128(low, _mm_and_si128(high, _mm_set1_epi32(0x0000FF00))), top);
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

// A copy run's pixels, each from one 4-byte load of its three bytes and
// the next (which the list's end pads), the top byte set: SSE2 has no
// byte shuffle to spread them four at a time.
void opaqueRun(uint32_t* d, const uint8_t* s, int n) {
    for (int i = 0; i < n; ++i) {
        uint32_t word;
        __builtin_memcpy(&word, s + 3 * i, 4);
        d[i] = word | 0xFF000000u;
    }
}

}  // namespace

void blitRunsSse2(const RunBlitJob& job) { walkRuns<blendRun, shadeRun, opaqueRun>(job); }

#else

void blitRunsSse2(const RunBlitJob& job) { walkRuns<blendPixels>(job); }

#endif
