// tests/host/picture_scaler_test.cpp -- the scaler gives, on its wide and its
// narrow path, whole or one area at a time, exactly the pixels of the plain
// scaler it replaced (written out below as it was), at the sizes a screen
// shows the picture in and at awkward ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "host/host_picture.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// The plain scaler: per axis, each destination pixel's centre in source
// pixels less half a pixel gives a first tap and a weight of 256ths for the
// next one (whole-number scales take the nearest pixel); rows blended first,
// then the columns of the blended row, each channel (a * (256 - w) + b * w) >> 8.
struct Taps {
    std::vector<int> first, second;
    std::vector<unsigned> weight;
};

Taps plainAxis(int source, int target, bool nearest) {
    Taps taps;
    for (int d = 0; d < target; ++d) {
        int first = 0;
        unsigned weight = 0;
        if (nearest) {
            first = static_cast<int>(static_cast<long long>(d) * source / target);
        } else {
            const long long position = (2LL * d + 1) * source - target;
            if (position > 0) {
                first = static_cast<int>(position / (2LL * target));
                weight = static_cast<unsigned>(position % (2LL * target) * 256 / (2LL * target));
            }
        }
        if (first >= source - 1) {
            first = source - 1;
            weight = 0;
        }
        taps.first.push_back(first);
        taps.second.push_back(std::min(first + 1, source - 1));
        taps.weight.push_back(weight);
    }
    return taps;
}

uint32_t plainBlend(uint32_t a, uint32_t b, unsigned w) {
    uint32_t out = 0;
    for (int shift : {0, 8, 16}) {
        const uint32_t p = (a >> shift) & 0xFF, q = (b >> shift) & 0xFF;
        out |= ((p * (256 - w) + q * w) >> 8) << shift;
    }
    return out;
}

std::vector<uint32_t> plainScale(const std::vector<uint32_t>& source, int width, int height) {
    const bool nearest = width % kWidth == 0 && height % kHeight == 0 && width / kWidth == height / kHeight;
    const Taps columns = plainAxis(kWidth, width, nearest);
    const Taps rows = plainAxis(kHeight, height, nearest);
    std::vector<uint32_t> out(static_cast<size_t>(width) * height);
    std::vector<uint32_t> line(kWidth);
    for (int y = 0; y < height; ++y) {
        const uint32_t* upper = &source[static_cast<size_t>(rows.first[y]) * kWidth];
        const uint32_t* lower = &source[static_cast<size_t>(rows.second[y]) * kWidth];
        for (int x = 0; x < kWidth; ++x) line[x] = plainBlend(upper[x], lower[x], rows.weight[y]);
        for (int x = 0; x < width; ++x)
            out[static_cast<size_t>(y) * width + x] =
                plainBlend(line[columns.first[x]], line[columns.second[x]], columns.weight[x]);
    }
    return out;
}

// Every byte random, the top one too, which no path may let through.
std::vector<uint32_t> noise(unsigned seed) {
    std::mt19937 random(seed);
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
    for (uint32_t& p : pixels) p = static_cast<uint32_t>(random());
    return pixels;
}

class PictureScalerPaths : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        PictureScaler::setWideKernels(GetParam());
        if (GetParam() && !PictureScaler::wideKernels()) GTEST_SKIP() << "no AVX2 on this processor";
    }
    void TearDown() override { PictureScaler::setWideKernels(true); }
};

TEST_P(PictureScalerPaths, EveryPixelIsThePlainScalersWholeAndByAreas) {
    const std::vector<uint32_t> source = noise(5);
    const struct {
        int width, height;
    } sizes[] = {{1440, 1080}, {2880, 2160}, {1200, 900}, {1366, 1024}, {2048, 1536}, {1024, 768},
                 {800, 600},   {333, 250},   {1001, 751}, {1031, 773},  {9, 7},       {3072, 2304}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const std::vector<uint32_t> expected = plainScale(source, size.width, size.height);
        PictureScaler scaler;
        scaler.configure(kWidth, kHeight, size.width, size.height);
        // Rows that start on 32-byte lines, as the window's shared picture
        // has them, and rows that do not: the large sizes are written past
        // the caches on the first.
        for (const size_t shift : {size_t{0}, size_t{1}}) {
            std::vector<uint32_t> storage(expected.size() + 16, 0xDEADBEEF);
            uint32_t* whole = storage.data();
            while (reinterpret_cast<uintptr_t>(whole) % 32 != 0) ++whole;
            whole += shift;
            scaler.scale(source.data(), kWidth, whole, size.width, {0, 0, size.width, size.height});
            ASSERT_TRUE(std::equal(expected.begin(), expected.end(), whole)) << "shifted by " << shift;
        }
        // Areas of every alignment and width, each its own pixels only.
        std::mt19937 random(static_cast<unsigned>(size.width * 7 + size.height));
        std::vector<uint32_t> areas(expected.size(), 0xDEADBEEF);
        for (int i = 0; i < 40; ++i) {
            const int x = static_cast<int>(random() % static_cast<unsigned>(size.width));
            const int y = static_cast<int>(random() % static_cast<unsigned>(size.height));
            const int w = std::min(1 + static_cast<int>(random() % 70), size.width - x);
            const int h = std::min(1 + static_cast<int>(random() % 9), size.height - y);
            scaler.scale(source.data(), kWidth, areas.data(), size.width, {x, y, w, h});
            // The area, and a margin round it that must stay untouched.
            for (int yy = std::max(0, y - 1); yy < std::min(size.height, y + h + 1); ++yy)
                for (int xx = std::max(0, x - 9); xx < std::min(size.width, x + w + 9); ++xx) {
                    const size_t at = static_cast<size_t>(yy) * size.width + xx;
                    const bool inside = xx >= x && xx < x + w && yy >= y && yy < y + h;
                    ASSERT_EQ(areas[at], inside ? expected[at] : 0xDEADBEEFu)
                        << (inside ? "inside at " : "written outside at ") << xx << "," << yy;
                    areas[at] = 0xDEADBEEF;  // so that the next area starts clean
                }
        }
    }
}

