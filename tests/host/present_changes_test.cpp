// tests/host/present_changes_test.cpp -- presenting only what changed: the
// rectangle lists, the search for differing pixels, the page exchange that
// trades only those (against a model that trades everything), the scaler
// whose redrawn areas match a whole redraw, and a view that repaints only
// the changed areas and nothing for a frame that changed nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>

#include <cstring>
#include <random>
#include <vector>

#include "host/host_changes.h"
#include "host/host_differences.h"
#include "host/host_pages.h"
#include "host/host_picture.h"
#include "host/host_view.h"
#include "sdl_video_fixture.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

TEST(ChangeRegion, RectanglesAreClippedAndCloseOnesMerged) {
    ChangeRegion region;
    addChange(region, {-10, -10, 20, 20}, kWidth, kHeight);
    ASSERT_EQ(region.count, 1);
    EXPECT_EQ(region.rects[0].x, 0);
    EXPECT_EQ(region.rects[0].w, 10);
    addChange(region, {2000, 0, 10, 10}, kWidth, kHeight);  // off the surface
    addChange(region, {5, 5, 0, 40}, kWidth, kHeight);      // empty
    EXPECT_EQ(region.count, 1);
    addChange(region, {4, 4, 10, 10}, kWidth, kHeight);  // overlapping: one rectangle
    EXPECT_EQ(region.count, 1);
    addChange(region, {500, 400, 10, 10}, kWidth, kHeight);  // far away: its own
    EXPECT_EQ(region.count, 2);
    EXPECT_EQ(changedArea(region, kHeight), 14 * 14 + 100);
}

TEST(ChangeRegion, APastCapacityRegionStillCoversEverything) {
    ChangeRegion region;
    std::mt19937 random(7);
    std::vector<ChangeRect> added;
    for (int i = 0; i < 500; ++i) {
        const ChangeRect r{static_cast<int>(random() % 1000), static_cast<int>(random() % 740), 3, 3};
        added.push_back(r);
        addChange(region, r, kWidth, kHeight);
    }
    EXPECT_LE(region.count, kChangeRectCapacity);
    for (const ChangeRect& r : added) {
        bool covered = false;
        for (int i = 0; i < region.count && !covered; ++i) {
            const ChangeRect& c = region.rects[i];
            covered = r.x >= c.x && r.y >= c.y && r.x + r.w <= c.x + c.w && r.y + r.h <= c.y + c.h;
        }
        EXPECT_TRUE(covered) << r.x << "," << r.y;
    }
}

TEST(Differences, OnlyDifferingPixelsAreFoundInsideTheSearchedArea) {
    std::vector<Uint32> a(kWidth * kHeight, 0x123456), b = a;
    b[60 * kWidth + 160] = 0;   // inside the searched area
    b[140 * kWidth + 340] = 0;  // inside, far from the first
    b[600 * kWidth + 900] = 0;  // outside: not looked at
    ChangeRegion where;
    addChange(where, {150, 50, 200, 100}, kWidth, kHeight);
    ChangeRegion found;
    hostFindDifferences(reinterpret_cast<unsigned char*>(a.data()), reinterpret_cast<unsigned char*>(b.data()),
                        kWidth * 4, 4, kWidth, kHeight, where, found);
    ASSERT_EQ(found.count, 2);
    EXPECT_EQ(changedArea(found, kHeight), 2);

    ChangeRegion none;
    hostFindDifferences(reinterpret_cast<unsigned char*>(a.data()), reinterpret_cast<unsigned char*>(a.data()),
                        kWidth * 4, 4, kWidth, kHeight, where, none);
    EXPECT_EQ(none.count, 0);
}

