// tests/graphics/run_blit_test.cpp -- the game's own blits give exactly the
// bytes SDL_BlitSurface gives: every kind of alpha picture, sample frames,
// every edge and corner of the target and beyond it, on every path; and the
// row-copy restores against SDL's copy, clipped alike.
#include "graphics/run_blit.h"

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/persistent_state.h"
#include "graphics/blit.h"
#include "graphics_fixture.h"

using namespace testgfx;

namespace {

// The build folder macro must be a string literal, since it is joined to the text beside it. There
// is no trailing slash, so file names are added with one in front.
const std::string kResources = FERROWICK_BUILD_DIR "/Resources";
// Smaller than everyAlphaFrame, which is 256 wide, so even its "inside" placement is cut on both
// sides: (200 - 256) / 2 puts its left edge at -28.
constexpr int kTargetW = 200, kTargetH = 150;

// A surface in the screen's format, filled with noise in all four bytes, so
// that both what a blend writes and what a skip leaves show.
SDL_Surface* makeTarget(int w, int h) {
    // The masks are read from the screen, so openScreen must have run first. The alpha mask is 0,
    // and the caller frees the surface.
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, screen->format->Rmask, screen->format->Gmask,
                                screen->format->Bmask, 0);
}

// The same seed gives the same noise on surfaces of the same size, which is how two targets are
// made to start out alike. Rows are stepped by pitch, as a row may be padded.
void fillNoise(SDL_Surface* s, unsigned seed) {
    std::mt19937 random(seed);
    for (int y = 0; y < s->h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) row[x] = static_cast<uint32_t>(random());
    }
}

// Where the first differing pixel is, or "" when the two match byte for byte.
std::string firstDifference(SDL_Surface* a, SDL_Surface* b) {
    // Both surfaces must be 32-bit, and b at least as large as a, since only a's size is used. All
    // four bytes of a pixel count, so a blit must also leave the unused byte as SDL does. The SDL
    // result goes first, as the message names them in that order.
    for (int y = 0; y < a->h; ++y) {
        const uint32_t* ra = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(a->pixels) + y * a->pitch);
        const uint32_t* rb = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(b->pixels) + y * b->pitch);
        // Comparing whole rows first keeps matching surfaces quick; only a row known to differ is
        // searched pixel by pixel.
        if (std::memcmp(ra, rb, static_cast<size_t>(a->w) * 4) == 0) continue;
        for (int x = 0; x < a->w; ++x)
            if (ra[x] != rb[x]) {
                char text[96];
                std::snprintf(text, sizeof text, "(%d, %d): SDL %08X, ours %08X", x, y, ra[x], rb[x]);
                return text;
            }
    }
    return "";
}

// Top-left corners that put a w by h frame inside the target, across each
// edge and corner, just touching it from outside, and wholly outside.
struct Placement {
    const char* name;
    int x, y;
};

// Gives corners, not hot spots. For a 61 by 23 frame on a 200 by 150 target, "left edge" is x =
// -30, which leaves 31 columns showing, "top-right corner" is (160, -7), and "one column in at the
// left" is x = -60, where only the frame's last column shows.
std::vector<Placement> placements(int w, int h, int tw, int th) {
    return {
        {"inside", (tw - w) / 2, (th - h) / 2},
        {"left edge", -w / 2, (th - h) / 2},
        {"right edge", tw - w / 2, (th - h) / 2},
        {"top edge", (tw - w) / 2, -h / 2},
        {"bottom edge", (tw - w) / 2, th - h / 2},
        {"top-left corner", -w / 3, -h / 3},
        {"top-right corner", tw - 2 * w / 3, -h / 3},
        {"bottom-left corner", -w / 3, th - 2 * h / 3},
        {"bottom-right corner", tw - 2 * w / 3, th - 2 * h / 3},
        {"one column in at the left", 1 - w, 3},
        {"one row in at the bottom", 5, th - 1},
        {"touching the left from outside", -w, 0},
        {"touching the right from outside", tw, 0},
        {"wholly above", 10, -h - 7},
        {"wholly below", 10, th + 7},
        {"far off", -3000, 5000},
    };
}

