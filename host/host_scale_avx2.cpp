// host/host_scale_avx2.cpp -- the picture scaler's AVX2 kernels, eight
// pixels at a time. The whole file is built with -mavx2 (AVX2 code that
// falls into legacy-SSE code pays a transition penalty on every switch);
// called only after the processor reported AVX2.
#if defined(__x86_64__) || defined(__i386__)
#if !defined(__AVX2__)
#error "this file must be compiled with -mavx2 (see the build's per-file options)"
#endif
#include <immintrin.h>

#include <cstdint>

#include "host/host_scale_kernels.h"

namespace {

// Only the colour channels count: the top byte is dropped.
constexpr uint32_t kColourMask = 0x00FFFFFFu;
// A lone block's pixels are passed from its base.
constexpr int32_t kNoBase = 0;

// (a * (256 - w) + b * w) >> 8 on each byte of eight pixels, with the
// bytes spread over 16-bit lanes by masks and shifts (no shuffles, which
// all compete for one port). No sum passes 255 * 256, so a 16-bit lane
// holds it exactly: an even byte's result is its sum's high byte shifted
// down, an odd byte's is its sum's high byte where it stands, kept by a
// mask that drops the top byte's. Two fewer steps than blending by
// differences, it took a tenth off a whole picture.
inline __m256i mix(__m256i a, __m256i b, __m256i keep, __m256i weight) {
    const __m256i evenBytes = _mm256_set1_epi16(0x00FF);
    const auto sum = [&](__m256i p, __m256i q) {
        return _mm256_add_epi16(_mm256_mullo_epi16(p, keep), _mm256_mullo_epi16(q, weight));
    };
    const __m256i even = _mm256_srli_epi16(sum(_mm256_and_si256(a, evenBytes), _mm256_and_si256(b, evenBytes)), 8);
    const __m256i odd = _mm256_and_si256(sum(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(b, 8)),
                                         _mm256_set1_epi32(static_cast<int>(kColourMask & 0xFF00u)));
    return _mm256_or_si256(even, odd);
}

template <bool kStream>
void scaleBlocks(const uint32_t* line, const ScaleBlock* blocks, const int32_t* bases, int from, int to,
                 uint32_t* out) {
    // Two blocks a turn keep the processor's vector units fuller: a whole
    // picture took a twentieth less.
#pragma GCC unroll 2
    for (int b = from; b < to; ++b) {
        const ScaleBlock& block = blocks[b];
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(line + bases[b]));
        const __m256i a =
            _mm256_permutevar8x32_epi32(pixels, _mm256_load_si256(reinterpret_cast<const __m256i*>(block.first)));
        const __m256i c =
            _mm256_permutevar8x32_epi32(pixels, _mm256_load_si256(reinterpret_cast<const __m256i*>(block.second)));
        const __m256i mixed = mix(a, c, _mm256_load_si256(reinterpret_cast<const __m256i*>(block.keep)),
                                  _mm256_load_si256(reinterpret_cast<const __m256i*>(block.weight)));
        auto* to8 = reinterpret_cast<__m256i*>(out + 8 * b);
        if constexpr (kStream)
            _mm256_stream_si256(to8, mixed);
        else
            _mm256_storeu_si256(to8, mixed);
    }
}

}  // namespace

void scaleBlocksAvx2(const uint32_t* line, const ScaleBlock* blocks, const int32_t* bases, int from, int to,
                     uint32_t* out, bool stream) {
    // Streamed stores need whole aligned lanes; every block of a row is
    // aligned when the row's start is.
    if (stream && (reinterpret_cast<uintptr_t>(out) & 31) == 0)
        scaleBlocks<true>(line, blocks, bases, from, to, out);
    else
        scaleBlocks<false>(line, blocks, bases, from, to, out);
}

void finishStreamedStores() { _mm_sfence(); }

void scaleBlockAvx2(const uint32_t* line, const ScaleBlock& block, int32_t base, uint32_t* out) {
    scaleBlocks<false>(line + base, &block, &kNoBase, 0, 1, out);
}

void blendRowsAvx2(const uint32_t* upper, const uint32_t* lower, uint32_t* out, int from, int to, uint32_t weight) {
    const __m256i firstWeights = _mm256_set1_epi16(static_cast<short>(256 - weight));
    const __m256i secondWeights = _mm256_set1_epi16(static_cast<short>(weight));
    int c = from;
#pragma GCC unroll 2
    for (; c + 8 <= to; c += 8)
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(out + c),
            mix(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper + c)),
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower + c)), firstWeights, secondWeights));
    const uint32_t keep = 256 - weight;
    for (; c < to; ++c) {
        const uint32_t p = upper[c], q = lower[c];
        const uint32_t redBlue = (((p & 0xFF00FFu) * keep + (q & 0xFF00FFu) * weight) >> 8) & 0xFF00FFu;
        const uint32_t green = (((p & 0x00FF00u) * keep + (q & 0x00FF00u) * weight) >> 8) & 0x00FF00u;
        out[c] = redBlue | green;
    }
}
#endif
