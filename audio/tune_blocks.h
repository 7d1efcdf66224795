// audio/tune_blocks.h -- a kept tune's samples in compact blocks: each block
// the residuals of a small fixed predictor, Rice-coded, or its samples as they
// are where that is no longer; every block decodes on its own, to the very
// samples it was made from.
#pragma once

#include <cstddef>
#include <cstdint>

// Samples a block: the mixer's chunk, so that a chunk decodes one block.
inline constexpr int kTuneBlockSamples = 1024;
// The most bytes a block takes: its samples as they are, after the four
// bytes saying how it is coded and how many samples it holds.
inline constexpr size_t kTuneBlockHeadBytes = 4;
inline constexpr size_t kTuneBlockMostBytes = kTuneBlockHeadBytes + 2 * static_cast<size_t>(kTuneBlockSamples);

// Codes count samples (1 to kTuneBlockSamples) into out, which has room for
// kTuneBlockMostBytes; returns the bytes written.
size_t packTuneBlock(const int16_t* samples, int count, uint8_t* out);

// Decodes a block that packTuneBlock wrote: length bytes at in, its samples
// into samples (room for kTuneBlockSamples). Returns how many, or -1, with
// samples unspecified, when the bytes do not hold such a block.
int unpackTuneBlock(const uint8_t* in, size_t length, int16_t* samples);