// The plain path is checked on every machine and the vector paths only where they are available.
// BlitPath::Sdl is left out because it draws the reference.
std::vector<BlitPath> pathsToCheck() {
    std::vector<BlitPath> paths{BlitPath::Plain};
    for (BlitPath p : {BlitPath::Sse2, BlitPath::Avx2})
        if (blitPathAvailable(p)) paths.push_back(p);
    return paths;
}

// Holds a pair of equal targets, one for SDL's result and one for ours. The blit path and the
// display conversion are global settings, so the fixture puts both back after each test.
class RunBlitTest : public ::testing::Test {
protected:
    void SetUp() override {
        openScreen();
        // This has to be on before a test builds its sprites, because compareEverywhere requires
        // their run lists.
        setSpriteDisplayConversion(true);
        reference = makeTarget(kTargetW, kTargetH);
        ours = makeTarget(kTargetW, kTargetH);
        ASSERT_NE(reference, nullptr);
        ASSERT_NE(ours, nullptr);
    }
    void TearDown() override {
        // Tests leave whichever path they tried last, so the best one is chosen again for whatever
        // runs next.
        setBlitPath(bestBlitPath());
        setSpriteDisplayConversion(false);
        SDL_FreeSurface(reference);
        SDL_FreeSurface(ours);
    }

    // Draws frame of sprite at every placement on every path and compares
    // each with SDL's blit of the same frame onto the same noise.
    void compareEverywhere(const Sprite& sprite, int frame, const std::string& label) {
        // The index is checked before it is used. A failed ASSERT returns from this helper only,
        // so the calling test goes on with its next frame.
        ASSERT_LT(static_cast<size_t>(frame), sprite.runs.size()) << label;
        ASSERT_NE(sprite.runs[static_cast<size_t>(frame)], nullptr) << label << ": no run lists were built";
        const SpriteFrame& f = sprite.frames[static_cast<size_t>(frame)];
        unsigned seed = 1;
        for (const Placement& at : placements(f.width, f.height, kTargetW, kTargetH)) {
            // Both targets get this placement's seed, so any difference after drawing comes from
            // the blit. Ours is filled again for each path, since a blend onto an earlier result
            // would differ.
            fillNoise(reference, seed);
            setBlitPath(BlitPath::Sdl);
            // drawFrame takes the place of the hot spot, so the hot spot is added to the wanted
            // corner. With hotX 3 and a corner at x = -28, the call gets -25 and the frame starts
            // at -28.
            drawFrame(sprite, at.x + f.hotX, at.y + f.hotY, frame, reference);
            for (BlitPath path : pathsToCheck()) {
                fillNoise(ours, seed);
                setBlitPath(path);
                drawFrame(sprite, at.x + f.hotX, at.y + f.hotY, frame, ours);
                const std::string difference = firstDifference(reference, ours);
                EXPECT_EQ(difference, "")
                    << label << " frame " << frame << ", " << at.name << ", " << blitPathName(path);
            }
            ++seed;
        }
    }

    SDL_Surface* reference = nullptr;
    SDL_Surface* ours = nullptr;
};

// Every alpha value over noise, on rows of different colours.
SpriteFrameData everyAlphaFrame() {
    // A row is 256 pixels wide, so it holds each alpha value exactly once. The step of 37 per row
    // moves the values along: alpha 0 is at x = 0 in row 0 and at x = 219 in row 1, so a value
    // meets different neighbours and alignments.
    SpriteFrameData f;
    f.width = 256;
    f.height = 9;
    f.hotX = 3;
    f.hotY = 4;
    std::mt19937 random(7);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            for (int c = 0; c < 3; ++c) f.pixels.push_back(static_cast<uint8_t>(random()));
            f.pixels.push_back(static_cast<uint8_t>((x + 37 * y) & 0xFF));
        }
    return f;
}

