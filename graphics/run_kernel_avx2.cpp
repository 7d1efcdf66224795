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

// Eight pixels at once from their words (see run_kernels.h): the target's
// and the picture's bytes 0 and 2, and byte 1 alone, in the low bytes of
// 16-bit lanes, each lane (d - s) * w + 256 * s, which is d * w +
// s * (256 - w) once the wrapped products are added up (at most 255 * 256)
// and whose high byte is the result. One shuffle spreads each pixel's w,
// another moves byte 1 down and clears byte 3's lane; the top byte is 255
// where w is 0.
inline __m256i blendEight(__m256i s, __m256i d) {
    const __m256i spreadWeight = _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1, 3, -1, 3,
                                                  -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
    const __m256i greenDown = _mm256_setr_epi8(1, -1, -1, -1, 5, -1, -1, -1, 9, -1, -1, -1, 13, -1, -1, -1, 1, -1, -1,
                                               -1, 5, -1, -1, -1, 9, -1, -1, -1, 13, -1, -1, -1);
    const __m256i w = _mm256_shuffle_epi8(s, spreadWeight);
    const __m256i s02 = _mm256_and_si256(s, _mm256_set1_epi16(0x00FF));
    const __m256i d02 = _mm256_and_si256(d, _mm256_set1_epi16(0x00FF));
    const __m256i s1 = _mm256_shuffle_epi8(s, greenDown);
    const __m256i d1 = _mm256_shuffle_epi8(d, greenDown);
    const __m256i low = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(d02, s02), w), _mm256_slli_epi16(s02, 8)), 8);
    const __m256i high = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(d1, s1), w), _mm256_slli_epi16(s1, 8));
    const __m256i top = _mm256_and_si256(_mm256_cmpeq_epi8(s, _mm256_setzero_si256()),
                                         _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
    return _mm256_or_si256(_mm256_blendv_epi8(low, high, _mm256_set1_epi16(static_cast<short>(0xFF00))), top);
}

// The same for four pixels, for runs too short for eight.
inline __m128i blendFour(__m128i s, __m128i d) {
    const __m128i spreadWeight = _mm_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
    const __m128i greenDown = _mm_setr_epi8(1, -1, -1, -1, 5, -1, -1, -1, 9, -1, -1, -1, 13, -1, -1, -1);
    const __m128i w = _mm_shuffle_epi8(s, spreadWeight);
    const __m128i s02 = _mm_and_si128(s, _mm_set1_epi16(0x00FF));
    const __m128i d02 = _mm_and_si128(d, _mm_set1_epi16(0x00FF));
    const __m128i s1 = _mm_shuffle_epi8(s, greenDown);
    const __m128i d1 = _mm_shuffle_epi8(d, greenDown);
    const __m128i low =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(d02, s02), w), _mm_slli_epi16(s02, 8)), 8);
    const __m128i high = _mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(d1, s1), w), _mm_slli_epi16(s1, 8));
    const __m128i top =
        _mm_and_si128(_mm_cmpeq_epi8(s, _mm_setzero_si128()), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    return _mm_or_si128(_mm_blendv_epi8(low, high, _mm_set1_epi16(static_cast<short>(0xFF00))), top);
}

// Eight black pixels from their weights, as blendEight with every product
// 0: the weights widened to one a pixel give byte 1's lane w and byte 3's
// lane 0, and spread give bytes 0 and 2 theirs.
inline __m256i shadeEight(__m128i weights, __m256i d) {
    const __m256i spreadWeight = _mm256_setr_epi8(0, -1, 0, -1, 4, -1, 4, -1, 8, -1, 8, -1, 12, -1, 12, -1, 0, -1, 0,
                                                  -1, 4, -1, 4, -1, 8, -1, 8, -1, 12, -1, 12, -1);
    const __m256i greenDown = _mm256_setr_epi8(1, -1, -1, -1, 5, -1, -1, -1, 9, -1, -1, -1, 13, -1, -1, -1, 1, -1, -1,
                                               -1, 5, -1, -1, -1, 9, -1, -1, -1, 13, -1, -1, -1);
    const __m256i wGreen = _mm256_cvtepu8_epi32(weights);
    const __m256i w = _mm256_shuffle_epi8(wGreen, spreadWeight);
    const __m256i d02 = _mm256_and_si256(d, _mm256_set1_epi16(0x00FF));
    const __m256i d1 = _mm256_shuffle_epi8(d, greenDown);
    const __m256i low = _mm256_srli_epi16(_mm256_mullo_epi16(d02, w), 8);
    const __m256i high = _mm256_mullo_epi16(d1, wGreen);
    return _mm256_blendv_epi8(low, high, _mm256_set1_epi16(static_cast<short>(0xFF00)));
}