// Writes taken as differing go into the result uncompared; of the searched
// area only what lies outside them is compared, pixel-exact, also when the
// writes cut it into more pieces than are kept apart.
TEST(Differences, BesideTakenWritesOnlyTheRestOfTheSearchedAreaIsCompared) {
    std::vector<Uint32> a(kWidth * kHeight, 0x123456), b = a;
    const auto bytes = [](std::vector<Uint32>& v) { return reinterpret_cast<unsigned char*>(v.data()); };
    b[120 * kWidth + 130] = 0;  // searched, outside the writes: found alone
    b[110 * kWidth + 210] = 0;  // under a write: covered by it, not compared
    b[700 * kWidth + 900] = 0;  // neither searched nor written
    ChangeRegion searched, taken;
    addChange(searched, {100, 100, 200, 100}, kWidth, kHeight);
    addChange(taken, {200, 100, 50, 50}, kWidth, kHeight);
    ChangeRegion found;
    hostFindDifferencesBeside(bytes(a), bytes(b), kWidth * 4, 4, kWidth, kHeight, searched, taken, found);
    EXPECT_EQ(changedArea(found, kHeight), 50 * 50 + 1);
    bool single = false;
    for (int i = 0; i < found.count; ++i)
        single = single ||
                 (found.rects[i].x == 130 && found.rects[i].y == 120 && found.rects[i].w == 1 && found.rects[i].h == 1);
    EXPECT_TRUE(single);

    // A comb of thin writes across the searched area: far more pieces than
    // are kept apart. Every differing pixel between the teeth is still found.
    std::vector<Uint32> c = a;
    ChangeRegion comb;
    for (int x = 100; x < 300; x += 4) addChange(comb, {x, 90, 2, 120}, kWidth, kHeight);
    for (int y = 100; y < 200; y += 4) addChange(comb, {90, y, 220, 1}, kWidth, kHeight);
    c[150 * kWidth + 103] = 0;
    c[199 * kWidth + 299] = 0;
    ChangeRegion combFound;
    hostFindDifferencesBeside(bytes(a), bytes(c), kWidth * 4, 4, kWidth, kHeight, searched, comb, combFound);
    for (const auto& [x, y] : {std::pair{103, 150}, std::pair{299, 199}}) {
        bool covered = false;
        for (int i = 0; i < combFound.count; ++i) {
            const ChangeRect& r = combFound.rects[i];
            covered = covered || (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h);
        }
        EXPECT_TRUE(covered) << x << "," << y;
    }
}

// Which pairs of rectangles join: nearby small ones do (one request to the
// window system instead of two), large ones never take in the ground
// between them, however much of the pair's area that ground is.
TEST(ChangeRegion, OnlyMergesThatCoverFewPixelsOfNeitherAreMade) {
    struct Case {
        ChangeRect a, b;
        bool merged;
        const char* what;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {4, 4, 10, 10}, true, "overlapping small"},
        {{0, 0, 40, 40}, {40, 0, 40, 40}, true, "side by side, same rows"},
        {{0, 0, 40, 40}, {0, 44, 40, 40}, true, "a short gap below"},
        {{0, 0, 30, 30}, {32, 32, 10, 10}, true, "small, near the corner"},
        {{100, 100, 200, 200}, {150, 150, 200, 200}, false, "large, overlapping, each corner wastes"},
        {{0, 0, 56, 56}, {900, 0, 56, 56}, false, "two cars on one row, far apart"},
        {{0, 0, 56, 56}, {100, 100, 56, 56}, false, "two cars on a diagonal"},
        {{0, 0, 760, 56}, {0, 600, 760, 56}, false, "two long strips, the board between"},
        {{0, 0, 760, 56}, {0, 56, 760, 56}, true, "two long strips touching"},
        {{10, 10, 5, 5}, {0, 0, 100, 100}, true, "one inside the other"},
        {{0, 0, 100, 100}, {10, 10, 5, 5}, true, "a note inside one noted before"},
        {{0, 0, 600, 400}, {300, 200, 600, 400}, false, "large, overlapping a quarter"},
    };
    for (const Case& c : cases) {
        ChangeRegion region;
        addChange(region, c.a, kWidth, kHeight);
        addChange(region, c.b, kWidth, kHeight);
        EXPECT_EQ(region.count, c.merged ? 1 : 2) << c.what;
    }
}

