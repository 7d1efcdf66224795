// gameplay/pcg32.cpp -- the PCG32 step and its unbiased bounded draw.
#include "gameplay/pcg32.h"

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ull;
}

Pcg32 seedPcg32(uint64_t seed, uint64_t stream) {
    Pcg32 rng;
    rng.state = 0;
    rng.increment = (stream << 1u) | 1u;
    nextPcg32(rng);
    rng.state += seed;
    nextPcg32(rng);
    return rng;
}

uint32_t nextPcg32(Pcg32& rng) {
    const uint64_t old = rng.state;
    rng.state = old * kMultiplier + rng.increment;
    const uint32_t xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
}

uint32_t pcg32Below(Pcg32& rng, uint32_t bound) {
    if (bound <= 1) return 0;
    // 2^32 mod bound: the draws below it are the surplus that would make the
    // remainders uneven.
    const uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const uint32_t r = nextPcg32(rng);
        if (r >= threshold) return r % bound;
    }
}
