// tests/graphics/sprite_decode_test.cpp -- one sprite record into SDL
// surfaces: empty records, both pixel sizes, rows at the surface's pitch, and
// records that do not fit their image.
#include "graphics/blit.h"
#include "graphics_fixture.h"

using namespace testgfx;

namespace {

class DecodeTest : public ::testing::Test {
protected:
    void SetUp() override { openScreen(); }
};

// A frame whose pixels differ everywhere: pixel (x, y) is (x, y, x + y).
SpriteFrameData gradientFrame(int width, int height, int bytesPerPixel) {
    SpriteFrameData f;
    f.width = width;
    f.height = height;
    f.hotX = 1;
    f.hotY = 2;
    f.bytesPerPixel = bytesPerPixel;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            f.pixels.push_back(static_cast<uint8_t>(x));
            f.pixels.push_back(static_cast<uint8_t>(y));
            f.pixels.push_back(static_cast<uint8_t>(x + y));
            if (bytesPerPixel == 4) f.pixels.push_back(static_cast<uint8_t>(255 - x));
        }
    return f;
}

}  // namespace

TEST_F(DecodeTest, ZeroFramesGiveAnEmptySpriteAndAdvance) {
    const std::vector<uint8_t> bytes = {0, 0, 0xAB};
    Sprite sprite;
    size_t position = 0;
    ASSERT_TRUE(decodeSprite(sprite, bytes.data(), bytes.size(), position));
    EXPECT_EQ(sprite.frameCount, 0);
    EXPECT_TRUE(sprite.surfaces.empty());
    EXPECT_TRUE(sprite.frames.empty());
    EXPECT_EQ(position, 2u);
}

// Both pixel sizes, and widths whose rows do not fill a 4-byte pitch: every
// pixel must land where it belongs, so no row is sheared.
TEST_F(DecodeTest, PixelsLandRowByRowAtThePitch) {
    for (int bpp : {3, 4}) {
        for (int width : {1, 5, 7, 8}) {
            SCOPED_TRACE(testing::Message() << bpp << " bytes, width " << width);
            Sprite sprite;
            buildSprite(sprite, {gradientFrame(width, 6, bpp)});
            ASSERT_EQ(sprite.frameCount, 1);
            SDL_Surface* s = sprite.surfaces[0];
            ASSERT_EQ(s->format->BytesPerPixel, bpp);
            EXPECT_EQ(s->format->Rmask, 0x000000FFu);
            EXPECT_EQ(s->format->Gmask, 0x0000FF00u);
            EXPECT_EQ(s->format->Bmask, 0x00FF0000u);
            EXPECT_EQ(s->format->Amask, bpp == 4 ? 0xFF000000u : 0u);
            EXPECT_EQ((s->flags & SDL_SRCALPHA) != 0, bpp == 4);
            EXPECT_EQ((s->flags & SDL_SRCCOLORKEY), 0u);
            const SpriteFrame& f = sprite.frames[0];
            EXPECT_EQ(f.width, width);
            EXPECT_EQ(f.height, 6);
            EXPECT_EQ(f.hotX, 1);
            EXPECT_EQ(f.hotY, 2);
            EXPECT_EQ(f.bytesPerPixel, bpp);
            for (int y = 0; y < 6; ++y) {
                for (int x = 0; x < width; ++x) {
                    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * bpp;
                    ASSERT_EQ(p[0], x);
                    ASSERT_EQ(p[1], y);
                    ASSERT_EQ(p[2], x + y);
                    if (bpp == 4) {
                        ASSERT_EQ(p[3], 255 - x);
                    }
                }
            }
        }
    }
}

// Drawn on the screen, a 5-pixel-wide opaque frame shows each row in place.
TEST_F(DecodeTest, NarrowOpaqueFrameShowsUnsheared) {
    Sprite sprite;
    buildSprite(sprite, {gradientFrame(5, 4, 3)});
    drawFrame(sprite, 201, 102, 0);  // top-left at (200, 100)
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(screenAt(200 + x, 100 + y), static_cast<uint32_t>((x << 16) | (y << 8) | (x + y)));
}

TEST_F(DecodeTest, AlphaFrameBlendsOverTheScreen) {
    fill(screen, kBlue);
    SpriteFrameData clear = solidFrame(2, 1, 0, 0, kRed, 4);
    clear.pixels[3] = 0;  // the first pixel transparent, the second opaque
    Sprite sprite;
    buildSprite(sprite, {clear});
    drawFrame(sprite, 10, 10, 0);
    EXPECT_EQ(screenAt(10, 10), kBlue);
    // SDL's blend of a fully opaque pixel may keep one unit of the colour below.
    const uint32_t opaque = screenAt(11, 10);
    EXPECT_GE(opaque >> 16, 0xFEu);
    EXPECT_LE(opaque & 0xFFFF, 1u);
}

