// graphics/alpha_runs.cpp -- building a frame's run lists from its surface in
// the screen's format: long opaque stretches become copies, transparent
// stretches are skipped, long stretches of shadow are shaded, the rest is
// blended.
#include "graphics/alpha_runs.h"

#include <algorithm>
#include <cstddef>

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
    const size_t width = static_cast<size_t>(surface->w);
    const auto rowOf = [&](int y) {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                 static_cast<size_t>(y) * surface->pitch);
    };
    // Every row planned first, so that the lists are allocated once at their
    // exact sizes: the cars alone hold hundreds of frames, and lists grown by
    // doubling left a quarter of their memory unused.
    std::vector<uint8_t> plans(width * static_cast<size_t>(surface->h));
    std::vector<uint8_t> plan;
    size_t runCount = 0, wordCount = 0;
    for (int y = 0; y < surface->h; ++y) {
        planRow(rowOf(y), surface->w, plan);
        std::copy(plan.begin(), plan.end(), plans.begin() + static_cast<std::ptrdiff_t>(width * y));
        for (int x = 0; x < surface->w;) {
            const uint8_t p = plan[static_cast<size_t>(x)];
            int end = x + 1;
            while (end < surface->w && plan[static_cast<size_t>(end)] == p) ++end;
            if (p != PlanSkip) {
                ++runCount;
                const size_t n = static_cast<size_t>(end - x);
                wordCount += p == PlanCopy ? n : p == PlanShade ? (n + 3) / 4 : 2 * n;
            }
            x = end;
        }
    }
    runs->rowFirst.reserve(static_cast<size_t>(surface->h) + 1);
    runs->runs.reserve(runCount);
    runs->pixels.reserve(wordCount);
    for (int y = 0; y < surface->h; ++y) {
        runs->rowFirst.push_back(static_cast<int32_t>(runs->runs.size()));
        const uint32_t* row = rowOf(y);
        const uint8_t* rowPlan = plans.data() + width * y;
        for (int x = 0; x < surface->w;) {
            const uint8_t p = rowPlan[x];
            int end = x + 1;
            while (end < surface->w && rowPlan[end] == p) ++end;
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

SDL_Surface* surfaceFromRuns(const FrameRuns& runs) {
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, runs.width, runs.height, 32, runs.redMask,
                                                runs.greenMask, runs.blueMask, kAlphaMask);
    if (surface == nullptr) return nullptr;
    SDL_LockSurface(surface);
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    for (int y = 0; y < runs.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(y) * surface->pitch);
        std::fill(row, row + runs.width, 0u);  // transparent where no run lies
        for (int32_t r = runs.rowFirst[static_cast<size_t>(y)]; r < runs.rowFirst[static_cast<size_t>(y) + 1]; ++r) {
            const AlphaRun& run = runs.runs[static_cast<size_t>(r)];
            const uint32_t* words = runs.pixels.data() + run.pixel;
            const size_t n = static_cast<size_t>(run.length);
            uint32_t* out = row + run.x;
            if (run.kind == RunCopy) {
                std::copy(words, words + n, out);
            } else if (run.kind == RunShade) {
                const auto* weights = reinterpret_cast<const uint8_t*>(words);
                for (size_t i = 0; i < n; ++i) out[i] = (256u - weights[i]) << 24;
            } else {
                // The blend words hold each colour byte times its alpha (times
                // 256 when opaque), which divides back exactly.
                for (size_t i = 0; i < n; ++i) {
                    const uint32_t low = words[i], high = words[n + i];
                    const bool opaque = (high >> 24) == 255;
                    const uint32_t alpha = opaque ? 255 : 256 - ((high >> 16) & 0xFF);
                    const uint32_t scale = opaque ? 256 : alpha;
                    out[i] = (low & 0xFFFF) / scale | ((high & 0xFFFF) / scale) << 8 | ((low >> 16) / scale) << 16 |
                             alpha << 24;
                }
            }
        }
    }
    SDL_UnlockSurface(surface);
    SDL_SetAlpha(surface, SDL_SRCALPHA | SDL_RLEACCEL, SDL_ALPHA_OPAQUE);
    return surface;
}