inline __m128i shadeFour(__m128i weights, __m128i d) {
    const __m128i spreadWeight = _mm_setr_epi8(0, -1, 0, -1, 4, -1, 4, -1, 8, -1, 8, -1, 12, -1, 12, -1);
    const __m128i greenDown = _mm_setr_epi8(1, -1, -1, -1, 5, -1, -1, -1, 9, -1, -1, -1, 13, -1, -1, -1);
    const __m128i wGreen = _mm_cvtepu8_epi32(weights);
    const __m128i w = _mm_shuffle_epi8(wGreen, spreadWeight);
    const __m128i d02 = _mm_and_si128(d, _mm_set1_epi16(0x00FF));
    const __m128i d1 = _mm_shuffle_epi8(d, greenDown);
    const __m128i low = _mm_srli_epi16(_mm_mullo_epi16(d02, w), 8);
    const __m128i high = _mm_mullo_epi16(d1, wGreen);
    return _mm_blendv_epi8(low, high, _mm_set1_epi16(static_cast<short>(0xFF00)));
}

inline __m128i loadWeights8(const uint8_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }
inline __m128i loadWeights4(const uint8_t* p) {
    int32_t four;
    __builtin_memcpy(&four, p, 4);
    return _mm_cvtsi32_si128(four);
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

// As blendRun, for a shade run's weights.
__attribute__((always_inline)) inline void shadeRun(uint32_t* d, const uint8_t* w, int n) {
    if (n >= 8) {
        const int tail = n - 8;
        const __m256i last = shadeEight(loadWeights8(w + tail), load8(d + tail));
        for (int i = 0; i < tail; i += 8) store8(d + i, shadeEight(loadWeights8(w + i), load8(d + i)));
        store8(d + tail, last);
    } else if (n >= 4) {
        const int tail = n - 4;
        const __m128i last = shadeFour(loadWeights4(w + tail), load4(d + tail));
        if (tail > 0) store4(d, shadeFour(loadWeights4(w), load4(d)));
        store4(d + tail, last);
    } else {
        shadePixels(d, w, n);
    }
}

// Rows of a restore are short (a car's width): copied here, without a
// library call for each.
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

// Eight opaque pixels from their 24 colour bytes: the first four's and the
// last four's twelve bytes moved to a lane each, then spread to a word a
// pixel with the top byte 255. The load reads eight bytes past them, which
// the list's end pads.
inline __m256i opaqueEight(const uint8_t* s) {
    const __m256i lanes = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s)),
                                                      _mm256_setr_epi32(0, 1, 2, 3, 3, 4, 5, 6));
    const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0, 1, 2, -1, 3, 4, 5,
                                            -1, 6, 7, 8, -1, 9, 10, 11, -1);
    return _mm256_or_si256(_mm256_shuffle_epi8(lanes, spread), _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
}

// The same for four pixels, reading four bytes past their twelve.
inline __m128i opaqueFour(const uint8_t* s) {
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    return _mm_or_si128(_mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)), spread),
                        _mm_set1_epi32(static_cast<int>(0xFF000000u)));
}

// A copy run's pixels, eight at a time; a run not a multiple of the group
// ends with a group that overlaps the one before, which writes the same
// pixels again.
__attribute__((always_inline)) inline void opaqueRun(uint32_t* d, const uint8_t* s, int n) {
    if (n >= 8) {
        const int tail = n - 8;
        for (int i = 0; i < tail; i += 8) store8(d + i, opaqueEight(s + 3 * i));
        store8(d + tail, opaqueEight(s + 3 * tail));
    } else if (n >= 4) {
        store4(d, opaqueFour(s));
        store4(d + n - 4, opaqueFour(s + 3 * (n - 4)));
    } else {
        opaquePixels(d, s, n);
    }
}

}  // namespace

void blitRunsAvx2(const RunBlitJob& job) { walkRuns<blendRun, shadeRun, opaqueRun>(job); }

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
