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

constexpr int kMaxRunColumn = 0xFFFF;
constexpr size_t kMaxRunWord = (size_t{1} << 30) - 1;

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

// A blend run's words, as run_kernels.h describes: the colour bytes as they
// are, and in the top byte the weight of the target, 0 where opaque.
void appendBlendWords(const uint32_t* row, int from, int to, std::vector<uint32_t>& words) {
    for (int x = from; x < to; ++x) {
        const uint32_t pixel = row[x];
        const uint32_t a = alphaOf(pixel);
        const uint32_t weight = a == 255 ? 0 : 256 - a;
        words.push_back((pixel & kColourMask) | weight << 24);
    }
}

// A copy run's colour bytes, three a pixel, in words of four.
void appendOpaqueBytes(const uint32_t* row, int from, int to, std::vector<uint32_t>& words) {
    const size_t first = words.size();
    const size_t n = static_cast<size_t>(to - from);
    words.resize(first + (3 * n + 3) / 4, 0);
    uint8_t* bytes = reinterpret_cast<uint8_t*>(words.data() + first);
    for (size_t i = 0; i < n; ++i) {
        const uint32_t pixel = row[static_cast<size_t>(from) + i];
        bytes[3 * i] = static_cast<uint8_t>(pixel);
        bytes[3 * i + 1] = static_cast<uint8_t>(pixel >> 8);
        bytes[3 * i + 2] = static_cast<uint8_t>(pixel >> 16);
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

std::shared_ptr<const FrameRuns> buildFrameRuns(SDL_Surface* surface) {
    if (surface == nullptr || surface->pixels == nullptr || (surface->flags & SDL_SRCALPHA) == 0) return nullptr;
    if ((surface->flags & SDL_RLEACCEL) != 0) return nullptr;  // SDL holds its pixels coded
    const SDL_PixelFormat* f = surface->format;
    if (f->BytesPerPixel != 4 || f->Amask != kAlphaMask || (f->Rmask | f->Gmask | f->Bmask) != kColourMask)
        return nullptr;
    // Each colour byte must be one channel for the per-byte blend.
    for (Uint32 mask : {f->Rmask, f->Gmask, f->Bmask})
        if (mask != 0xFF && mask != 0xFF00 && mask != 0xFF0000) return nullptr;
    // A run's column and length are kept in 16 bits, as SDL's rectangles.
    if (surface->w > kMaxRunColumn) return nullptr;
    auto runs = std::make_shared<FrameRuns>();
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
                wordCount += p == PlanShade ? (n + 3) / 4 : p == PlanCopy ? (3 * n + 3) / 4 : n;
            }
            x = end;
        }
    }
    // A run finds its first word in 30 bits.
    if (wordCount > kMaxRunWord) return nullptr;
    runs->rowFirst.reserve(static_cast<size_t>(surface->h) + 1);
    runs->runs.reserve(runCount);
    runs->pixels.reserve(wordCount + kRunPadWords);
    for (int y = 0; y < surface->h; ++y) {
        runs->rowFirst.push_back(static_cast<int32_t>(runs->runs.size()));
        const uint32_t* row = rowOf(y);
        const uint8_t* rowPlan = plans.data() + width * y;
        for (int x = 0; x < surface->w;) {
            const uint8_t p = rowPlan[x];
            int end = x + 1;
            while (end < surface->w && rowPlan[end] == p) ++end;
            if (p != PlanSkip) {
                const AlphaRunKind kind = p == PlanCopy ? RunCopy : p == PlanShade ? RunShade : RunBlend;
                runs->runs.push_back(AlphaRun{static_cast<uint16_t>(x), static_cast<uint16_t>(end - x),
                                              static_cast<uint32_t>(runs->pixels.size()), static_cast<uint32_t>(kind)});
                if (p == PlanCopy)
                    appendOpaqueBytes(row, x, end, runs->pixels);
                else if (p == PlanShade)
                    appendShadeWeights(row, x, end, runs->pixels);
                else
                    appendBlendWords(row, x, end, runs->pixels);
            }
            x = end;
        }
    }
    runs->rowFirst.push_back(static_cast<int32_t>(runs->runs.size()));
    runs->pixels.resize(runs->pixels.size() + kRunPadWords, 0);
    return runs;
}

bool sameFrameRuns(const FrameRuns& a, const FrameRuns& b) {
    if (a.width != b.width || a.height != b.height || a.redMask != b.redMask || a.greenMask != b.greenMask ||
        a.blueMask != b.blueMask || a.rowFirst != b.rowFirst || a.runs.size() != b.runs.size() || a.pixels != b.pixels)
        return false;
    for (size_t i = 0; i < a.runs.size(); ++i) {
        const AlphaRun &r = a.runs[i], &s = b.runs[i];
        if (r.x != s.x || r.length != s.length || r.pixel != s.pixel || r.kind != s.kind) return false;
    }
    return true;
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
                const auto* bytes = reinterpret_cast<const uint8_t*>(words);
                for (size_t i = 0; i < n; ++i)
                    out[i] = bytes[3 * i] | bytes[3 * i + 1] << 8 | bytes[3 * i + 2] << 16 | kAlphaMask;
            } else if (run.kind == RunShade) {
                const auto* weights = reinterpret_cast<const uint8_t*>(words);
                for (size_t i = 0; i < n; ++i) out[i] = (256u - weights[i]) << 24;
            } else {
                for (size_t i = 0; i < n; ++i) {
                    const uint32_t weight = words[i] >> 24;
                    out[i] = (words[i] & kColourMask) | (weight == 0 ? 255u : 256u - weight) << 24;
                }
            }
        }
    }
    SDL_UnlockSurface(surface);
    SDL_SetAlpha(surface, SDL_SRCALPHA | SDL_RLEACCEL, SDL_ALPHA_OPAQUE);
    return surface;
}