TEST_F(DecodeTest, SeveralRecordsDecodeInSequence) {
    std::vector<uint8_t> bytes;
    appendSpriteRecord(bytes, {solidFrame(2, 2, 0, 0, kRed), solidFrame(3, 1, 1, 0, kGreen, 4)});
    appendSpriteRecord(bytes, {});
    appendSpriteRecord(bytes, {solidFrame(1, 1, 0, 0, kBlue)});
    Sprite a, b, c;
    size_t position = 0;
    ASSERT_TRUE(decodeSprite(a, bytes.data(), bytes.size(), position));
    ASSERT_TRUE(decodeSprite(b, bytes.data(), bytes.size(), position));
    ASSERT_TRUE(decodeSprite(c, bytes.data(), bytes.size(), position));
    EXPECT_EQ(position, bytes.size());
    EXPECT_EQ(a.frameCount, 2);
    EXPECT_EQ(a.frames[1].width, 3);
    EXPECT_EQ(b.frameCount, 0);
    EXPECT_EQ(c.frameCount, 1);
}

// Each way a record can fail to fit: refused, the sprite left empty and the
// position where it was.
TEST_F(DecodeTest, RecordsThatDoNotFitAreRefused) {
    const std::vector<uint8_t> good = recordBytes({solidFrame(3, 2, 1, 1, kRed), solidFrame(2, 2, 0, 0, kGreen, 4)});
    auto withU16 = [&](size_t offset, unsigned value) {
        std::vector<uint8_t> b = good;
        b[offset] = static_cast<uint8_t>(value >> 8);
        b[offset + 1] = static_cast<uint8_t>(value);
        return b;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"nothing", {}},
        {"half a count", {0}},
        {"count without frames", {0, 1}},
        {"header cut short", std::vector<uint8_t>(good.begin(), good.begin() + 9)},
        {"pixels cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"more frames than present", withU16(0, 3)},
        {"count far past the file", withU16(0, 0xFFFF)},
        {"2 bytes a pixel", withU16(10, 2)},
        {"5 bytes a pixel", withU16(10, 5)},
        {"0 bytes a pixel", withU16(10, 0)},
        {"width past the pixels", withU16(2, 4)},
        {"height past the pixels", withU16(4, 0xFFFF)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite sprite;
        buildSprite(sprite, {solidFrame(1, 1, 0, 0, kRed)});  // a decode replaces what was there
        size_t position = 0;
        EXPECT_FALSE(decodeSprite(sprite, c.bytes.data(), c.bytes.size(), position));
        EXPECT_EQ(position, 0u);
        EXPECT_EQ(sprite.frameCount, 0);
        EXPECT_TRUE(sprite.surfaces.empty());
        EXPECT_TRUE(sprite.frames.empty());
    }
}

// A side beyond any picture the game shows is refused even when the file
// holds all its pixels.
TEST_F(DecodeTest, OversizedFrameIsRefused) {
    const std::vector<uint8_t> bytes = recordBytes({solidFrame(5000, 1, 0, 0, kRed)});
    Sprite sprite;
    size_t position = 0;
    EXPECT_FALSE(decodeSprite(sprite, bytes.data(), bytes.size(), position));
    EXPECT_EQ(sprite.frameCount, 0);
}

TEST_F(DecodeTest, EmptyFramesDecode) {
    Sprite sprite;
    buildSprite(sprite, {solidFrame(0, 0, 0, 0, kRed), solidFrame(0, 3, 0, 0, kRed), solidFrame(4, 0, 0, 0, kRed, 4)});
    EXPECT_EQ(sprite.frameCount, 3);
    drawFrame(sprite, 10, 10, 1);
}

TEST_F(DecodeTest, CanvasIsABlackOpaqueScreenSizedFrame) {
    Sprite canvas;
    ASSERT_TRUE(makeCanvasSprite(canvas, 1024, 768));
    ASSERT_EQ(canvas.frameCount, 1);
    EXPECT_EQ(canvas.frames[0].hotX, 512);
    EXPECT_EQ(canvas.frames[0].hotY, 384);
    EXPECT_EQ(canvas.frames[0].bytesPerPixel, 3);
    EXPECT_EQ(canvas.surfaces[0]->format->BytesPerPixel, 3);
    EXPECT_EQ(pixelAt(canvas.surfaces[0], 1023, 767), 0u);
    ASSERT_TRUE(makeCanvasSprite(canvas, 7, 5));  // remaking replaces the frame
    EXPECT_EQ(canvas.frames[0].hotX, 3);
    EXPECT_EQ(canvas.frames[0].hotY, 2);
}

// Moving a sprite hands its surfaces over; the source is left empty, so the
// surfaces are freed once, by the new owner.
TEST_F(DecodeTest, MoveHandsOverTheSurfaces) {
    Sprite a;
    buildSprite(a, {solidFrame(2, 2, 0, 0, kRed)});
    SDL_Surface* surface = a.surfaces[0];
    surface->refcount++;  // keep it alive to watch the bank let go of it
    Sprite b(std::move(a));
    EXPECT_EQ(a.frameCount, 0);
    EXPECT_TRUE(a.surfaces.empty());
    EXPECT_EQ(b.surfaces[0], surface);
    Sprite c;
    buildSprite(c, {solidFrame(1, 1, 0, 0, kGreen)});
    c = std::move(b);
    EXPECT_EQ(c.surfaces[0], surface);
    EXPECT_EQ(surface->refcount, 2);
    freeSprite(c);
    freeSprite(c);  // freeing an empty sprite does nothing
    EXPECT_EQ(surface->refcount, 1);
    SDL_FreeSurface(surface);
}
