// graphics/run_kernel_plain.cpp -- the run blitter's portable kernel, one
// pixel at a time, for processors without the vector paths.
#include "graphics/run_walk.h"

void blitRunsPlain(const RunBlitJob& job) { walkRuns<blendPixels>(job); }
