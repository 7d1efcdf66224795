// tests/tools/colour_vision_test.cpp -- no item and no wagon kind is told
// apart from another by its colour alone: each is rendered on the board's
// felt, seen as with protanopia, deuteranopia and tritanopia (Machado,
// Oliveira and Fernandes 2009, full severity) and in grey, and every pair
// must still differ by a clear margin.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "graphics/sprite_ids.h"
#include "tests/tools/sprites_dat.h"

namespace {

const std::string kResources = FERROWICK_BUILD_DIR "/Resources";

using sprites_dat::Picture;

using Rgb = std::array<double, 3>;  // linear light, 0 to 1

double toLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double toSrgb(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

// The board's felt, on which items and wagons are seen.
const Rgb kFelt = {toLinear(0x4F / 255.0), toLinear(0x7D / 255.0), toLinear(0x46 / 255.0)};

// A picture of the given size around its hot spot, composited on the felt.
std::vector<Rgb> onFelt(const Picture& p, int size) {
    std::vector<Rgb> out(static_cast<size_t>(size) * size, kFelt);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const int tx = x - p.hotX + size / 2, ty = y - p.hotY + size / 2;
            if (tx < 0 || ty < 0 || tx >= size || ty >= size) continue;
            const uint8_t* px = &p.pixels[(static_cast<size_t>(y) * p.w + x) * p.bpp];
            const double a = p.bpp == 4 ? px[3] / 255.0 : 1.0;
            Rgb& t = out[static_cast<size_t>(ty) * size + tx];
            for (int c = 0; c < 3; ++c) t[c] = t[c] * (1 - a) + toLinear(px[c] / 255.0) * a;
        }
    return out;
}

using Matrix = std::array<std::array<double, 3>, 3>;
const Matrix kProtanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Matrix kDeuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
const Matrix kTritanopia = {
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

enum class Vision { Protanopia, Deuteranopia, Tritanopia, Grey };
const char* visionName(Vision v) {
    switch (v) {
    case Vision::Protanopia: return "protanopia";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Tritanopia: return "tritanopia";
    default: return "greyscale";
    }
}

// The colour as seen, in sRGB from 0 to 255.
Rgb seen(const Rgb& c, Vision v) {
    Rgb out{};
    if (v == Vision::Grey) {
        const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
        out = {y, y, y};
    } else {
        const Matrix& m = v == Vision::Protanopia     ? kProtanopia
                          : v == Vision::Deuteranopia ? kDeuteranopia
                                                      : kTritanopia;
        for (int r = 0; r < 3; ++r) out[r] = m[r][0] * c[0] + m[r][1] * c[1] + m[r][2] * c[2];
    }
    for (double& x : out) x = 255.0 * toSrgb(x);
    return out;
}

// The mean distance between the two pictures as seen, over the pixels where
// either differs from the bare felt: 0 for two pictures told apart by
// colour alone and seen alike.
double seenDifference(const std::vector<Rgb>& a, const std::vector<Rgb>& b, Vision v) {
    const Rgb felt = seen(kFelt, v);
    double sum = 0;
    int counted = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const Rgb sa = seen(a[i], v), sb = seen(b[i], v);
        auto distance = [](const Rgb& p, const Rgb& q) {
            return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                             (p[2] - q[2]) * (p[2] - q[2]));
        };
        if (distance(sa, felt) < 4 && distance(sb, felt) < 4) continue;
        sum += distance(sa, sb);
        ++counted;
    }
    return counted ? sum / counted : 0;
}

// Mean distance per pixel below which two pictures read as the same at a
// glance; two plain lacquer colours seen alike by a dichromat come to a few
// units, a different load or symbol to many tens.
constexpr double kLeastDifference = 20.0;

TEST(ColourVision, EveryItemAndWagonKindStaysDistinctWithoutColour) {
    const std::vector<sprites_dat::Frames> sprites = sprites_dat::read(kResources + "/sprites.dat");
    if (sprites.empty()) GTEST_SKIP() << "no generated sprites in this build";
    const struct {
        int sprite;
        const char* name;
    } kinds[] = {
        {SpriteItemWagon, "wagon item"},        {SpriteItemStretch, "stretch item"},
        {SpriteItemCompact, "compact item"},    {SpriteItemSpeed, "speed item"},
        {SpriteItemLife, "life item"},          {SpriteWagonFirst, "wagon kind 2"},
        {SpriteWagonFirst + 1, "wagon kind 3"}, {SpriteWagonFirst + 2, "wagon kind 4"},
        {SpriteWagonLast, "wagon kind 5"},
    };
    constexpr int kSize = 64;
    std::vector<std::vector<Rgb>> pictures;
    // The first frame: the item at rest, the car facing up.
    for (const auto& k : kinds) pictures.push_back(onFelt(sprites[static_cast<size_t>(k.sprite)].at(0), kSize));
    for (Vision v : {Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia, Vision::Grey})
        for (size_t a = 0; a < pictures.size(); ++a)
            for (size_t b = a + 1; b < pictures.size(); ++b) {
                const double d = seenDifference(pictures[a], pictures[b], v);
                EXPECT_GE(d, kLeastDifference)
                    << kinds[a].name << " and " << kinds[b].name << " seen with " << visionName(v);
            }
}

// The measure itself: a red and a green square of equal lightness, which a
// deuteranope cannot tell apart, come out close; a plain square and a
// striped one of the same colour far apart.
TEST(ColourVision, TheMeasureSeesColourAloneAsTooLittle) {
    auto square = [](uint8_t r, uint8_t g, uint8_t b, bool striped) {
        Picture p{32, 32, 16, 16, 4, std::vector<uint8_t>(32 * 32 * 4, 0)};
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const bool inside = !striped || (y / 2) % 2 == 0;
                uint8_t* px = &p.pixels[(static_cast<size_t>(y) * 32 + x) * 4];
                px[0] = r, px[1] = g, px[2] = b, px[3] = inside ? 255 : 0;
            }
        return onFelt(p, 64);
    };
    const auto red = square(0xC0, 0x60, 0x30, false), green = square(0x80, 0x78, 0x30, false);
    EXPECT_LT(seenDifference(red, green, Vision::Deuteranopia), kLeastDifference);
    EXPECT_GE(seenDifference(red, square(0xC0, 0x60, 0x30, true), Vision::Deuteranopia), kLeastDifference);
}

}  // namespace
