// host/host_scale_kernels.h -- what the picture scaler hands its AVX2
// kernels: plain data only, so that the kernel file, built for its own
// instruction set, shares no inline code with the rest.
#pragma once

#include <cstdint>

// Eight destination columns that read at most eight neighbouring source
// pixels: the pixels at the block's base are loaded once and each column's
// two taps picked from them. `weight` holds each column's weight of its
// second tap and `keep` 256 less it, in both 16-bit halves of its pixel's
// lane.
struct alignas(32) ScaleBlock {
    int32_t first[8];  // from the base
    int32_t second[8];
    uint16_t weight[16];
    uint16_t keep[16];
};

// Destination columns [8 * from, 8 * to) of one row from a source line:
// each column blends its two taps as (a * (256 - w) + b * w) >> 8 per
// channel, the top byte cleared. bases[b] is where block b's pixels start.
// `stream` writes past the caches, which a picture too large to stay in
// them is better for: its lines need not be read in before they are
// overwritten. finishStreamedStores must follow before the picture is read.
void scaleBlocksAvx2(const uint32_t* line, const ScaleBlock* blocks, const int32_t* bases, int from, int to,
                     uint32_t* out, bool stream);
void finishStreamedStores();
// One block's eight columns, into `out`.
void scaleBlockAvx2(const uint32_t* line, const ScaleBlock& block, int32_t base, uint32_t* out);
// One source row blended with the next over [from, to), the same way.
void blendRowsAvx2(const uint32_t* upper, const uint32_t* lower, uint32_t* out, int from, int to, uint32_t weight);