// Frames whose pixels changed in known blobs, searched over the whole
// screen: every differing pixel is found, the rectangles hug the blobs (a
// blob's own bounding box, give or take the pixels a merge may add), and
// blobs far apart stay apart whatever their rows and columns share.
TEST(Differences, TheFoundRectanglesHugTheChangedBlobs) {
    struct Blob {
        int x, y, w, h;
    };
    struct Case {
        std::vector<Blob> blobs;
        int width;  // of the surface; not always whole tiles
        int rectangles;
        const char* what;
    };
    const Case cases[] = {
        {{{10, 300, 50, 40}, {950, 300, 50, 40}}, kWidth, 2, "opposite sides of the same rows"},
        {{{100, 10, 40, 50}, {100, 700, 40, 50}}, kWidth, 2, "top and bottom of the same columns"},
        {{{100, 100, 50, 50}, {180, 180, 50, 50}, {260, 260, 50, 50}, {340, 340, 50, 50}}, kWidth, 4, "a diagonal"},
        {{{0, 0, 1, 1}}, kWidth, 1, "one pixel in a corner"},
        {{{1000, 760, 7, 8}}, 1007, 1, "the last pixels of a surface of no whole tiles"},
        {{{17, 17, 1, 30}, {600, 20, 1, 30}}, kWidth, 2, "two thin lines on the same rows"},
        {{{15, 15, 2, 2}}, kWidth, 1, "four pixels at the corner of four tiles"},
        {{{5, 7, 100, 37}}, kWidth, 1, "a blob over many tiles, on none of their edges"},
        {{{1000, 3, 7, 60}}, 1007, 1, "down the narrow last column of tiles"},
        {{{0, 0, kWidth, kHeight}}, kWidth, 1, "everything"},
    };
    for (const Case& c : cases) {
        const int pitch = kWidth;  // pixels; wider than a narrow surface
        std::vector<Uint32> a(static_cast<size_t>(pitch) * kHeight, 0x203040), b = a;
        long long blobArea = 0;
        for (const Blob& blob : c.blobs) {
            for (int y = blob.y; y < blob.y + blob.h; ++y)
                for (int x = blob.x; x < blob.x + blob.w; ++x) b[static_cast<size_t>(y) * pitch + x] = 0x405060;
            blobArea += static_cast<long long>(blob.w) * blob.h;
        }
        ChangeRegion where;
        addChange(where, {0, 0, c.width, kHeight}, c.width, kHeight);
        ChangeRegion found;
        hostFindDifferences(reinterpret_cast<unsigned char*>(a.data()), reinterpret_cast<unsigned char*>(b.data()),
                            pitch * 4, 4, c.width, kHeight, where, found);
        EXPECT_EQ(found.count, c.rectangles) << c.what;
        EXPECT_EQ(changedArea(found, kHeight), blobArea) << c.what;
        for (const Blob& blob : c.blobs) {
            bool covered = false;
            for (int i = 0; i < found.count && !covered; ++i) {
                const ChangeRect& r = found.rects[i];
                covered =
                    blob.x >= r.x && blob.y >= r.y && blob.x + blob.w <= r.x + r.w && blob.y + blob.h <= r.y + r.h;
            }
            EXPECT_TRUE(covered) << c.what << ": blob at " << blob.x << "," << blob.y;
        }
    }
}

// The last flip traded at one corner and this frame draws at the other:
// the two are searched apart, not as one box over the screen between them.
TEST_F(SdlVideoTest, TheLastTradeAndTheNewWritesAreSearchedApart) {
    std::memset(screen->pixels, 0, static_cast<size_t>(screen->pitch) * screen->h);
    hostExchangePages(screen);  // in step, both pages black
    fillRect({20, 20, 40, 40}, 0x00ff0000);
    ChangeRegion changed;
    hostExchangeChangedPages(screen, hostWrittenRegion(), changed);
    clearChanges(hostWrittenRegion());
    EXPECT_EQ(changedArea(changed, kHeight), 40 * 40);
    // The surface now holds the black page; the red square is on the shown
    // one, so the top left differs again unless redrawn.
    fillRect({900, 700, 40, 40}, 0x0000ff00);
    hostExchangeChangedPages(screen, hostWrittenRegion(), changed);
    clearChanges(hostWrittenRegion());
    EXPECT_EQ(changed.count, 2);
    EXPECT_EQ(changedArea(changed, kHeight), 2 * 40 * 40);
}

