// audio/tune_blocks.cpp -- coding and decoding a kept tune's blocks: the
// predictor of order 1, 2 or 3 that leaves the smallest residuals, each
// residual folded to a count and Rice-coded, with an escape for the rare
// large one.
#include "audio/tune_blocks.h"

#include <initializer_list>

namespace {

enum BlockMode : uint8_t { BlockPlain = 0, BlockOrder1 = 1, BlockOrder3 = 3 };

// A quotient this long is written as the escape and the folded residual
// whole in kEscapedBits: no residual of a 16-bit sample folds past them.
constexpr int kEscape = 20;
constexpr int kEscapedBits = 20;
constexpr int kMostRiceBits = 19;

// The sample the predictor of order expects at i of the block, from the
// block's own samples before it (0 before its start).
inline int32_t predicted(const int16_t* x, int i, int order) {
    const int32_t a = i >= 1 ? x[i - 1] : 0, b = i >= 2 ? x[i - 2] : 0, c = i >= 3 ? x[i - 3] : 0;
    if (order == 1) return a;
    if (order == 2) return 2 * a - b;
    return 3 * a - 3 * b + c;
}

inline uint32_t fold(int32_t residual) {
    return (static_cast<uint32_t>(residual) << 1) ^ static_cast<uint32_t>(residual >> 31);
}

inline int32_t unfold(uint32_t u) { return static_cast<int32_t>(u >> 1) ^ -static_cast<int32_t>(u & 1); }

// Bits the block's folded residuals take with the Rice parameter k.
uint64_t codedBits(const uint32_t* folded, int count, int k) {
    uint64_t bits = 0;
    for (int i = 0; i < count; ++i) {
        const uint32_t q = folded[i] >> k;
        bits += q < kEscape ? q + 1 + static_cast<uint32_t>(k) : kEscape + kEscapedBits;
    }
    return bits;
}

struct BitWriter {
    uint8_t* out;
    size_t at = 0;
    uint64_t held = 0;
    int count = 0;
    // Up to 32 bits at once, lowest first.
    void put(uint32_t value, int bits) {
        held |= static_cast<uint64_t>(value) << count;
        count += bits;
        while (count >= 8) {
            out[at++] = static_cast<uint8_t>(held);
            held >>= 8;
            count -= 8;
        }
    }
    size_t finish() {
        if (count > 0) out[at++] = static_cast<uint8_t>(held);
        return at;
    }
};

struct BitReader {
    const uint8_t* in;
    size_t length;
    size_t at = 0;
    uint64_t held = 0;
    int count = 0;
    void fill() {
        while (count <= 56 && at < length) {
            held |= static_cast<uint64_t>(in[at++]) << count;
            count += 8;
        }
    }
    uint32_t take(int bits) {
        const uint32_t value = static_cast<uint32_t>(held & ((uint64_t{1} << bits) - 1));
        held >>= bits;
        count -= bits;
        return value;
    }
};

}  // namespace

size_t packTuneBlock(const int16_t* samples, int count, uint8_t* out) {
    uint32_t folded[kTuneBlockSamples];
    // The sums of the three predictors' folded residuals, in one pass.
    uint64_t sums[BlockOrder3 + 1] = {};
    for (int i = 0; i < count; ++i) {
        const int32_t a = i >= 1 ? samples[i - 1] : 0, b = i >= 2 ? samples[i - 2] : 0, c = i >= 3 ? samples[i - 3] : 0;
        sums[1] += fold(samples[i] - a);
        sums[2] += fold(samples[i] - (2 * a - b));
        sums[3] += fold(samples[i] - (3 * a - 3 * b + c));
    }
    int bestOrder = BlockOrder1;
    for (int order = BlockOrder1 + 1; order <= BlockOrder3; ++order)
        if (sums[order] < sums[bestOrder]) bestOrder = order;
    const uint64_t bestSum = sums[bestOrder];
    for (int i = 0; i < count; ++i) folded[i] = fold(samples[i] - predicted(samples, i, bestOrder));
    // The parameter near the mean's logarithm, then its neighbours.
    int k = 0;
    while (k < kMostRiceBits && (static_cast<uint64_t>(count) << (k + 1)) < bestSum) ++k;
    int bestK = k;
    uint64_t bestBits = codedBits(folded, count, k);
    for (int near : {k - 1, k + 1}) {
        if (near < 0 || near > kMostRiceBits) continue;
        const uint64_t bits = codedBits(folded, count, near);
        if (bits < bestBits) {
            bestBits = bits;
            bestK = near;
        }
    }
    const size_t plainBytes = kTuneBlockHeadBytes + 2 * static_cast<size_t>(count);
    out[2] = static_cast<uint8_t>(count);
    out[3] = static_cast<uint8_t>(count >> 8);
    if (kTuneBlockHeadBytes + (bestBits + 7) / 8 >= plainBytes) {
        out[0] = BlockPlain;
        out[1] = 0;
        uint8_t* plain = out + kTuneBlockHeadBytes;
        for (int i = 0; i < count; ++i) {
            const uint16_t u = static_cast<uint16_t>(samples[i]);
            plain[2 * i] = static_cast<uint8_t>(u);
            plain[2 * i + 1] = static_cast<uint8_t>(u >> 8);
        }
        return plainBytes;
    }
    out[0] = static_cast<uint8_t>(bestOrder);
    out[1] = static_cast<uint8_t>(bestK);
    BitWriter writer{out + kTuneBlockHeadBytes};
    for (int i = 0; i < count; ++i) {
        const uint32_t q = folded[i] >> bestK;
        if (q < kEscape) {
            writer.put((1u << q) - 1, static_cast<int>(q) + 1);  // q ones, then a zero
            if (bestK > 0) writer.put(folded[i] & ((1u << bestK) - 1), bestK);
        } else {
            writer.put((1u << kEscape) - 1, kEscape);
            writer.put(folded[i], kEscapedBits);
        }
    }
    return kTuneBlockHeadBytes + writer.finish();
}

int unpackTuneBlock(const uint8_t* in, size_t length, int16_t* samples) {
    if (length < kTuneBlockHeadBytes) return -1;
    const int mode = in[0], k = in[1], count = in[2] | in[3] << 8;
    if (count < 1 || count > kTuneBlockSamples) return -1;
    const uint8_t* body = in + kTuneBlockHeadBytes;
    const size_t bodyLength = length - kTuneBlockHeadBytes;
    if (mode == BlockPlain) {
        if (bodyLength != 2 * static_cast<size_t>(count)) return -1;
        for (int i = 0; i < count; ++i)
            samples[i] = static_cast<int16_t>(static_cast<uint16_t>(body[2 * i] | body[2 * i + 1] << 8));
        return count;
    }
    if (mode < BlockOrder1 || mode > BlockOrder3 || k > kMostRiceBits) return -1;
    BitReader reader{body, bodyLength};
    for (int i = 0; i < count; ++i) {
        reader.fill();
        const uint64_t zeros = ~reader.held;  // a one where held has a zero
        const int ones = zeros == 0 ? 64 : __builtin_ctzll(zeros);
        uint32_t u;
        if (ones < kEscape) {
            if (reader.count < ones + 1 + k) return -1;
            reader.take(ones + 1);
            u = static_cast<uint32_t>(ones) << k | (k > 0 ? reader.take(k) : 0);
        } else {
            if (reader.count < kEscape + kEscapedBits) return -1;
            reader.take(kEscape);
            u = reader.take(kEscapedBits);
        }
        samples[i] = static_cast<int16_t>(predicted(samples, i, mode) + unfold(u));
    }
    return count;
}
