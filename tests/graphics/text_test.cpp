// tests/graphics/text_test.cpp -- the glyph map, the layout of text with a
// small fixture font, and the layout of numbers with fixture digits.
#include "graphics/text.h"

#include "graphics_fixture.h"

using namespace testgfx;

namespace {

constexpr int kGlyphA = 0, kGlyphB = 1, kGlyphDot = 36;

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        openScreen();
        freshBank(kGrey);
        fill(screen, kBlue);
        buildGlyphMap();
        // Every glyph 10 wide except A (20) and B (22); each has its own
        // colour and its hot spot at the middle of its bottom edge.
        SpriteRecordData font;
        for (int g = 0; g < 50; ++g) {
            const int w = g == kGlyphA ? 20 : g == kGlyphB ? 22 : 10;
            font.push_back(solidFrame(w, 30, w / 2, 30, 0x010000 * (g + 1)));
        }
        buildSprite(spriteBank[SpriteFont], font);
        SpriteRecordData digits;
        for (int d = 0; d < 10; ++d) digits.push_back(solidFrame(10 + d, 16, (10 + d) / 2, 8, 0x000100 * (d + 1)));
        buildSprite(spriteBank[SpriteDigits], digits);
    }
    static uint32_t glyphColour(int g) { return 0x010000u * (g + 1); }
    static uint32_t digitColour(int d) { return 0x000100u * (d + 1); }
};

}  // namespace

TEST_F(TextTest, GlyphMapSharesGlyphsBetweenTheTwoAlphabets) {
    struct Case {
        unsigned char c;
        int glyph;
    };
    const Case cases[] = {{'A', 0},  {'a', 0},  {'Z', 25}, {'z', 25}, {'0', 26}, {'9', 35}, {'.', 36},
                          {',', 36}, {'-', 37}, {'_', 37}, {'!', 38}, {'|', 38}, {'?', 39}, {'$', 45},
                          {'(', 46}, {'[', 46}, {')', 47}, {']', 47}, {'&', 48}, {';', 49}, {' ', -1},
                          {'@', -1}, {'~', -1}, {200, -1}, {255, -1}, {0, -1}};
    for (const Case& c : cases) EXPECT_EQ(glyphMap[c.c], c.glyph) << int(c.c);
}

TEST_F(TextTest, WidthCountsGlyphsGapsAndSpaces) {
    struct Case {
        const char* text;
        int width;
    };
    const Case cases[] = {
        {"AB", 20 + 2 + 22},
        {"A", 20},            // a trailing glyph adds no gap
        {"A ", 20 + 2 + 30},  // a trailing space adds 30
        {" ", 30},
        {"@~#", 0},  // nothing with a glyph
        {"A@", 22},  // the gap counts before any following character
        {"", 0},
        {"\xC3\xA9", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(textWidth(c.text), c.width) << c.text;
}

TEST_F(TextTest, DrawPlacesEachGlyphByItsMiddle) {
    drawText(100, 300, "AB");
    // A is drawn at (110, 300): 100 to 119; B at (133, 300): 122 to 143.
    EXPECT_EQ(screenAt(100, 299), glyphColour(kGlyphA));
    EXPECT_EQ(screenAt(119, 270), glyphColour(kGlyphA));
    EXPECT_EQ(screenAt(120, 299), kBlue);
    EXPECT_EQ(screenAt(121, 299), kBlue);
    EXPECT_EQ(screenAt(122, 299), glyphColour(kGlyphB));
    EXPECT_EQ(screenAt(143, 299), glyphColour(kGlyphB));
    EXPECT_EQ(screenAt(144, 299), kBlue);
    EXPECT_EQ(screenAt(110, 300), kBlue);  // glyphs lie above the text's y
}

TEST_F(TextTest, SpaceAdvances28AndUnknownCharactersNothing) {
    drawText(100, 300, "a @,");
    // a: 100..119, then the space moves 28 after the gap: the comma (the dot
    // glyph, 10 wide) starts at 100 + 22 + 28 = 150.
    EXPECT_EQ(screenAt(100, 299), glyphColour(kGlyphA));
    EXPECT_EQ(screenAt(149, 299), kBlue);
    EXPECT_EQ(screenAt(150, 299), glyphColour(kGlyphDot));
    EXPECT_EQ(screenAt(159, 299), glyphColour(kGlyphDot));
}

TEST_F(TextTest, DrawIntoATarget) {
    SDL_Surface* canvas = spriteBank[SpriteMenuCanvas].surfaces[0];
    drawText(0, 40, "A", canvas);
    EXPECT_EQ(pixelAt(canvas, 0, 39), glyphColour(kGlyphA));
    EXPECT_EQ(screenAt(0, 39), kBlue);
}

TEST_F(TextTest, NumberWidthSumsDigitsWithOnePixelBetween) {
    EXPECT_EQ(numberWidth(0), 10);
    EXPECT_EQ(numberWidth(7), 17);
    EXPECT_EQ(numberWidth(105), 11 + 10 + 15 + 2);
    EXPECT_EQ(numberWidth(999), 19 * 3 + 2);
}

TEST_F(TextTest, OneDigitNumberSitsOnItsPoint) {
    // Digit 7 is 17 wide here: r = 950 + 8 = 958, drawn at 958 - 8 = 950.
    drawNumber(950, 400, 7);
    EXPECT_EQ(screenAt(942, 400), digitColour(7));
    EXPECT_EQ(screenAt(958, 400), digitColour(7));
    EXPECT_EQ(screenAt(941, 400), kBlue);
    EXPECT_EQ(screenAt(959, 400), kBlue);
    EXPECT_EQ(screenAt(950, 392), digitColour(7));  // centred vertically
    EXPECT_EQ(screenAt(950, 391), kBlue);
}

TEST_F(TextTest, NumberIsDrawnRightToLeftCentred) {
    // 105 is 38 wide, so its right edge is r = 519: the 5 (15 wide) is drawn
    // at 512 and covers 505 to 519; r moves to 503 and the 0 (10 wide), drawn
    // at 498, covers 493 to 502; r moves to 492 and the 1 (11 wide), drawn at
    // 487, covers 482 to 492.
    drawNumber(500, 400, 105);
    const struct {
        int x;
        uint32_t colour;
    } spans[] = {{481, kBlue},          {482, digitColour(1)}, {492, digitColour(1)}, {493, digitColour(0)},
                 {502, digitColour(0)}, {503, kBlue},          {504, kBlue},          {505, digitColour(5)},
                 {519, digitColour(5)}, {520, kBlue}};
    for (const auto& s : spans) EXPECT_EQ(screenAt(s.x, 400), s.colour) << s.x;
}

TEST_F(TextTest, EraseNumberRestoresItsCentredBoxFromThePlayCanvas) {
    drawNumber(500, 400, 105);
    fill(screen, kRed, 470, 380, 60, 40);
    eraseNumber(500, 400, 105);
    // W = 38, H = 16: from (481, 392) to (519, 408).
    EXPECT_EQ(screenAt(481, 392), kGrey);
    EXPECT_EQ(screenAt(519, 408), kGrey);
    EXPECT_EQ(screenAt(480, 400), kRed);
    EXPECT_EQ(screenAt(520, 400), kRed);
    EXPECT_EQ(screenAt(500, 391), kRed);
    EXPECT_EQ(screenAt(500, 409), kRed);

    fill(spriteBank[SpriteMenuCanvas].surfaces[0], kGreen);
    eraseNumber(500, 400, 105, spriteBank[SpriteMenuCanvas].surfaces[0]);
    EXPECT_EQ(screenAt(500, 400), kGreen);
}