// One frame's fills, in the order drawn.
using Frame = std::vector<std::pair<SDL_Rect, Uint32>>;

SDL_Rect makeRect(int x, int y, int w, int h) {
    return SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
}

// Often the same colour again: a picture redrawn where it was.
Uint32 colour(std::mt19937& random) {
    return (random() % 3 == 0) ? 0x00a0b0c0u : static_cast<Uint32>(random() & 0xffffff);
}

// Random frames drawn as the game draws them (noted rectangles, each drawn
// on the page of two flips ago), exchanged by the host and by a model that
// trades the whole pages: the surface and the shown page always agree, and
// the changed area holds every pixel that differs from the picture shown
// before, whether or not large writes may be taken as changed. Each
// kind of frame stresses a rule of the search: scattered blobs, many tiny
// notes (most inside a tile, many inside one another), two far-apart
// rectangles on the same rows, and rectangles drawn inside a larger one.
TEST_F(SdlVideoTest, TradingOnlyDifferencesMatchesTradingWholePages) {
    struct Kind {
        const char* what;
        Frame (*draw)(std::mt19937&);
    };
    const Kind kinds[] = {
        {"scattered blobs",
         [](std::mt19937& random) {
             Frame frame;
             const int rects = static_cast<int>(random() % 6);
             for (int i = 0; i < rects; ++i)
                 frame.push_back(
                     {makeRect(static_cast<int>(random() % 1100) - 40, static_cast<int>(random() % 820) - 40,
                               static_cast<int>(random() % 120 + 1), static_cast<int>(random() % 90 + 1)),
                      colour(random)});
             return frame;
         }},
        {"many tiny notes",
         [](std::mt19937& random) {
             Frame frame;
             const int cx = static_cast<int>(random() % 1024), cy = static_cast<int>(random() % 768);
             for (int i = 0; i < 120; ++i)
                 frame.push_back(
                     {makeRect(cx + static_cast<int>(random() % 64) - 32, cy + static_cast<int>(random() % 64) - 32,
                               static_cast<int>(random() % 3 + 1), static_cast<int>(random() % 3 + 1)),
                      colour(random)});
             return frame;
         }},
        {"two far apart on the same rows",
         [](std::mt19937& random) {
             const int y = static_cast<int>(random() % 740);
             const int w = static_cast<int>(random() % 56 + 1), h = static_cast<int>(random() % 28 + 1);
             return Frame{{makeRect(static_cast<int>(random() % 40), y, w, h), colour(random)},
                          {makeRect(960 + static_cast<int>(random() % 40), y, w, h), colour(random)}};
         }},
        {"a long train moving along",
         [](std::mt19937& random) {
             // Most of a large written area differs from frame to frame, so
             // the writes are soon taken as differing.
             static int step = 0;
             ++step;
             Frame frame;
             for (int car = 0; car < 40; ++car)
                 frame.push_back({makeRect((car * 26 + step * 3) % 1000, 100 + (car % 8) * 70, 40, 40),
                                  static_cast<Uint32>(random() & 0xffffff)});
             return frame;
         }},
        {"a long train that stops and starts",
         [](std::mt19937& random) {
             // Moving, then standing with the same pictures drawn where they
             // were: after a few flips the writes are compared again and
             // nothing is repainted.
             static int frameNumber = 0, step = 0, drawnAt[2] = {0, 0};
             const bool moving = frameNumber % 90 < 30;
             if (moving) step += 3;
             Frame frame;
             // As the game does: first erase what this page showed two
             // frames ago.
             for (int car = 0; car < 40; ++car)
                 frame.push_back(
                     {makeRect((car * 26 + drawnAt[frameNumber % 2]) % 1000, 100 + (car % 8) * 70, 40, 40), 0});
             drawnAt[frameNumber++ % 2] = step;
             for (int car = 0; car < 40; ++car)
                 frame.push_back({makeRect((car * 26 + step) % 1000, 100 + (car % 8) * 70, 40, 40),
                                  moving ? static_cast<Uint32>(random() & 0xffffff) : 0x00203040u + car});
             return frame;
         }},
        {"large pictures changing in boxes that stay put",
         [](std::mt19937& random) {
             // The same writes every flip, and most of them differ: taken as
             // differing again after the first repeat is compared.
             Frame frame;
             for (int block = 0; block < 4; ++block)
                 frame.push_back(
                     {makeRect(60 + block * 230, 200, 200, 150), static_cast<Uint32>(random() & 0xffffff)});
             return frame;
         }},
        {"inside a larger one",
         [](std::mt19937& random) {
             const int x = static_cast<int>(random() % 800), y = static_cast<int>(random() % 560);
             Frame frame{{makeRect(x, y, 200, 180), colour(random)}};
             for (int i = 0; i < 4; ++i)
                 frame.push_back({makeRect(x + static_cast<int>(random() % 150), y + static_cast<int>(random() % 130),
                                           static_cast<int>(random() % 50 + 1), static_cast<int>(random() % 50 + 1)),
                                  colour(random)});
             return frame;
         }},
    };
    const size_t pixels = static_cast<size_t>(screen->pitch / 4) * screen->h;
    const auto coverage = [&](const ChangeRegion& region) {
        std::vector<bool> in(pixels, false);
        for (int i = 0; i < region.count; ++i) {
            const ChangeRect& r = region.rects[i];
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x)
                    in[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)] = true;
        }
        return in;
    };
    // Every kind as a view shown pixel for pixel has it, then the trains
    // once more as a scaled view has them: no write taken as changed, so a
    // flip that changed nothing never repaints.
    for (const bool mayTake : {true, false})
        for (const Kind& kind : kinds) {
            if (!mayTake && std::strstr(kind.what, "train") == nullptr) continue;
            std::vector<Uint32> modelSurface(pixels, 0), modelPage(pixels, 0), shownBefore(pixels, 0);
            int repaintsOfNothing = 0, quietFlips = 0;
            std::memset(screen->pixels, 0, pixels * 4);
            hostReleasePages();
            std::mt19937 random(12);
            for (int frame = 0; frame < 300; ++frame) {
                for (const auto& [r, c] : kind.draw(random)) {
                    fillRect(r, c);
                    const int x0 = std::max<int>(r.x, 0), y0 = std::max<int>(r.y, 0);
                    const int x1 = std::min<int>(r.x + r.w, kWidth), y1 = std::min<int>(r.y + r.h, kHeight);
                    for (int y = y0; y < y1; ++y)
                        for (int x = x0; x < x1; ++x)
                            modelSurface[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)] = c;
                }
                if (frame == 150) hostPagesOutOfStep();  // as after a movie
                ChangeRegion changed;
                const unsigned char* shown =
                    hostExchangeChangedPages(screen, hostWrittenRegion(), changed, mayTake);
                clearChanges(hostWrittenRegion());
                std::swap(modelSurface, modelPage);
                ASSERT_EQ(std::memcmp(screen->pixels, modelSurface.data(), pixels * 4), 0)
                    << kind.what << ", frame " << frame;
                ASSERT_EQ(std::memcmp(shown, modelPage.data(), pixels * 4), 0) << kind.what << ", frame " << frame;
                // What a present repaints: every pixel that differs from the
                // picture shown before lies in the changed area.
                const std::vector<bool> inChanged = coverage(changed);
                long long uncovered = 0, differing = 0;
                for (size_t i = 0; i < pixels; ++i) {
                    if (modelPage[i] == shownBefore[i]) continue;
                    ++differing;
                    if (!inChanged[i]) ++uncovered;
                }
                ASSERT_EQ(uncovered, 0) << kind.what << ", frame " << frame;
                // A flip that changed nothing repaints nothing, or stops doing
                // so within a few flips after large changes: a train that
                // stands writes what it wrote the flip before.
                repaintsOfNothing = differing == 0 && changed.count > 0 ? repaintsOfNothing + 1 : 0;
                ASSERT_LE(repaintsOfNothing, mayTake ? 2 : 0) << kind.what << ", frame " << frame;
                if (differing == 0 && changed.count == 0) ++quietFlips;
                shownBefore = modelPage;
            }
            if (std::strstr(kind.what, "stops") != nullptr) {
                EXPECT_GT(quietFlips, 100) << kind.what;
            }
        }
}

