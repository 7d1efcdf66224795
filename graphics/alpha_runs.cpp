// graphics/alpha_runs.cpp -- building a frame's run lists from its surface in
// the screen's format: long opaque stretches become copies, transparent
// stretches are skipped, long stretches of shadow are shaded, the rest is
// blended.
#include "graphics/alpha_runs.h"

namespace {

constexpr Uint32 kAlphaMask = 0xFF000000;
constexpr Uint32 kColourMask = 0x00FFFFFF;
// An opaque stretch shorter than this is cheaper blended with its neighbours
// (the blend puts an opaque pixel as it is) than copied on its own.
constexpr int kMinCopyRun = 16;
// A stretch of black translucent pixels shorter than this is blended with
// its neighbours rather than shaded as a run of its own.
constexpr int kMinShadeRun = 12;

enum PixelPlan : uint8_t { PlanSkip, PlanCopy, PlanBlend, PlanShade };

uint32_t alphaOf(uint32_t pixel) { return pixel >> 24; }

// What happens to each pixel of one row.
void planRow(const uint32_t* row, int width, std::vector<uint8_t>& plan) {
    plan.assign(static_cast<size_t>(width), PlanSkip);
    for (int x = 0; x < width;) {
        const uint32_t a = alphaOf(row[x]);
        int end = x + 1;
        if (a == 255) {
            while (end < width && alphaOf(row[end]) == 255) ++end;
            const uint8_t p = end - x >= kMinCopyRun ? PlanCopy : PlanBlend;
            for (int i = x; i < end; ++i) plan[static_cast<size_t>(i)] = p;
        } else if (a != 0) {
            // A shadow's pixels are black: each needs only its weight.
            while (end < width && alphaOf(row[end]) != 0 && alphaOf(row[end]) != 255 &&
                   ((row[end] ^ row[x]) & kColourMask) == 0)
                ++end;
            const uint8_t p = (row[x] & kColourMask) == 0 && end - x >= kMinShadeRun ? PlanShade : PlanBlend;
            for (int i = x; i < end; ++i) plan[static_cast<size_t>(i)] = p;
        }
        x = end;
    }
}

// A blend run's words, prepared as run_kernels.h describes: two planes, the
// products of bytes 0 and 2, then byte 1's with the weight and top byte.
void appendBlendWords(const uint32_t* row, int from, int to, std::vector<uint32_t>& words) {
    const size_t first = words.size();
    const size_t n = static_cast<size_t>(to - from);
    words.resize(first + 2 * n);
    for (size_t i = 0; i < n; ++i) {
        const uint32_t pixel = row[static_cast<size_t>(from) + i];
        const uint32_t a = alphaOf(pixel);
        const bool opaque = a == 255;
        const uint32_t scale = opaque ? 256 : a;
        const uint32_t weight = opaque ? 0 : 256 - a;
        const uint32_t top = opaque ? 255 : 0;
        const uint32_t p0 = (pixel & 0xFF) * scale, p1 = ((pixel >> 8) & 0xFF) * scale;
        const uint32_t p2 = ((pixel >> 16) & 0xFF) * scale;
        words[first + i] = p0 | p2 << 16;
        words[first + n + i] = p1 | weight << 16 | top << 24;
    }
}

// A shade run's weights, one byte a pixel, in words of four.
void appendShadeWeights(const uint32_t* row, int from, int to, std::vector<uint32_t>& words) {
    const size_t first = words.size();
    const size_t n = static_cast<size_t>(to - from);
    words.resize(first + (n + 3) / 4, 0);
    uint8_t* weights = reinterpret_cast<uint8_t*>(words.data() + first);
    for (size_t i = 0; i < n; ++i) weights[i] = static_cast<uint8_t>(256 - alphaOf(row[static_cast<size_t>(from) + i]));
}

}  // namespace

std::unique_ptr<FrameRuns> buildFrameRuns(SDL_Surface* surface) {
    if (surface == nullptr || surface->pixels == nullptr || (surface->flags & SDL_SRCALPHA) == 0) return nullptr;
    if ((surface->flags & SDL_RLEACCEL) != 0) return nullptr;  // SDL holds its pixels coded
    const SDL_PixelFormat* f = surface->format;
    if (f->BytesPerPixel != 4 || f->Amask != kAlphaMask || (f->Rmask | f->Gmask | f->Bmask) != kColourMask)
        return nullptr;
    // Each colour byte must be one channel for the per-byte blend.
    for (Uint32 mask : {f->Rmask, f->Gmask, f->Bmask})
        if (mask != 0xFF && mask != 0xFF00 && mask != 0xFF0000) return nullptr;
    auto runs = std::make_unique<FrameRuns>();
    runs->width = surface->w;
    runs->height = surface->h;
    runs->redMask = f->Rmask;
    runs->greenMask = f->Gmask;
    runs->blueMask = f->Bmask;
    runs->rowFirst.reserve(static_cast<size_t>(surface->h) + 1);
    std::vector<uint8_t> plan;
    for (int y = 0; y < surface->h; ++y) {
        runs->rowFirst.push_back(static_cast<int32_t>(runs->runs.size()));
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                                static_cast<size_t>(y) * surface->pitch);
        planRow(row, surface->w, plan);
        for (int x = 0; x < surface->w;) {
            const uint8_t p = plan[static_cast<size_t>(x)];
            int end = x + 1;
            while (end < surface->w && plan[static_cast<size_t>(end)] == p) ++end;
            if (p != PlanSkip) {
                runs->runs.push_back(AlphaRun{x, end - x, static_cast<int32_t>(runs->pixels.size()),
                                              p == PlanCopy    ? RunCopy
                                              : p == PlanShade ? RunShade
                                                               : RunBlend});
                if (p == PlanCopy)
                    runs->pixels.insert(runs->pixels.end(), row + x, row + end);
                else if (p == PlanShade)
                    appendShadeWeights(row, x, end, runs->pixels);
                else
                    appendBlendWords(row, x, end, runs->pixels);
            }
            x = end;
        }
    }
    runs->rowFirst.push_back(static_cast<int32_t>(runs->runs.size()));
    return runs;
}