// Runs of every kind and length: long and short opaque stretches, short and
// long transparent gaps, translucent stretches of 1 to 20 pixels.
SpriteFrameData raggedFrame(unsigned seed) {
    // The same seed gives the same picture, which the test of shared runs relies on. The outer
    // loop over x has no step of its own; the inner one moves x along.
    SpriteFrameData f;
    f.width = 61;
    f.height = 23;
    f.hotX = 30;
    f.hotY = 11;
    std::mt19937 random(seed);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width;) {
            // Kind 0 is transparent, 1 opaque and 2 translucent.
            const int kind = static_cast<int>(random() % 3);
            // Opaque draws are 1 to 30 pixels long and the others 1 to 12. Two draws of one kind
            // in a row join into a longer stretch, and the row's end cuts the last one: 12 pixels
            // drawn at x = 55 stop after 6.
            const int length = 1 + static_cast<int>(random() % (kind == 1 ? 30 : 12));
            for (int i = 0; i < length && x < f.width; ++i, ++x) {
                for (int c = 0; c < 3; ++c) f.pixels.push_back(static_cast<uint8_t>(random()));
                // Transparent pixels keep their random colour, so a blit that let any of it
                // through would show. The translucent formula gives 1 to 254, never the two values
                // that belong to the other kinds.
                f.pixels.push_back(kind == 0 ? 0 : kind == 1 ? 255 : static_cast<uint8_t>(1 + random() % 254));
            }
        }
    return f;
}

// A shadow's black translucent stretches of 1 to 24 pixels, short enough
// to be blended with their neighbours or long enough to be shaded alone,
// every weight among them, beside opaque, coloured translucent and
// transparent stretches.
SpriteFrameData shadowFrame(unsigned seed) {
    SpriteFrameData f;
    f.width = 67;
    f.height = 29;
    f.hotX = 33;
    f.hotY = 14;
    std::mt19937 random(seed);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width;) {
            // Kind 2 is coloured and translucent. Kind 3 chooses between transparent and opaque
            // for each pixel, which breaks the row into very short runs.
            const int kind = static_cast<int>(random() % 4);  // 0, 1: shadow
            const int length = 1 + static_cast<int>(random() % (kind < 2 ? 24 : 9));
            for (int i = 0; i < length && x < f.width; ++i, ++x) {
                const bool black = kind < 2;
                for (int c = 0; c < 3; ++c) f.pixels.push_back(black ? 0 : static_cast<uint8_t>(random()));
                // A shadow's weight changes from pixel to pixel, so no stretch can pass by using
                // one weight throughout. At (10, 2) it is 1 + (70 + 26) % 254 = 97, and at (37, 0)
                // it has wrapped round to 6.
                f.pixels.push_back(kind == 3   ? (random() % 2 ? 0 : 255)
                                   : kind == 2 ? static_cast<uint8_t>(1 + random() % 254)
                                               : static_cast<uint8_t>(1 + (x * 7 + y * 13) % 254));
            }
        }
    return f;
}

}  // namespace

TEST_F(RunBlitTest, MadeUpPicturesMatchSdlEverywhereOnEveryPath) {
    Sprite sprite;
    buildSprite(sprite, {everyAlphaFrame(), raggedFrame(1), raggedFrame(2), shadowFrame(1), shadowFrame(2)});
    for (int frame = 0; frame < sprite.frameCount; ++frame) compareEverywhere(sprite, frame, "made-up");
}

