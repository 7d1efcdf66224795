// tests/graphics/faded_blit_test.cpp -- a frame drawn seen through (the ghost
// train's cars): each pixel weighs its own alpha scaled by the opacity,
// against a blend worked out byte by byte, clipped at the screen's edge.
#include <gtest/gtest.h>

#include "graphics/blit.h"
#include "graphics_fixture.h"

using namespace testgfx;

namespace {

constexpr int kSide = 16;
constexpr uint32_t kBackground = 0x3C8A50;

// Every alpha value once, each pixel of its own colour.
SpriteFrameData everyAlpha() {
    SpriteFrameData f;
    f.width = f.height = kSide;
    f.hotX = f.hotY = kSide / 2;
    f.bytesPerPixel = 4;
    for (int i = 0; i < kSide * kSide; ++i) {
        f.pixels.push_back(static_cast<uint8_t>(i * 7));
        f.pixels.push_back(static_cast<uint8_t>(255 - i));
        f.pixels.push_back(static_cast<uint8_t>(i * 13 + 5));
        f.pixels.push_back(static_cast<uint8_t>(i));
    }
    return f;
}

class FadedBlit : public ::testing::Test {
protected:
    void SetUp() override {
        openScreen();
        freshBank();
        frame = everyAlpha();
        buildSprite(sprite, {frame});
    }
    Sprite sprite;
    SpriteFrameData frame;
};

// The reference: each colour byte blended on its own by the weight the
// opacity gives the pixel.
uint32_t blended(const uint8_t* rgba, uint32_t d, int opacity) {
    const uint32_t a = rgba[3];
    if (a == 0) return d;
    const uint32_t w = a == 255 ? static_cast<uint32_t>(opacity) : a * static_cast<uint32_t>(opacity) / 256;
    uint32_t out = 0;
    for (int c = 0; c < 3; ++c) {
        const uint32_t dc = d >> (16 - 8 * c) & 0xFF;
        out |= (rgba[c] * w + dc * (256 - w)) / 256 << (16 - 8 * c);
    }
    return out;
}

TEST_F(FadedBlit, EachPixelWeighsItsAlphaScaledByTheOpacity) {
    for (int opacity : {1, 64, 112, 200, 255, kFullOpacity}) {
        fill(screen, kBackground);
        drawFrameFaded(sprite, 100, 100, 0, opacity);
        for (int i = 0; i < kSide * kSide; ++i)
            ASSERT_EQ(screenAt(92 + i % kSide, 92 + i / kSide),
                      blended(&frame.pixels[static_cast<size_t>(i) * 4], kBackground, opacity))
                << "opacity " << opacity << " alpha " << i;
    }
}

// At full opacity the whole pixels are the picture's, as drawFrame puts them.
TEST_F(FadedBlit, AtFullOpacityTheWholePixelsAreThePictures) {
    Sprite solid;
    buildSprite(solid, {solidFrame(6, 5, 3, 2, kRed, 4)});
    fill(screen, kBackground);
    drawFrameFaded(solid, 50, 50, 0, kFullOpacity);
    EXPECT_EQ(screenAt(47, 48), kRed);
    EXPECT_EQ(screenAt(52, 52), kRed);
    EXPECT_EQ(screenAt(53, 52), kBackground);
}

TEST_F(FadedBlit, ItIsClippedAtTheScreensEdgeAndDrawsNothingOfNoFrame) {
    fill(screen, kBackground);
    drawFrameFaded(sprite, 2, kScreenHeight - 3, 0, kFullOpacity);  // mostly off the bottom-left corner
    drawFrameFaded(sprite, -100, -100, 0, kFullOpacity);            // wholly off
    drawFrameFaded(sprite, 300, 300, 1, kFullOpacity);              // a frame it does not have
    drawFrameFaded(sprite, 400, 400, 0, 0);                         // no opacity
    int changed = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) changed += screenAt(x, y) != kBackground;
    // The visible corner: columns 0..9 of rows 757..767, less the transparent pixels.
    EXPECT_GT(changed, 0);
    EXPECT_LE(changed, 10 * 11);
}

}  // namespace