// A picture of soft gradients and hard edges, so that any wrong tap shows.
QImage testPicture(int seed) {
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    std::mt19937 random(static_cast<unsigned>(seed));
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<Uint32*>(picture.scanLine(y));
        for (int x = 0; x < kWidth; ++x)
            row[x] = static_cast<Uint32>((x * 3 + seed) & 0xff) << 16 | static_cast<Uint32>((y * 5) & 0xff) << 8 |
                     static_cast<Uint32>(random() & 0xff);
    }
    return picture;
}

QImage scaledWhole(const QImage& source, int width, int height) {
    QImage out(width, height, QImage::Format_RGB32);
    PictureScaler scaler;
    scaler.configure(source.width(), source.height(), width, height);
    scaler.scale(reinterpret_cast<const uint32_t*>(source.constBits()), static_cast<int>(source.bytesPerLine() / 4),
                 reinterpret_cast<uint32_t*>(out.bits()), static_cast<int>(out.bytesPerLine() / 4),
                 {0, 0, width, height});
    return out;
}

TEST(PictureScaler, RedrawingTheAreasOfChangedPixelsGivesTheWholeRedraw) {
    struct Size {
        int width, height;
        bool nearest;
    };
    const Size sizes[] = {{1200, 900, false}, {1440, 1080, false}, {2048, 1536, true}, {3072, 2304, true},
                          {800, 600, false},  {1001, 751, false},  {333, 250, false},  {2880, 2160, false}};
    for (const Size& size : sizes) {
        QImage before = testPicture(1);
        QImage after = before;
        ChangeRegion changed;
        std::mt19937 random(static_cast<unsigned>(size.width));
        for (int i = 0; i < 12; ++i) {
            const int x = static_cast<int>(random() % kWidth), y = static_cast<int>(random() % kHeight);
            const int w = std::min(static_cast<int>(random() % 60 + 1), kWidth - x);
            const int h = std::min(static_cast<int>(random() % 60 + 1), kHeight - y);
            for (int yy = y; yy < y + h; ++yy)
                for (int xx = x; xx < x + w; ++xx) after.setPixel(xx, yy, static_cast<uint>(random() & 0xffffff));
            addChange(changed, {x, y, w, h}, kWidth, kHeight);
        }
        addChange(changed, {0, 0, 1, 1}, kWidth, kHeight);  // the corners
        addChange(changed, {kWidth - 1, kHeight - 1, 1, 1}, kWidth, kHeight);
        after.setPixel(0, 0, 0xffffff);
        after.setPixel(kWidth - 1, kHeight - 1, 0xffffff);

        QImage partial = scaledWhole(before, size.width, size.height);
        PictureScaler scaler;
        scaler.configure(kWidth, kHeight, size.width, size.height);
        EXPECT_EQ(scaler.nearest(), size.nearest) << size.width;
        for (int i = 0; i < changed.count; ++i)
            scaler.scale(reinterpret_cast<const uint32_t*>(after.constBits()), kWidth,
                         reinterpret_cast<uint32_t*>(partial.bits()), static_cast<int>(partial.bytesPerLine() / 4),
                         scaler.affectedBy(changed.rects[i]));
        EXPECT_TRUE(partial == scaledWhole(after, size.width, size.height)) << size.width << "x" << size.height;
    }
}

