// graphics/run_kernel_plain.cpp -- the run blitter's portable kernel, one
// pixel at a time, for processors without the vector paths.
#include "graphics/run_walk.h"

void blitRunsPlain(const RunBlitJob& job) { walkRuns<blendPixels>(job); }

void copyRowsOncePlain(uint8_t* target, int targetPitch, const uint8_t* source, int sourcePitch, int x0, int x1,
                       int firstRow, int rows, CopiedStretch* done) {
    copyRowsOnce<copyPixels>(target, targetPitch, source, sourcePitch, x0, x1, firstRow, rows, done);
}
