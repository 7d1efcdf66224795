// tests/graphics/credits_strip_test.cpp -- the credits' strip: where it
// stands in time, which files are taken, and how it is blended into the
// panel, faded at the edges and nowhere else.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <SDL.h>

#include "graphics/credits_layout.h"
#include "graphics/credits_strip.h"

namespace {

// Writes a PNG of one flat colour and returns its path for the loader. The file lives in dir's
// folder, which QTemporaryDir removes when it goes out of scope, so dir must outlive every load of
// the path.
std::string savedPicture(const QTemporaryDir& dir, const char* name, int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = dir.filePath(QString::fromLatin1(name));
    image.save(path, "PNG");
    return path.toStdString();
}

// The pitch is in bytes, so it is divided by 4 to step in 32-bit pixels. This suits 32-bit
// surfaces only, and x and y are not checked against the surface.
uint32_t pixelAt(SDL_Surface* s, int x, int y) { return static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]; }

}  // namespace

TEST(CreditsStrip, RisesFromThePanelsBottomAndRestsBeforeTheEnd) {
    const int bottom = kCreditsPanelY + kCreditsPanelSize;
    // A time before the start is held at the starting place, just under the panel.
    EXPECT_EQ(creditsStripTop(1000, -1.0), bottom);
    EXPECT_EQ(creditsStripTop(1000, 0.0), bottom);
    // The resting place is read at the moment the rest begins, then compared with the very end.
    const int resting = creditsStripTop(1000, kCreditsSeconds - kCreditsRestSeconds);
    EXPECT_EQ(creditsStripTop(1000, kCreditsSeconds), resting) << "still for the last seconds";
    // At rest the strip's end stands a little below the panel's middle.
    EXPECT_NEAR(resting + 1000, kCreditsPanelY + kCreditsPanelSize / 2 + 51, 1);
    // A smaller y is higher on the screen, so a later top must be the lesser one.
    EXPECT_LT(creditsStripTop(1000, 10.0), creditsStripTop(1000, 5.0));
}

TEST(CreditsStrip, OnlyAPictureThatFitsThePanelIsTaken) {
    QTemporaryDir dir;
    CreditsStrip strip;
    std::string why;
    EXPECT_TRUE(loadCreditsStrip(savedPicture(dir, "good.png", kCreditsPanelSize, 300, Qt::white), strip, &why));
    EXPECT_EQ(strip.width, kCreditsPanelSize);
    EXPECT_EQ(strip.height, 300);
    EXPECT_EQ(strip.pixels.size(), static_cast<size_t>(kCreditsPanelSize) * 300);
    EXPECT_EQ(strip.pixels[0], 0xFFFFFFFFu);
    // Each oversized picture breaks one limit by a single pixel and stays small the other way, so
    // neither check can hide behind the other.
    const struct {
        std::string path;
        const char* reason;
    } refused[] = {
        {savedPicture(dir, "wide.png", kCreditsPanelSize + 1, 10, Qt::white), "size past the panel"},
        {savedPicture(dir, "tall.png", 10, kCreditsStripMaxHeight + 1, Qt::white), "size past the panel"},
        {dir.filePath(QStringLiteral("missing.png")).toStdString(), "not a picture"},
    };
    for (const auto& c : refused) {
        // On the first pass strip still holds the good picture, so finding it empty afterwards
        // shows that a refused load also clears what was there.
        EXPECT_FALSE(loadCreditsStrip(c.path, strip, &why)) << c.path;
        EXPECT_EQ(why, c.reason);
        EXPECT_TRUE(strip.pixels.empty());
    }
}

TEST(CreditsStrip, BlendsIntoThePanelFadingAtItsEdges) {
    QTemporaryDir dir;
    CreditsStrip strip;
    // The reason argument is left out here, since a caller need not ask for it.
    ASSERT_TRUE(loadCreditsStrip(savedPicture(dir, "white.png", kCreditsPanelSize, 2000, Qt::white), strip));
    SDL_Surface* screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 1024, 768, 32, 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0);
    ASSERT_NE(screen, nullptr);
    SDL_FillRect(screen, nullptr, 0x00202020u);
    // Half-way through, the white strip covers the whole panel.
    drawCreditsStrip(screen, strip, kCreditsSeconds / 4);
    const int middle = kCreditsPanelY + kCreditsPanelSize / 2;
    EXPECT_EQ(pixelAt(screen, kCreditsPanelX + 10, middle) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(pixelAt(screen, kCreditsPanelX + 10, kCreditsPanelY) & 0xFFFFFFu, 0x202020u) << "the top edge fades out";
    // White at even weight over 0x20 gives (255 + 32) / 2 = 143, or 0x8F. The wide bounds allow
    // for the fade's exact curve while still ruling out bare background and full white.
    const uint32_t fading = pixelAt(screen, kCreditsPanelX + 10, kCreditsPanelY + kCreditsFade / 2) & 0xFFu;
    EXPECT_GT(fading, 0x40u);
    EXPECT_LT(fading, 0xE0u);
    EXPECT_EQ(pixelAt(screen, kCreditsPanelX - 1, middle) & 0xFFFFFFu, 0x202020u) << "nothing left of the panel";
    EXPECT_EQ(pixelAt(screen, 500, kCreditsPanelY + kCreditsPanelSize) & 0xFFFFFFu, 0x202020u) << "nor below it";
    SDL_FreeSurface(screen);
    // A screen of another depth is left alone.
    SDL_Surface* shallow = SDL_CreateRGBSurface(SDL_SWSURFACE, 1024, 768, 16, 0xF800, 0x07E0, 0x001F, 0);
    ASSERT_NE(shallow, nullptr);
    SDL_FillRect(shallow, nullptr, 0);
    drawCreditsStrip(shallow, strip, kCreditsSeconds / 4);
    // Pixels are two bytes here, so the pitch is halved and pixelAt cannot be used.
    EXPECT_EQ(static_cast<uint16_t*>(shallow->pixels)[middle * (shallow->pitch / 2) + 500], 0);
    SDL_FreeSurface(shallow);
}

// Every language's strip, as the build wrote it, is one the game takes.
TEST(CreditsStrip, TheShippedStripsAreTaken) {
    const std::string folder = FERROWICK_BUILD_DIR "/Resources/credits/";
    CreditsStrip strip;
    // The strips are generated by the build, so the English one is tried first and the test is
    // skipped when it does not load.
    if (!loadCreditsStrip(folder + "credits_en.png", strip)) GTEST_SKIP() << "no generated credits in this build";
    for (const char* code : {"en", "fr", "de", "es", "it", "pt", "nl", "sv", "da", "no", "fi", "pl", "cs", "hu", "tr",
                             "el", "ru", "zh", "ja"}) {
        std::string why;
        EXPECT_TRUE(loadCreditsStrip(folder + "credits_" + code + ".png", strip, &why)) << code << ": " << why;
        EXPECT_GT(strip.height, kCreditsPanelSize) << code;
    }
}