TEST(PictureScaler, WholeNumberScalesRepeatPixelsAndOneToOneCopies) {
    const QImage source = testPicture(3);
    const QImage twice = scaledWhole(source, 2048, 1536);
    for (const QPoint p : {QPoint(0, 0), QPoint(511, 300), QPoint(1023, 767)})
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) EXPECT_EQ(twice.pixel(p.x() * 2 + dx, p.y() * 2 + dy), source.pixel(p));
    EXPECT_TRUE(scaledWhole(source, kWidth, kHeight) == source);
}

// Letterbox geometry and the pointer through it: the picture's rectangle for
// windows of many shapes, and where the corners and the bars map.
TEST(Letterbox, ThePictureIsTheLargestFourByThreeCentredAndThePointerMapsThroughIt) {
    struct Case {
        int width, height;
        PictureRect picture;
    };
    const Case cases[] = {
        {1024, 768, {0, 0, 1024, 768}},  // exact fits
        {2048, 1536, {0, 0, 2048, 1536}},
        {1600, 1200, {0, 0, 1600, 1200}},
        {1600, 900, {200, 0, 1200, 900}},  // wider: bars left and right
        {1920, 1080, {240, 0, 1440, 1080}},
        {3840, 2160, {480, 0, 2880, 2160}},
        {1024, 1000, {0, 116, 1024, 768}},  // taller: bars above and below
        {1280, 1024, {0, 32, 1280, 960}},
        {1001, 751, {0, 0, 1001, 751}},  // odd sizes round to the nearest pixel
        {1003, 751, {1, 0, 1001, 751}},
        {999, 1001, {0, 126, 999, 749}},
        {800, 600, {0, 0, 800, 600}},  // smaller than the game's picture
        {640, 700, {0, 110, 640, 480}},
        {3, 2, {0, 0, 3, 2}},
        {0, 768, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const PictureRect got = hostPictureRect(c.width, c.height, kWidth, kHeight);
        EXPECT_EQ(got.x, c.picture.x) << c.width << "x" << c.height;
        EXPECT_EQ(got.y, c.picture.y) << c.width << "x" << c.height;
        EXPECT_EQ(got.w, c.picture.w) << c.width << "x" << c.height;
        EXPECT_EQ(got.h, c.picture.h) << c.width << "x" << c.height;
    }

    struct Point {
        QSize view;
        QPointF at;
        bool onPicture;
        QPoint scene;  // in a 1024 by 768 scene
    };
    const Point points[] = {
        {{1600, 900}, {200, 0}, true, {0, 0}},  // corners of the picture
        {{1600, 900}, {1399.9, 899.9}, true, {1023, 767}},
        {{1600, 900}, {200, 899.5}, true, {0, 767}},
        {{1600, 900}, {1399.5, 0}, true, {1023, 0}},
        {{1600, 900}, {800, 450}, true, {512, 384}},  // the middle
        {{1600, 900}, {199, 450}, false, {0, 384}},   // the bars, clamped to the edge
        {{1600, 900}, {1400, 450}, false, {1023, 384}},
        {{1600, 900}, {10, 10}, false, {0, 8}},
        {{1280, 1024}, {640, 31}, false, {512, 0}},  // bar above
        {{1280, 1024}, {640, 32}, true, {512, 0}},
        {{1280, 1024}, {640, 992}, false, {512, 767}},  // bar below
        {{800, 600}, {799, 599}, true, {1022, 766}},    // smaller: scaled up into the scene
    };
    for (const Point& p : points) {
        bool onPicture = !p.onPicture;
        const QPoint got = hostMapToScene(p.at, p.view, QSize(kWidth, kHeight), &onPicture);
        EXPECT_EQ(onPicture, p.onPicture) << p.at.x() << "," << p.at.y() << " in " << p.view.width();
        EXPECT_EQ(got, p.scene) << p.at.x() << "," << p.at.y() << " in " << p.view.width();
    }
    // Device pixels: a view of 800 by 450 at two device pixels a point is a
    // 1600 by 900 picture area.
    bool onPicture = false;
    EXPECT_EQ(hostMapToScene({400, 225}, {800, 450}, {kWidth, kHeight}, &onPicture, 2.0), QPoint(512, 384));
    EXPECT_TRUE(onPicture);
    EXPECT_EQ(hostMapToScene({99, 225}, {800, 450}, {kWidth, kHeight}, &onPicture, 2.0), QPoint(0, 384));
    EXPECT_FALSE(onPicture);
}

// Counts paint events and the area they covered.
class CountingView : public HostView {
public:
    int paints = 0;
    QRegion painted;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        painted += event->region();
        HostView::paintEvent(event);
    }
};

