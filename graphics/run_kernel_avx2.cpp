// graphics/run_kernel_avx2.cpp -- the run blitter's AVX2 kernel, eight
// pixels at a time. The whole file is built with -mavx2: AVX2 code that
// falls into legacy-SSE code pays the processor's transition penalty on every
// switch, which measured slower than plain SSE2. Called only after the
// processor reported AVX2.
#if defined(__x86_64__) || defined(__i386__)
#if !defined(__AVX2__)
#error "this file must be compiled with -mavx2 (see the build's per-file options)"
#endif
#include <immintrin.h>

#include "graphics/run_walk.h"

namespace {

// Eight pixels at once, the blue and red bytes in the low bytes of 16-bit
// lanes and the green and alpha bytes, shifted down, in another: no byte
// unpacking, one shuffle (the alpha spread over both lanes of its pixel).
// Each lane computes (256 d + a (s - d)) >> 8, which is SDL's
// (s a + d (256 - a)) >> 8: the sum lies in 0..65280, so the 16-bit lanes
// may wrap on the way and still end on it.
inline __m256i blendEight(__m256i s, __m256i d) {
    const __m256i lowBytes = _mm256_set1_epi16(0x00FF);
    const __m256i spreadAlpha = _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1, 3, -1, 3,
                                                 -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
    const __m256i a = _mm256_shuffle_epi8(s, spreadAlpha);
    const __m256i sRedBlue = _mm256_and_si256(s, lowBytes), dRedBlue = _mm256_and_si256(d, lowBytes);
    const __m256i sGreen = _mm256_srli_epi16(s, 8), dGreen = _mm256_srli_epi16(d, 8);
    __m256i redBlue = _mm256_mullo_epi16(_mm256_sub_epi16(sRedBlue, dRedBlue), a);
    redBlue = _mm256_srli_epi16(_mm256_add_epi16(redBlue, _mm256_slli_epi16(d, 8)), 8);
    __m256i green = _mm256_mullo_epi16(_mm256_sub_epi16(sGreen, dGreen), a);
    green = _mm256_add_epi16(green, _mm256_andnot_si256(lowBytes, d));
    // Green lands in the high byte of its lane; the alpha lane's result is
    // dropped, a blended pixel's top byte being 0.
    const __m256i mixed = _mm256_or_si256(redBlue, _mm256_and_si256(green, _mm256_set1_epi32(0x0000FF00)));
    const __m256i alpha = _mm256_srli_epi32(s, 24);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i kept = _mm256_blendv_epi8(mixed, d, _mm256_cmpeq_epi32(alpha, zero));
    return _mm256_blendv_epi8(kept, s, _mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(255)));
}

// The same for four pixels, for runs too short for eight.
inline __m128i blendFour(__m128i s, __m128i d) {
    const __m128i lowBytes = _mm_set1_epi16(0x00FF);
    const __m128i spreadAlpha = _mm_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
    const __m128i a = _mm_shuffle_epi8(s, spreadAlpha);
    const __m128i sRedBlue = _mm_and_si128(s, lowBytes), dRedBlue = _mm_and_si128(d, lowBytes);
    const __m128i sGreen = _mm_srli_epi16(s, 8), dGreen = _mm_srli_epi16(d, 8);
    __m128i redBlue = _mm_mullo_epi16(_mm_sub_epi16(sRedBlue, dRedBlue), a);
    redBlue = _mm_srli_epi16(_mm_add_epi16(redBlue, _mm_slli_epi16(d, 8)), 8);
    __m128i green = _mm_mullo_epi16(_mm_sub_epi16(sGreen, dGreen), a);
    green = _mm_add_epi16(green, _mm_andnot_si128(lowBytes, d));
    const __m128i mixed = _mm_or_si128(redBlue, _mm_and_si128(green, _mm_set1_epi32(0x0000FF00)));
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const __m128i kept = _mm_blendv_epi8(mixed, d, _mm_cmpeq_epi32(alpha, _mm_setzero_si128()));
    return _mm_blendv_epi8(kept, s, _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255)));
}

inline __m256i load8(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
inline void store8(uint32_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
inline __m128i load4(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void store4(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// A run not a multiple of the group ends with a group that overlaps the one
// before it; that group is blended from the target as it was, before any
// store, so the pixels written twice get the same value both times.
__attribute__((always_inline)) inline void blendRun(uint32_t* d, const uint32_t* s, int n) {
    if (n >= 8) {
        const int tail = n - 8;
        const __m256i last = blendEight(load8(s + tail), load8(d + tail));
        for (int i = 0; i < tail; i += 8) store8(d + i, blendEight(load8(s + i), load8(d + i)));
        store8(d + tail, last);
    } else if (n >= 4) {
        const int tail = n - 4;
        const __m128i last = blendFour(load4(s + tail), load4(d + tail));
        if (tail > 0) store4(d, blendFour(load4(s), load4(d)));
        store4(d + tail, last);
    } else {
        blendPixels(d, s, n);
    }
}

// Opaque runs are short (a car's body is a few dozen pixels wide): copied
// here, without a library call for each.
__attribute__((always_inline)) inline void copyRun(uint32_t* d, const uint32_t* s, int n) {
    if (n >= 8) {
        const int tail = n - 8;
        const __m256i last = load8(s + tail);
        for (int i = 0; i < tail; i += 8) store8(d + i, load8(s + i));
        store8(d + tail, last);
    } else if (n >= 4) {
        const __m128i last = load4(s + n - 4);
        store4(d, load4(s));
        store4(d + n - 4, last);
    } else {
        for (int i = 0; i < n; ++i) d[i] = s[i];
    }
}

}  // namespace

void blitRunsAvx2(const RunBlitJob& job) { walkRuns<blendRun, copyRun>(job); }

void copyRowsOnceAvx2(uint8_t* target, int targetPitch, const uint8_t* source, int sourcePitch, int x0, int x1,
                      int firstRow, int rows, CopiedStretch* done) {
    copyRowsOnce<copyRun>(target, targetPitch, source, sourcePitch, x0, x1, firstRow, rows, done);
}

void copyRowsAvx2(uint8_t* target, int targetPitch, const uint8_t* source, int sourcePitch, int rowBytes, int rows) {
    for (int row = 0; row < rows; ++row, target += targetPitch, source += sourcePitch) {
        if (rowBytes >= 32) {
            // The last group overlaps the one before: a copy may write twice.
            const int tail = rowBytes - 32;
            const __m256i last = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + tail));
            for (int i = 0; i < tail; i += 32)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + i),
                                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i)));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + tail), last);
        } else {
            __builtin_memcpy(target, source, static_cast<unsigned>(rowBytes));
        }
    }
}

#endif
