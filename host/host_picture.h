// host/host_picture.h -- where the game picture lies in a view of any
// size (the largest rectangle of the picture's shape, centred, bars on the
// other axis), pointer positions mapped through it, and the scaler that
// draws the picture into that rectangle, whole or one changed area at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "host/host_changes.h"
#include "host/host_scale_kernels.h"

struct PictureRect {
    int x, y, w, h;
};

// The largest rectangle of the source's shape that fits an area, centred;
// 0 by 0 when the area is empty.
PictureRect hostPictureRect(int areaWidth, int areaHeight, int sourceWidth, int sourceHeight);

// A position in the area's pixels mapped into a scene of sceneWidth by
// sceneHeight laid over the picture rectangle, clamped into the scene.
// Returns false when the position lies outside the picture (on a bar).
bool hostMapThroughPicture(double x, double y, PictureRect picture, int sceneWidth, int sceneHeight, int& sceneX,
                           int& sceneY);

// Draws a source picture into a destination of another size: nearest pixel
// at exact whole-number scales, else bilinear. Every destination pixel
// depends only on its position and the source, so redrawing one area gives
// exactly the pixels a whole redraw would.
class PictureScaler {
public:
    void configure(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight);
    int targetWidth() const { return targetWidth_; }
    int targetHeight() const { return targetHeight_; }
    bool configuredFor(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight) const;
    // Whole-number scale: each source pixel becomes a square of pixels.
    bool nearest() const { return nearest_; }

    // The destination area whose pixels read any pixel of a source area:
    // exactly the pixels whose taps reach into it, no margin beyond.
    ChangeRect affectedBy(ChangeRect source) const;

    // Recomputes the destination pixels inside `area` (destination
    // coordinates). Pixels are 32-bit 0x00RRGGBB; pitches in pixels.
    void scale(const uint32_t* source, int sourcePitch, uint32_t* target, int targetPitch, ChangeRect area);

    // Whether the scaler uses the processor's AVX2 (when it has it); tests
    // turn it off to check the other path gives the same pixels.
    static bool wideKernels();
    static void setWideKernels(bool on);

private:
    struct Tap {
        int first;
        int second;
        uint32_t weight;  // of the second, 0..255
    };
    static void buildAxis(std::vector<Tap>& taps, int sourceSize, int targetSize, bool nearest);
    // Per source position s along an axis: the first destination pixel
    // that reads s or beyond, and one past the last that reads s or before.
    static void buildReach(std::vector<int>& startAt, std::vector<int>& endAt, const std::vector<Tap>& taps,
                           int sourceSize);
    void buildBlocks();
    void scaleRow(const uint32_t* line, uint32_t* out, int x0, int x1, bool stream) const;
    // The source columns [from, to) blended for destination columns
    // [x0, x1), widened for the wide kernels to what their blocks read.
    void widenBlend(int x0, int x1, int& from, int& to) const;
    // Asks for the rows destination row y reads and writes, ahead of use.
    void fetchRowAhead(const uint32_t* source, int sourcePitch, uint32_t* target, int targetPitch, int y, int from,
                       int to, int x0, int x1) const;

    int sourceWidth_ = 0, sourceHeight_ = 0, targetWidth_ = 0, targetHeight_ = 0;
    bool nearest_ = false;
    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
    std::vector<uint32_t> blendedRow_;
    std::vector<int> columnStart_, columnEnd_, rowStart_, rowEnd_;
    // The destination columns eight at a time, with the weights laid out
    // for the wide kernel; computed once per size. A block whose taps span
    // more than eight source pixels (a picture made smaller) or run past
    // the row's end is not usable and takes the narrow path.
    std::vector<ScaleBlock> blocks_;
    std::vector<int32_t> blockBases_;
    std::vector<uint8_t> blockUsable_;
    std::vector<int> blockRunEnd_;
};
