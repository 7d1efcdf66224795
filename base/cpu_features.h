// base/cpu_features.h -- what the processor the game runs on offers, asked
// once by the drawing kernels and the scaler that choose a wider path by it.
#pragma once

// Whether this processor runs AVX2 instructions (false off x86).
bool cpuHasAvx2();