class ViewPresentTest : public SdlVideoTest {
protected:
    void show(int width, int height) {
        view.resize(width, height);
        view.show();
        QCoreApplication::processEvents();
        fill(0x00336699);
        hostFlip(screen);
        fill(0x00336699);  // both pages alike
        hostFlip(screen);
        QCoreApplication::processEvents();
        view.paints = 0;
        view.painted = QRegion();
    }
    CountingView view;
};

TEST_F(ViewPresentTest, AFlipThatChangedNothingRepaintsNothing) {
    show(1024, 768);
    hostFlip(screen);
    // A picture redrawn exactly where it was changes no pixel either.
    fillRect({100, 100, 40, 40}, 0x00336699);
    hostFlip(screen);
    EXPECT_EQ(view.paints, 0);
    EXPECT_EQ(view.lastPresentArea(), 0);
}

TEST_F(ViewPresentTest, OnlyTheChangedAreaIsRepaintedAndTheViewShowsTheWholeFrame) {
    show(1024, 768);
    fillRect({300, 200, 20, 10}, 0x00ff0000);
    hostFlip(screen);
    EXPECT_EQ(view.paints, 1);
    EXPECT_EQ(view.painted.boundingRect(), QRect(300, 200, 20, 10));
    const QImage shown = view.grab().toImage();
    EXPECT_EQ(shown.pixel(305, 205) & 0xffffff, 0xff0000u);
    EXPECT_EQ(shown.pixel(10, 10) & 0xffffff, 0x336699u);
}