// Frames that draw the same picture share one set of runs, wherever their
// hot spots lie; a frame that differs in one pixel keeps its own; each
// still draws as SDL draws it.
TEST_F(RunBlitTest, RepeatedFramesShareTheirRunsAndStillMatchSdl) {
    SpriteFrameData moved = raggedFrame(5);
    moved.hotX = 2;
    moved.hotY = 1;
    SpriteFrameData oneOff = raggedFrame(5);
    // Rows are 61 pixels wide, so pixel 70 is column 9 of row 1. One bit of its colour changes,
    // and the alpha is then made 255 so that the pixel is sure to show.
    oneOff.pixels[4 * 70] ^= 0x01;  // a colour byte of row 1
    oneOff.pixels[4 * 70 + 3] = 255;
    Sprite sprite;
    buildSprite(sprite, {raggedFrame(5), shadowFrame(4), moved, oneOff, shadowFrame(4)});
    // There is one entry per frame even where frames share, so a frame number still indexes the
    // list directly.
    ASSERT_EQ(sprite.runs.size(), 5u);
    for (const auto& runs : sprite.runs) ASSERT_NE(runs, nullptr);
    // These compare pointers, not contents: sharing means the very same runs, while the hot spot
    // stays with each frame.
    EXPECT_EQ(sprite.runs[2], sprite.runs[0]);
    EXPECT_EQ(sprite.runs[4], sprite.runs[1]);
    EXPECT_NE(sprite.runs[3], sprite.runs[0]);
    EXPECT_NE(sprite.runs[1], sprite.runs[0]);
    for (int frame = 0; frame < sprite.frameCount; ++frame) compareEverywhere(sprite, frame, "repeated");
}

// An alpha frame keeps only its runs; the surface SDL blits when it must is
// made from them again, and shows what the converted picture showed: the
// same alpha everywhere and the same colour wherever anything shows.
TEST_F(RunBlitTest, AFrameKeptAsRunsMakesItsConvertedSurfaceAgain) {
    const SpriteRecordData frames{everyAlphaFrame(), raggedFrame(4), shadowFrame(3)};
    // With conversion off the sprite keeps its surfaces as built, and SDL converts those to give
    // the expected picture. It must be on again before the second sprite is built.
    setSpriteDisplayConversion(false);
    Sprite stored;
    buildSprite(stored, frames);
    setSpriteDisplayConversion(true);
    Sprite kept;
    buildSprite(kept, frames);
    for (int i = 0; i < kept.frameCount; ++i) {
        // Checked before frameSurface is called, since that call is what makes the surface.
        EXPECT_EQ(kept.surfaces[static_cast<size_t>(i)], nullptr) << i << ": the surface was kept beside the runs";
        // SDL returns a new surface that this test must free. The rebuilt one is the sprite's,
        // handed out again on the next call, so it is not freed here.
        SDL_Surface* converted = SDL_DisplayFormatAlpha(stored.surfaces[static_cast<size_t>(i)]);
        SDL_Surface* rebuilt = frameSurface(kept, i);
        ASSERT_NE(converted, nullptr);
        ASSERT_NE(rebuilt, nullptr);
        // The pixels are compared below as raw words, which means something only if both surfaces
        // lay out their channels alike.
        ASSERT_EQ(std::vector<uint32_t>({converted->format->Rmask, converted->format->Gmask, converted->format->Bmask,
                                         converted->format->Amask}),
                  std::vector<uint32_t>({rebuilt->format->Rmask, rebuilt->format->Gmask, rebuilt->format->Bmask,
                                         rebuilt->format->Amask}));
        int differences = 0;
        for (int y = 0; y < converted->h; ++y)
            for (int x = 0; x < converted->w; ++x) {
                const uint32_t a = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(converted->pixels) +
                                                                     y * converted->pitch)[x];
                const uint32_t b = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rebuilt->pixels) +
                                                                     y * rebuilt->pitch)[x];
                // Where the converted pixel has alpha 0 only the alpha must agree, so 0x00123456
                // matches 0x00000000. Anywhere else the whole word must match, so 0x01123456 and
                // 0x01123457 count as a difference.
                if ((a >> 24) == 0 ? (b >> 24) != 0 : a != b) ++differences;
            }
        EXPECT_EQ(differences, 0) << "frame " << i;
        EXPECT_EQ(frameSurface(kept, i), rebuilt) << "made once";
        SDL_FreeSurface(converted);
    }
}

