// gameplay/pcg32.h -- the random generator of play: PCG32 (O'Neill's
// permuted congruential generator, XSH RR output on a 64-bit state), kept in
// the running game so that the same seed gives the same game everywhere.
#pragma once

#include <cstdint>

struct Pcg32 {
    uint64_t state = 0;
    uint64_t increment = 1;  // odd: selects one of the generator's streams
};

// The generator of a seed and a stream number, as the reference seeds it.
Pcg32 seedPcg32(uint64_t seed, uint64_t stream);
uint32_t nextPcg32(Pcg32& rng);
// A number below bound (1 or more), each equally likely: draws that would
// favour the low numbers are thrown away.
uint32_t pcg32Below(Pcg32& rng, uint32_t bound);
