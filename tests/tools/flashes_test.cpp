// tests/tools/flashes_test.cpp -- nothing the game shows flashes more than
// three times a second over a quarter of its picture: every frame of the
// nine movies, and the lightning of the speed item as play animates it.
// A flash is a rise and a fall of relative luminance by a tenth or more of
// the whole range, the darker state below 0.8, over at least a quarter of
// the picture's area (the general flash threshold of WCAG 2).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "audio/movie_decoder.h"
#include "graphics/sprite_ids.h"
#include "tests/tools/sprites_dat.h"

namespace {

const std::string kResources = FERROWICK_BUILD_DIR "/Resources";

// One picture as relative luminance, 0 to 1, with the time it is shown.
struct LumaFrame {
    uint64_t ms = 0;
    std::vector<float> luma;
};

double toLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
float luminance(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<float>(0.2126 * toLinear(r / 255.0) + 0.7152 * toLinear(g / 255.0) +
                              0.0722 * toLinear(b / 255.0));
}

constexpr double kChange = 0.1;       // of the luminance range
constexpr double kDarkerBelow = 0.8;  // a change among brighter states is no flash
constexpr double kArea = 0.25;        // of the picture
constexpr int kMostFlashes = 3;       // in any one second
// A transition is judged between states this far apart, so that a change
// spread over a few pictures counts as the change it is.
constexpr uint64_t kTransitionMs = 80;

// The most flashes in any one second of the sequence.
int mostFlashesInASecond(const std::vector<LumaFrame>& frames) {
    // The direction of each picture's change from the one kTransitionMs
    // before it: +1 a quarter of the area brightens, -1 darkens, 0 neither.
    struct Transition {
        uint64_t ms;
        int sign;
    };
    std::vector<Transition> transitions;
    int lastSign = 0;
    size_t from = 0;
    for (size_t i = 1; i < frames.size(); ++i) {
        while (from + 1 < i && frames[from + 1].ms + kTransitionMs <= frames[i].ms) ++from;
        const std::vector<float>& a = frames[from].luma;
        const std::vector<float>& b = frames[i].luma;
        size_t up = 0, down = 0;
        for (size_t p = 0; p < a.size(); ++p) {
            const float d = b[p] - a[p];
            if (std::min(a[p], b[p]) >= kDarkerBelow) continue;
            if (d >= kChange) ++up;
            if (d <= -kChange) ++down;
        }
        const double n = static_cast<double>(a.size());
        const int sign = up >= kArea * n ? 1 : down >= kArea * n ? -1 : 0;
        // One change seen over several pictures is one transition.
        if (sign != 0 && sign != lastSign) transitions.push_back({frames[i].ms, sign});
        if (sign != 0) lastSign = sign;
    }
    int most = 0;
    for (size_t s = 0; s < transitions.size(); ++s) {
        int ups = 0, downs = 0;
        for (size_t t = s; t < transitions.size() && transitions[t].ms < transitions[s].ms + 1000; ++t)
            (transitions[t].sign > 0 ? ups : downs) += 1;
        most = std::max(most, std::min(ups, downs));
    }
    return most;
}

// A whole picture alternating between two greys, `perSecond` changes of
// state a second, at 25 pictures a second for two seconds.
std::vector<LumaFrame> blinking(double perSecond, float dark, float light, double area = 1.0) {
    std::vector<LumaFrame> frames;
    for (int i = 0; i < 50; ++i) {
        const uint64_t ms = static_cast<uint64_t>(i) * 40;
        const bool lit = static_cast<int>(ms * perSecond / 1000.0) % 2 == 1;
        LumaFrame f{ms, std::vector<float>(100, dark)};
        for (int p = 0; p < static_cast<int>(area * 100); ++p) f.luma[static_cast<size_t>(p)] = lit ? light : dark;
        frames.push_back(std::move(f));
    }
    return frames;
}

TEST(Flashes, TheMeasureCountsRisesAndFallsOverAQuarterOfThePicture) {
    EXPECT_GE(mostFlashesInASecond(blinking(10, 0.05f, 0.9f)), 4);       // five flashes a second
    EXPECT_LE(mostFlashesInASecond(blinking(4, 0.05f, 0.9f)), 2);        // two a second
    EXPECT_EQ(mostFlashesInASecond(blinking(10, 0.05f, 0.9f, 0.2)), 0);  // a fifth of the picture
    EXPECT_EQ(mostFlashesInASecond(blinking(10, 0.85f, 1.0f)), 0);       // among bright states
    EXPECT_EQ(mostFlashesInASecond(blinking(10, 0.30f, 0.35f)), 0);      // too small a change
}

// Every picture of a movie at a small size (the flash is a matter of area,
// not of detail), with its time.
bool decodeMovie(const std::string& path, SDL_Surface* screen, std::vector<LumaFrame>& out) {
    MovieFile* file = movieOpen(path.c_str());
    if (!file) return false;
    if (!movieSelectVideoStream(file, 0)) {
        movieFree(file);
        return false;
    }
    constexpr int kW = 128, kH = 96;
    MovieVideoFrame* frame = movieCreateVideoFrame(file, screen->format, kW, kH);
    if (!frame) {
        movieFree(file);
        return false;
    }
    while (movieGetVideoFrame(file, frame)) {
        SDL_Surface* s = frame->surface;
        LumaFrame f{frame->timestamp, {}};
        f.luma.reserve(static_cast<size_t>(kW) * kH);
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                const Uint32 px = static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
                Uint8 r, g, b;
                SDL_GetRGB(px, s->format, &r, &g, &b);
                f.luma.push_back(luminance(r, g, b));
            }
        SDL_UnlockSurface(s);
        out.push_back(std::move(f));
    }
    movieFreeVideoFrame(frame);
    movieFree(file);
    return !out.empty();
}