TEST_F(RunBlitTest, ShippedAlphaPicturesMatchSdlEverywhereOnEveryPath) {
    if (!fileExists(kResources + "/language.dat") || !fileExists(kResources + "/sprites.dat"))
        GTEST_SKIP() << "no generated Resources in this build";
    // The folder is changed only for the load and put back straight after, so later tests do not
    // read from it.
    setResourceFolderForTesting(kResources);
    persistentState.language = 0;
    ASSERT_TRUE(loadSpriteFiles());
    setResourceFolderForTesting("");
    const struct {
        const char* name;
        int sprite;
    } kinds[] = {
        {"engine", SpriteEngine},
        {"starting car", SpriteStartingCar},
        {"wagon", SpriteWagonFirst},
        {"last wagon", SpriteWagonLast},
        {"wagon item", SpriteItemWagon},
        {"stretch item", SpriteItemStretch},
        {"compact item", SpriteItemCompact},
        {"speed item", SpriteItemSpeed},
        {"life item", SpriteItemLife},
        {"puff", SpritePuff},
        {"life icon", SpriteLifeIcon},
        {"hint arrows", SpriteHintArrows},
        {"font", SpriteFont},
        {"digits", SpriteDigits},
        {"pointer", SpritePointer},
        {"left selector", SpriteSelectorLeft},
        {"right selector", SpriteSelectorRight},
        {"arrow buttons", SpriteArrowButtons},
        {"language row", SpriteOptionLanguage},
        {"window row", SpriteOptionWindow},
        {"pause prompt", SpriteTextPressKey},
        {"play item", SpriteTextPlay},
    };
    int checked = 0;
    for (const auto& kind : kinds) {
        const Sprite& sprite = spriteBank[kind.sprite];
        // The frame count is checked first because the next line reads frame 0.
        ASSERT_GT(sprite.frameCount, 0) << kind.name;
        ASSERT_EQ(sprite.frames[0].bytesPerPixel, 4) << kind.name << " is not an alpha picture";
        const int n = sprite.frameCount;
        // The first frame, one a third of the way in, and the last: 0, 3 and 9 of ten. A sprite
        // with a single frame has frame 0 checked three times, so the total below is still three
        // per kind, 66 for the 22 listed.
        for (int frame : {0, n / 3, n - 1}) {
            compareEverywhere(sprite, frame, kind.name);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 3 * static_cast<int>(std::size(kinds)));
    setBlitPath(BlitPath::Sdl);  // SDL's run coding may now free the pixels
}

TEST_F(RunBlitTest, OnTheScreenItselfAtItsFourCorners) {
    Sprite sprite;
    buildSprite(sprite, {raggedFrame(3)});
    const SpriteFrame& f = sprite.frames[0];
    // One surface keeps the starting noise and the other SDL's finished screen. The screen itself
    // is used again for every path, so neither can stay there.
    SDL_Surface* before = makeTarget(kScreenWidth, kScreenHeight);
    SDL_Surface* expected = makeTarget(kScreenWidth, kScreenHeight);
    fillNoise(before, 9);
    const int corners[][2] = {
        {-20, -10}, {kScreenWidth - 40, -10}, {-20, kScreenHeight - 12}, {kScreenWidth - 40, kScreenHeight - 12}};
    setBlitPath(BlitPath::Sdl);
    SDL_BlitSurface(before, nullptr, screen, nullptr);
    // With no target given, drawFrame draws on the screen.
    for (const auto& c : corners) drawFrame(sprite, c[0] + f.hotX, c[1] + f.hotY, 0);
    SDL_BlitSurface(screen, nullptr, expected, nullptr);
    for (BlitPath path : pathsToCheck()) {
        // The noise is put back before each path; otherwise translucent pixels would be blended
        // over the previous path's result.
        SDL_BlitSurface(before, nullptr, screen, nullptr);
        setBlitPath(path);
        for (const auto& c : corners) drawFrame(sprite, c[0] + f.hotX, c[1] + f.hotY, 0);
        EXPECT_EQ(firstDifference(expected, screen), "") << blitPathName(path);
    }
    SDL_FreeSurface(before);
    SDL_FreeSurface(expected);
}

TEST_F(RunBlitTest, TargetsInAnotherFormatAreLeftToSdl) {
    Sprite sprite;
    buildSprite(sprite, {raggedFrame(4)});
    SDL_Surface* other = SDL_CreateRGBSurface(SDL_SWSURFACE, 64, 64, 24, 0xFF, 0xFF00, 0xFF0000, 0);
    ASSERT_NE(other, nullptr);
    setBlitPath(BlitPath::Plain);
    EXPECT_FALSE(blitFrameRuns(*sprite.runs[0], 0, 0, other));
    // The same frame is accepted on a matching target, so the refusal above comes from the format
    // alone.
    EXPECT_TRUE(blitFrameRuns(*sprite.runs[0], 0, 0, ours));
    setBlitPath(BlitPath::Sdl);
    // Choosing SDL's path makes the call refuse even a target it could draw on, and false tells
    // the caller to use SDL.
    EXPECT_FALSE(blitFrameRuns(*sprite.runs[0], 0, 0, ours));
    SDL_FreeSurface(other);
}

TEST_F(RunBlitTest, RestoredRectanglesMatchSdlsCopyAtEveryEdge) {
    SDL_Surface* canvas = makeTarget(kTargetW, kTargetH);
    fillNoise(canvas, 11);
    // Covers each side, two corners, the whole target, areas wholly outside, an empty one and one
    // that overhangs all four sides. The area at x = 193, for instance, is 20 wide but has only 7
    // columns on the target.
    const SDL_Rect areas[] = {
        {10, 20, 30, 40},
        {-5, 10, 20, 20},
        {kTargetW - 7, 30, 20, 10},
        {40, -9, 10, 12},
        {40, kTargetH - 3, 10, 12},
        {-4, -4, 8, 8},
        {kTargetW - 4, kTargetH - 4, 8, 8},
        {0, 0, kTargetW, kTargetH},
        {-50, 10, 20, 20},
        {10, kTargetH, 5, 5},
        {3, 4, 0, 9},
        {-2, -2, kTargetW + 4, kTargetH + 4},
    };
    for (const SDL_Rect& area : areas) {
        fillNoise(reference, 12);
        // SDL may write clipped values back into the rectangles it is given, so it gets copies and
        // area stays whole for our own call.
        SDL_Rect from = area, to = area;
        SDL_UpperBlit(canvas, &from, reference, &to);
        for (BlitPath path : pathsToCheck()) {
            fillNoise(ours, 12);
            setBlitPath(path);
            // True means the copy was dealt with, not that any pixel was written: the areas that
            // lie outside or are empty must return it too.
            EXPECT_TRUE(copyRectRows(canvas, area, ours));
            EXPECT_EQ(firstDifference(reference, ours), "")
                << area.x << "," << area.y << " " << area.w << "x" << area.h << " " << blitPathName(path);
        }
    }
    SDL_FreeSurface(canvas);
}

// A page's erase restores many rectangles with nothing drawn between them,
// copying a pixel two of them share once: the target must still end as
// SDL's copies of every rectangle leave it, and each call report the
// rectangle SDL reports.
TEST_F(RunBlitTest, RestoresInABatchMatchSdlsCopiesOfEveryRectangle) {
    SDL_Surface* canvas = makeTarget(kTargetW, kTargetH);
    fillNoise(canvas, 21);
    // The cases vary how a new rectangle meets rows already restored. In the bridged one, columns
    // 10 to 19 and 60 to 69 are done first, so the third rectangle, columns 15 to 64, has only 20
    // to 59 left to copy on its three rows.
    const struct {
        const char* name;
        std::vector<SDL_Rect> areas;
    } cases[] = {
        {"overlapping neighbours", {{10, 10, 46, 60}, {20, 14, 46, 60}, {30, 18, 46, 60}}},
        {"one inside another", {{10, 10, 80, 50}, {30, 20, 10, 10}, {5, 5, 100, 70}}},
        {"touching end to end", {{10, 30, 20, 5}, {30, 30, 20, 5}, {0, 30, 10, 5}}},
        {"apart on the same rows, then bridged", {{10, 40, 10, 10}, {60, 40, 10, 10}, {15, 42, 50, 3}}},
        {"a narrow one first, a wide one after", {{50, 50, 4, 4}, {10, 48, 120, 8}, {52, 51, 2, 2}}},
        {"over every edge", {{-8, -8, 30, 30}, {kTargetW - 20, -5, 40, 20}, {-10, kTargetH - 10, kTargetW + 20, 30}}},
        {"wholly outside and empty", {{-50, 10, 20, 20}, {10, kTargetH, 5, 5}, {3, 4, 0, 9}, {20, 20, 30, 30}}},
    };
    for (const auto& c : cases) {
        // Filled once per case, because the rectangles build up on one target just as they do in
        // our batch.
        fillNoise(reference, 22);
        std::vector<SDL_Rect> bySdl;
        for (const SDL_Rect& area : c.areas) {
            SDL_Rect from = area, to = area;
            SDL_UpperBlit(canvas, &from, reference, &to);
            bySdl.push_back(to);
        }
        for (BlitPath path : pathsToCheck()) {
            fillNoise(ours, 22);
            setBlitPath(path);
            // Opened only after the noise is in place. A batch does not copy a pixel twice, so
            // anything drawn over a restored pixel while it is open would stay there.
            beginRestoreBatch(canvas, ours);
            for (size_t i = 0; i < c.areas.size(); ++i) {
                SDL_Rect written{0, 0, 0, 0};
                EXPECT_TRUE(copyRectRows(canvas, c.areas[i], ours, &written));
                // The report must cover the whole clipped rectangle, even the part an earlier one
                // had already restored. The second overlapping neighbour shares columns 20 to 55
                // and rows 14 to 69 with the first, yet must report (20, 14, 46, 60). When nothing
                // shows, only emptiness is compared, not the position.
                if (bySdl[i].w > 0 && bySdl[i].h > 0)
                    EXPECT_EQ(std::vector<int>({written.x, written.y, written.w, written.h}),
                              std::vector<int>({bySdl[i].x, bySdl[i].y, bySdl[i].w, bySdl[i].h}))
                        << c.name << " #" << i << " " << blitPathName(path);
                else
                    EXPECT_TRUE(written.w == 0 || written.h == 0) << c.name << " #" << i;
            }
            endRestoreBatch();
            EXPECT_EQ(firstDifference(reference, ours), "") << c.name << ", " << blitPathName(path);
        }
    }
    // Once the batch is closed, a restore copies all of its rectangle again.
    fillNoise(ours, 23);
    setBlitPath(bestBlitPath());
    beginRestoreBatch(canvas, ours);
    EXPECT_TRUE(copyRectRows(canvas, SDL_Rect{10, 10, 30, 30}, ours));
    endRestoreBatch();
    // New noise covers the restored square. If the closed batch were still remembered, the next
    // copy would skip these pixels and the noise would remain.
    fillNoise(ours, 23);
    EXPECT_TRUE(copyRectRows(canvas, SDL_Rect{10, 10, 30, 30}, ours));
    fillNoise(reference, 23);
    SDL_Rect from{10, 10, 30, 30}, to{10, 10, 30, 30};
    SDL_UpperBlit(canvas, &from, reference, &to);
    EXPECT_EQ(firstDifference(reference, ours), "");
    SDL_FreeSurface(canvas);
}

TEST_F(RunBlitTest, RestoresBetweenDifferentFormatsAreLeftToSdl) {
    SDL_Surface* other = SDL_CreateRGBSurface(SDL_SWSURFACE, 64, 64, 24, 0xFF, 0xFF00, 0xFF0000, 0);
    ASSERT_NE(other, nullptr);
    setBlitPath(BlitPath::Plain);
    // Here the source is the odd one, at 24 bits a pixel. Copying rows byte for byte needs the
    // same layout on both sides.
    EXPECT_FALSE(copyRectRows(other, SDL_Rect{0, 0, 10, 10}, ours));
    setBlitPath(BlitPath::Sdl);
    // These two surfaces do match, so it is the chosen path alone that refuses.
    EXPECT_FALSE(copyRectRows(reference, SDL_Rect{0, 0, 10, 10}, ours));
    SDL_FreeSurface(other);
}

// The flip repaints what the blits report: ours must report the rectangle
// SDL_UpperBlit writes back, clipped alike, empty when nothing shows.
TEST_F(RunBlitTest, WrittenRectanglesAreTheOnesSdlReports) {
    Sprite sprite;
    buildSprite(sprite, {raggedFrame(5)});
    const SpriteFrame& f = sprite.frames[0];
    setBlitPath(BlitPath::Plain);
    for (const Placement& at : placements(f.width, f.height, kTargetW, kTargetH)) {
        SDL_Rect source{0, 0, static_cast<Uint16>(f.width), static_cast<Uint16>(f.height)};
        // SDL reads only the position from this rectangle and writes the clipped one back, so the
        // size starts at 0. Its fields are 16 bits wide, which the farthest placement, (-3000,
        // 5000), still fits.
        SDL_Rect bySdl{static_cast<Sint16>(at.x), static_cast<Sint16>(at.y), 0, 0};
        // The sprite keeps runs rather than a surface, so frameSurface makes the one SDL needs.
        SDL_UpperBlit(frameSurface(sprite, 0), &source, reference, &bySdl);
        SDL_Rect byUs{0, 0, 0, 0};
        ASSERT_TRUE(blitFrameRuns(*sprite.runs[0], at.x, at.y, ours, &byUs));
        // An empty result may carry any position, so only its emptiness is checked, and the copy
        // check below is skipped for this placement.
        if (bySdl.w == 0 || bySdl.h == 0) {
            EXPECT_TRUE(byUs.w == 0 || byUs.h == 0) << at.name;
            continue;
        }
        // For the 61 by 23 frame at the left edge, the corner (-30, 63) must come back as (0, 63,
        // 31, 23).
        EXPECT_EQ(std::vector<int>({byUs.x, byUs.y, byUs.w, byUs.h}),
                  std::vector<int>({bySdl.x, bySdl.y, bySdl.w, bySdl.h}))
            << at.name;

        SDL_Rect area{static_cast<Sint16>(at.x), static_cast<Sint16>(at.y), static_cast<Uint16>(f.width),
                      static_cast<Uint16>(f.height)};
        // The same placement is now tried as a plain copy from ours to reference. Only the
        // reported rectangles matter here, so the targets need not be filled afresh.
        SDL_Rect from = area, copiedBySdl = area, copiedByUs{0, 0, 0, 0};
        SDL_UpperBlit(ours, &from, reference, &copiedBySdl);
        ASSERT_TRUE(copyRectRows(ours, area, reference, &copiedByUs));
        EXPECT_EQ(std::vector<int>({copiedByUs.x, copiedByUs.y, copiedByUs.w, copiedByUs.h}),
                  std::vector<int>({copiedBySdl.x, copiedBySdl.y, copiedBySdl.w, copiedBySdl.h}))
            << at.name;
    }
}
