// graphics/run_kernels.h -- what the run blitter hands its three kernels
// (plain, SSE2, AVX2): plain data only, so that the kernel files, each built
// for its own instruction set, share no inline code with the rest.
#pragma once

#include <cstdint>

enum AlphaRunKind : int32_t {
    RunCopy = 0,   // every pixel opaque: copied as it is
    RunBlend = 1,  // translucent pixels, with short opaque stretches among them
    RunShade = 2,  // translucent black pixels: a shadow, which only darkens
};

// A stretch of one row of a frame. A copy run's words hold the picture's
// three colour bytes a pixel, packed in memory order: every pixel is
// opaque, drawn as the picture's own word with the top byte 255. A blend
// run's are the picture's colour bytes with the top byte w = 256 - a, or 0
// where the pixel is opaque: one word a pixel, from which the kernel finds
// the weight of the picture's bytes, 256 - w, and the byte the blend leaves
// on top (255 where w is 0, else 0). A blend run holds no transparent pixel.
// A shade run's words hold one byte per pixel, packed in memory order:
// w = 256 - a of a translucent pixel whose colour bytes are all 0, for which
// the blend is (d * w) >> 8 and the top byte 0. A frame's list of words ends
// with kRunPadWords more, so that a kernel may load a whole vector where a
// run's last bytes begin.
// Eight bytes a run: the cars alone hold hundreds of thousands of them.
struct AlphaRun {
    uint16_t x;           // first column in the frame
    uint16_t length;      // pixels
    uint32_t pixel : 30;  // index of its first word in the frame's pixel list
    uint32_t kind : 2;    // AlphaRunKind
};
static_assert(sizeof(AlphaRun) == 8, "a run is kept in eight bytes");
constexpr int kRunPadWords = 2;

// One clipped blit: the visible columns [left, left + width) of the frame's
// rows [top, top + height), landing at target with the given pitch.
struct RunBlitJob {
    const AlphaRun* runs;
    const int32_t* rowFirst;  // index of each row's first run; one more entry at the end
    const uint32_t* pixels;
    int frameWidth;  // columns of the frame
    int left, top, width, height;
    uint8_t* target;  // where pixel (left, top) of the frame lands
    int pitch;        // bytes between target rows
};

// Each kernel puts a blend run's pixels as (d * w + s * (256 - w)) >> 8 for
// each colour byte: exactly what SDL 1.2's run-coded per-pixel-alpha blit
// writes onto a 32-bit target, (s * a + d * (256 - a)) >> 8 with the top
// byte 0, and the picture's pixel where it is opaque.
void blitRunsPlain(const RunBlitJob& job);
void blitRunsSse2(const RunBlitJob& job);  // x86 only
void blitRunsAvx2(const RunBlitJob& job);  // x86 only, on a processor with AVX2

// Rows of rowBytes bytes from source to target (a restore from a canvas):
// the AVX2 path copies them itself, rows of a car's width being too short to
// be worth a library call each.
void copyRowsAvx2(uint8_t* target, int targetPitch, const uint8_t* source, int sourcePitch, int rowBytes, int rows);

// The rows of one restore within a batch of them (see run_blit.h): rows
// [firstRow, firstRow + rows) of the target, columns [x0, x1) of 4-byte
// pixels, target and source pointing at (x0, firstRow). Per row, done[row]
// holds the columns [left, right) the batch has copied; they are left
// out, and the stretch grows by what joins it.
struct CopiedStretch {
    int16_t left, right;
};
void copyRowsOncePlain(uint8_t* target, int targetPitch, const uint8_t* source, int sourcePitch, int x0, int x1,
                       int firstRow, int rows, CopiedStretch* done);
void copyRowsOnceAvx2(uint8_t* target, int targetPitch, const uint8_t* source, int sourcePitch, int x0, int x1,
                      int firstRow, int rows, CopiedStretch* done);