TEST(Flashes, NoMovieFlashesMoreThanThreeTimesASecond) {
    const char* movies[] = {"railway.mov", "movie1.divx", "movie2.divx", "movie3.divx", "movie4.divx",
                            "movie5.divx", "movie6.divx", "crash.divx",  "credits.mov"};
    std::FILE* probe = std::fopen((kResources + "/movies/railway.mov").c_str(), "rb");
    if (!probe) GTEST_SKIP() << "the movies are not generated in this build";
    std::fclose(probe);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    SDL_Surface* screen = SDL_SetVideoMode(1024, 768, 32, SDL_SWSURFACE);
    ASSERT_NE(screen, nullptr);
    for (const char* name : movies) {
        std::vector<LumaFrame> frames;
        ASSERT_TRUE(decodeMovie(kResources + "/movies/" + name, screen, frames)) << name;
        EXPECT_LE(mostFlashesInASecond(frames), kMostFlashes) << name;
    }
    SDL_Quit();
}

// The speed item's lightning as play shows it: its 50 frames at 48 a
// second, judged over its own picture, the strictest reading of the area.
TEST(Flashes, TheLightningOfTheSpeedItemDoesNotFlash) {
    const std::vector<sprites_dat::Frames> sprites = sprites_dat::read(kResources + "/sprites.dat");
    if (sprites.empty()) GTEST_SKIP() << "no generated sprites in this build";
    const sprites_dat::Frames& bolt = sprites[SpriteItemSpeed];
    ASSERT_FALSE(bolt.empty());
    // The frames are cropped each to its own ink: lay them out around the
    // hot spot on the felt, over the largest of them.
    int left = 0, top = 0, right = 0, bottom = 0;
    for (const sprites_dat::Picture& p : bolt) {
        left = std::min(left, -p.hotX), top = std::min(top, -p.hotY);
        right = std::max(right, p.w - p.hotX), bottom = std::max(bottom, p.h - p.hotY);
    }
    const int w = right - left, h = bottom - top;
    std::vector<LumaFrame> frames;
    constexpr int kFramesPerSecond = 48;
    for (int lap = 0; lap < 3; ++lap)
        for (size_t i = 0; i < bolt.size(); ++i) {
            const sprites_dat::Picture& p = bolt[i];
            LumaFrame f{static_cast<uint64_t>((lap * bolt.size() + i) * 1000 / kFramesPerSecond),
                        std::vector<float>(static_cast<size_t>(w) * h, luminance(0x4F, 0x7D, 0x46))};
            for (int y = 0; y < p.h; ++y)
                for (int x = 0; x < p.w; ++x) {
                    const uint8_t* px = &p.pixels[(static_cast<size_t>(y) * p.w + x) * p.bpp];
                    const float a = p.bpp == 4 ? px[3] / 255.0f : 1.0f;
                    float& t = f.luma[static_cast<size_t>(y - p.hotY - top) * w + (x - p.hotX - left)];
                    t = t * (1 - a) + luminance(px[0], px[1], px[2]) * a;
                }
            frames.push_back(std::move(f));
        }
    EXPECT_LE(mostFlashesInASecond(frames), kMostFlashes);
}

}  // namespace