// The destination run along one axis whose pixels read any of the source
// positions [from, to): a pixel reads its first tap, and its second one
// only when that weighs anything. Empty when none does.
std::pair<int, int> readersOf(const Taps& taps, int from, int to) {
    int low = -1, high = -1;
    for (int d = 0; d < static_cast<int>(taps.first.size()); ++d) {
        const bool reads = (taps.first[d] >= from && taps.first[d] < to) ||
                           (taps.weight[d] != 0 && taps.second[d] >= from && taps.second[d] < to);
        if (!reads) continue;
        if (low < 0) low = d;
        EXPECT_TRUE(high < 0 || high == d - 1) << "the readers of " << from << ".." << to << " are not one run";
        high = d;
    }
    return low < 0 ? std::pair{0, 0} : std::pair{low, high + 1};
}

// What a changed source area makes the scaler redraw is exactly the pixels
// that read it: a pixel too few leaves a stale one on the screen, every
// pixel too many is scaled and sent for nothing.
TEST(PictureScalerArea, AChangedAreaRedrawsExactlyThePixelsThatReadIt) {
    const struct {
        int width, height;
    } sizes[] = {{1440, 1080}, {2880, 2160}, {1366, 1024}, {2048, 1536}, {1024, 768}, {800, 600}, {1001, 751}, {9, 7}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const bool nearest =
            size.width % kWidth == 0 && size.height % kHeight == 0 && size.width / kWidth == size.height / kHeight;
        const Taps columns = plainAxis(kWidth, size.width, nearest);
        const Taps rows = plainAxis(kHeight, size.height, nearest);
        PictureScaler scaler;
        scaler.configure(kWidth, kHeight, size.width, size.height);
        std::mt19937 random(static_cast<unsigned>(size.width + 3 * size.height));
        std::vector<ChangeRect> areas = {{0, 0, 1, 1},     {kWidth - 1, kHeight - 1, 1, 1}, {0, 0, kWidth, kHeight},
                                         {-5, -5, 10, 10}, {kWidth - 3, 100, 50, 2},        {511, 383, 1, 1},
                                         {kWidth, 0, 4, 4}};
        for (int i = 0; i < 60; ++i) {
            const int x = static_cast<int>(random() % kWidth), y = static_cast<int>(random() % kHeight);
            areas.push_back({x, y, 1 + static_cast<int>(random() % 40), 1 + static_cast<int>(random() % 40)});
        }
        for (const ChangeRect& area : areas) {
            const int x0 = std::max(area.x, 0), x1 = std::min(area.x + area.w, kWidth);
            const int y0 = std::max(area.y, 0), y1 = std::min(area.y + area.h, kHeight);
            const auto [left, right] = readersOf(columns, x0, std::max(x0, x1));
            const auto [top, bottom] = readersOf(rows, y0, std::max(y0, y1));
            const ChangeRect got = scaler.affectedBy(area);
            if (right <= left || bottom <= top) {
                EXPECT_TRUE(got.w <= 0 || got.h <= 0) << area.x << "," << area.y;
                continue;
            }
            EXPECT_EQ(got.x, left) << area.x << "," << area.y << " " << area.w << "x" << area.h;
            EXPECT_EQ(got.w, right - left) << area.x << "," << area.y << " " << area.w << "x" << area.h;
            EXPECT_EQ(got.y, top) << area.x << "," << area.y << " " << area.w << "x" << area.h;
            EXPECT_EQ(got.h, bottom - top) << area.x << "," << area.y << " " << area.w << "x" << area.h;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WideAndNarrow, PictureScalerPaths, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Wide" : "Narrow"; });

}  // namespace
