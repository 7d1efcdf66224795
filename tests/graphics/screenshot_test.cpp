// tests/graphics/screenshot_test.cpp -- screenshot files: names by the time
// and a number within the second, never over an existing file, one file per
// call, a failure that says the system's reason and leaves nothing behind,
// and the screen's picture between flips.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <SDL.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>

#include "host/host.h"
#include "host/host_pages.h"
#include "graphics/screenshot.h"
#include "graphics_fixture.h"

namespace {

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 64, 48, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
        ASSERT_NE(surface, nullptr);
        SDL_FillRect(surface, nullptr, 0x00336699);
        SDL_Rect corner = {0, 0, 8, 8};
        SDL_FillRect(surface, &corner, 0x00FF0000);
    }
    void TearDown() override { SDL_FreeSurface(surface); }
    std::string folder() const { return (dir.path() + "/Pictures/Ferrowick").toStdString(); }
    static std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    QTemporaryDir dir;
    SDL_Surface* surface = nullptr;
    const std::time_t when = 1798000000;  // one fixed second
};

}  // namespace

TEST_F(ScreenshotTest, NamesSortByTimeAndNumberWithinTheSecond) {
    const std::string first = screenshotFileName(when, 1);
    EXPECT_EQ(first.rfind("Ferrowick_", 0), 0u);
    EXPECT_EQ(first.size(), std::string("Ferrowick_2026-12-22_05-32-07.png").size());
    EXPECT_EQ(screenshotFileName(when, 2), first.substr(0, first.size() - 4) + "_2.png");
    EXPECT_EQ(screenshotFileName(when, 12), first.substr(0, first.size() - 4) + "_12.png");
    EXPECT_LT(first, screenshotFileName(when + 1, 1));
}

// Each call makes one new file, numbered on within the second, and the
// picture is the surface's, pixel for pixel.
TEST_F(ScreenshotTest, EachCallWritesOneNewPictureOfTheSurface) {
    std::string paths[3];
    for (std::string& path : paths) path = writeScreenshotTo(surface, folder(), when);
    EXPECT_EQ(paths[0], folder() + "/" + screenshotFileName(when, 1));
    EXPECT_EQ(paths[1], folder() + "/" + screenshotFileName(when, 2));
    EXPECT_EQ(paths[2], folder() + "/" + screenshotFileName(when, 3));
    EXPECT_EQ(QDir(QString::fromStdString(folder())).entryList(QDir::Files).size(), 3);
    const QImage picture(QString::fromStdString(paths[0]), "PNG");
    ASSERT_EQ(picture.size(), QSize(64, 48));
    EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(picture.pixel(63, 47) & 0xFFFFFF, 0x336699u);
}

// A name already taken (by an earlier session, or any other program) is
// passed over and the file in it left exactly as it was.
TEST_F(ScreenshotTest, AnExistingFileIsNeverReplaced) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder())));
    const std::string taken1 = folder() + "/" + screenshotFileName(when, 1);
    const std::string taken2 = folder() + "/" + screenshotFileName(when, 2);
    std::ofstream(taken1) << "a picture of last week";
    std::ofstream(taken2) << "and another";
    EXPECT_EQ(writeScreenshotTo(surface, folder(), when), folder() + "/" + screenshotFileName(when, 3));
    EXPECT_EQ(contents(taken1), "a picture of last week");
    EXPECT_EQ(contents(taken2), "and another");
}

// The pictures folder cannot be made (a file stands where a folder of its
// path should be): nothing is written and one line says so.
TEST_F(ScreenshotTest, AFolderThatCannotBeMadeIsReported) {
    std::ofstream(dir.filePath("Pictures").toStdString()) << "not a folder";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(writeScreenshotTo(surface, folder(), when), "");
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("ferrowick: screenshot not saved: " + folder()), std::string::npos) << report;
    EXPECT_EQ(contents(dir.filePath("Pictures").toStdString()), "not a folder");
}

// A picture the disk cannot take (here the file size limit, which binds even
// the superuser, as a full disk would): the system's reason is said, not
// "Unknown error", and no part of a file is left.
TEST_F(ScreenshotTest, AWriteTheDiskRefusesSaysTheSystemsReason) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder())));
    // Noise packs badly: the picture is far past the limit, the report
    // (captured in a file too) well within it.
    SDL_LockSurface(surface);
    uint32_t noise = 12345;
    for (int i = 0; i < surface->h * surface->pitch / 4; ++i) {
        noise = noise * 1664525u + 1013904223u;
        static_cast<uint32_t*>(surface->pixels)[i] = noise >> 8;
    }
    SDL_UnlockSurface(surface);
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 1024;
    void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ::testing::internal::CaptureStderr();
    const std::string path = writeScreenshotTo(surface, folder(), when);
    const std::string report = ::testing::internal::GetCapturedStderr();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(path, "");
    EXPECT_EQ(report, "ferrowick: screenshot not saved: " + folder() + "/" + screenshotFileName(when, 1) +
                          ": File too large\n");
    EXPECT_TRUE(QDir(QString::fromStdString(folder())).isEmpty());
}

TEST_F(ScreenshotTest, TheFolderIsFerrowickInThePicturesLocation) {
    const std::string folder = screenshotFolder();
    EXPECT_EQ(folder.substr(folder.size() - std::string("/Ferrowick").size()), "/Ferrowick");
}

// A screenshot taken while a frame is drawn, after the flips moved the
// screen's pixels from page to page, is the surface's picture of that
// moment: the frame so far, over the picture of two flips ago.
TEST_F(ScreenshotTest, BetweenFlipsThePictureIsTheFrameBeingDrawn) {
    testgfx::openScreen();
    // Pages left by a test before this one would not start black.
    hostReleasePages();
    SDL_Rect corner = {0, 0, 8, 8};
    SDL_FillRect(screen, nullptr, 0x00FF0000);
    hostFlip(screen);
    SDL_FillRect(screen, &corner, 0x000000FF);
    const QImage second(QString::fromStdString(writeScreenshotTo(screen, folder(), when)), "PNG");
    hostFlip(screen);
    SDL_FillRect(screen, &corner, 0x0000FF00);
    const QImage third(QString::fromStdString(writeScreenshotTo(screen, folder(), when)), "PNG");
    ASSERT_EQ(second.size(), QSize(1024, 768));
    ASSERT_EQ(third.size(), QSize(1024, 768));
    EXPECT_EQ(second.pixel(1, 1) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(second.pixel(500, 400) & 0xFFFFFF, 0u) << "the other page, black";
    EXPECT_EQ(third.pixel(1, 1) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(third.pixel(500, 400) & 0xFFFFFF, 0xFF0000u) << "frame 1's page again";
}