TEST_F(ViewPresentTest, ScaledTheChangedAreaIsRepaintedWithAMarginInsideThePicture) {
    show(1600, 900);  // the picture at 1200 by 900 from x 200
    fillRect({512, 384, 4, 4}, 0x00ff0000);
    hostFlip(screen);
    EXPECT_EQ(view.paints, 1);
    const QRect area = view.painted.boundingRect();
    EXPECT_TRUE(area.contains(QRect(200 + 600, 450, 4, 4))) << area.x() << "," << area.y();
    EXPECT_LT(area.width(), 16);
    const QImage shown = view.grab().toImage();
    EXPECT_EQ(shown.pixel(100, 450) & 0xffffff, 0u) << "the bars are black";
    EXPECT_EQ(shown.pixel(1500, 450) & 0xffffff, 0u);
    EXPECT_EQ(shown.pixel(200 + 602, 452) & 0xffffff, 0xff0000u);
    EXPECT_EQ(shown.pixel(210, 10) & 0xffffff, 0x336699u);
}

TEST_F(ViewPresentTest, PressesOnTheBarsDoNothing) {
    show(1600, 900);
    view.sdlScene()->setSceneSize(1024, 768);
    drainEvents();
    const auto send = [&](QEvent::Type type, QPointF at) {
        QMouseEvent event(type, at, view.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
    };
    send(QEvent::MouseButtonPress, {100, 450});
    send(QEvent::MouseButtonRelease, {100, 450});
    SDL_Event e;
    EXPECT_FALSE(nextEvent(e)) << "nothing for a click on the bar";
    send(QEvent::MouseButtonPress, {800, 450});
    send(QEvent::MouseButtonRelease, {1500, 450});  // released over the bar
    ASSERT_TRUE(nextEvent(e));
    EXPECT_EQ(e.type, SDL_MOUSEMOTION);
    ASSERT_TRUE(nextEvent(e));
    EXPECT_EQ(e.type, SDL_MOUSEBUTTONDOWN);
    EXPECT_EQ(e.button.x, 512);
    ASSERT_TRUE(nextEvent(e));
    EXPECT_EQ(e.type, SDL_MOUSEMOTION);
    ASSERT_TRUE(nextEvent(e));
    EXPECT_EQ(e.type, SDL_MOUSEBUTTONUP) << "the press the game saw ends";
    EXPECT_EQ(e.button.x, 1023);
}

}  // namespace
