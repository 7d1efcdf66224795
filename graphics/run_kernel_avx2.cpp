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

inline __m256i blendEight(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lane256 = _mm256_set1_epi16(256);
    const __m256i alpha = _mm256_srli_epi32(s, 24);
    // Unpacking and packing both work within each 128-bit half, so the
    // pixels come back in their order.
    __m256i sLow = _mm256_unpacklo_epi8(s, zero), sHigh = _mm256_unpackhi_epi8(s, zero);
    __m256i dLow = _mm256_unpacklo_epi8(d, zero), dHigh = _mm256_unpackhi_epi8(d, zero);
    // Each pixel's alpha byte spread over its four 16-bit lanes, in one
    // shuffle per half (the shuffle too stays within each 128-bit half).
    const __m256i spreadLow = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1, 3, -1, 3, -1, 3,
                                               -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
    const __m256i spreadHigh = _mm256_setr_epi8(11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1, 11, -1,
                                                11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1);
    __m256i aLow = _mm256_shuffle_epi8(s, spreadLow);
    __m256i aHigh = _mm256_shuffle_epi8(s, spreadHigh);
    __m256i low =
        _mm256_add_epi16(_mm256_mullo_epi16(sLow, aLow), _mm256_mullo_epi16(dLow, _mm256_sub_epi16(lane256, aLow)));
    __m256i high =
        _mm256_add_epi16(_mm256_mullo_epi16(sHigh, aHigh), _mm256_mullo_epi16(dHigh, _mm256_sub_epi16(lane256, aHigh)));
    __m256i mixed = _mm256_packus_epi16(_mm256_srli_epi16(low, 8), _mm256_srli_epi16(high, 8));
    mixed = _mm256_and_si256(mixed, _mm256_set1_epi32(0x00FFFFFF));
    mixed = _mm256_blendv_epi8(mixed, d, _mm256_cmpeq_epi32(alpha, zero));
    return _mm256_blendv_epi8(mixed, s, _mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(255)));
}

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
    mixed = _mm_blendv_epi8(mixed, d, _mm_cmpeq_epi32(alpha, zero));
    return _mm_blendv_epi8(mixed, s, _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255)));
}

inline __m256i load8(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
inline void store8(uint32_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
inline __m128i load4(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void store4(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// A run not a multiple of the group ends with a group that overlaps the one
// before it; that group is blended from the target as it was, before any
// store, so the pixels written twice get the same value both times.
void blendRun(uint32_t* d, const uint32_t* s, int n) {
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
void copyRun(uint32_t* d, const uint32_t* s, int n) {
    if (n >= 8) {
        const int tail = n - 8;
        const __m256i last = load8(s + tail);
        for (int i = 0; i < tail; i += 8) store8(d + i, load8(s + i));
        store8(d + tail, last);
    } else {
        for (int i = 0; i < n; ++i) d[i] = s[i];
    }
}

}  // namespace

void blitRunsAvx2(const RunBlitJob& job) { walkRuns<blendRun, copyRun>(job); }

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
