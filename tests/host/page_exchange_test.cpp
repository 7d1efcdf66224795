// tests/host/page_exchange_test.cpp -- the two emulated pages behind
// hostFlip: each frame draws into the page shown two flips before it, the
// view shows the frame just flipped, hostPresent flips nothing, and SDL's
// own video surface is never written by hand.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "host/host_view.h"
#include "sdl_video_fixture.h"

namespace {

using PageExchangeTest = SdlVideoTest;

constexpr Uint32 kRed = 0x00ff0000;
constexpr Uint32 kBlue = 0x000000ff;
constexpr Uint32 kGreen = 0x0000ff00;

// A marker drawn for frame N is there again when frame N + 2 is drawn (after
// flip N + 1), not when frame N + 1 is drawn (after flip N): that is what lets
// the draw lists erase what their page showed two frames ago.
TEST_F(PageExchangeTest, FrameNDrawsIntoThePictureOfFrameNMinus2) {
    fillRect({100, 50, 8, 8}, kRed);  // frame 1
    hostFlip(screen);
    EXPECT_EQ(pixelAt(100, 50), 0u) << "frame 2 starts on the other, still black page";

    fillRect({300, 200, 8, 8}, kBlue);  // frame 2
    hostFlip(screen);
    EXPECT_EQ(pixelAt(100, 50), kRed) << "frame 3 starts on frame 1's picture";
    EXPECT_EQ(pixelAt(300, 200), 0u);

    hostFlip(screen);  // frame 3 draws nothing
    EXPECT_EQ(pixelAt(300, 200), kBlue) << "frame 4 starts on frame 2's picture";
    EXPECT_EQ(pixelAt(100, 50), 0u);
}

// Records the centre pixel of every picture the view paints.
class RecordingView : public HostView {
public:
    std::vector<Uint32> painted;

protected:
    void paintEvent(QPaintEvent*) override {
        QImage canvas(size(), QImage::Format_RGB32);
        QPainter painter(&canvas);
        paintPicture(painter);
        painter.end();
        painted.push_back(canvas.pixel(width() / 2, height() / 2) & 0xffffff);
    }
};

TEST_F(PageExchangeTest, EachFlipPaintsTheFrameJustDrawnAtOnce) {
    RecordingView view;
    view.resize(1024, 768);
    view.show();
    QCoreApplication::processEvents();
    view.painted.clear();
    fill(kRed);
    hostFlip(screen);
    fill(kBlue);
    hostFlip(screen);
    fill(kGreen);
    hostFlip(screen);
    EXPECT_EQ(view.painted, (std::vector<Uint32>{kRed, kBlue, kGreen}));
}

TEST_F(PageExchangeTest, TheViewKeepsTheFrameJustFlippedForRepaints) {
    HostView view;
    view.resize(1024, 768);
    fill(kRed);
    hostFlip(screen);
    fill(kGreen);  // the next frame's drawing must not reach the window yet
    const QImage shown = view.grab().toImage();
    EXPECT_EQ(shown.pixel(512, 384) & 0xffffff, kRed);
    EXPECT_EQ(shown.pixel(0, 0) & 0xffffff, kRed);
}

TEST_F(PageExchangeTest, PresentShowsTheSurfaceWithoutExchangingPages) {
    HostView view;
    view.resize(512, 384);
    fill(kBlue);
    hostPresent(screen);
    EXPECT_EQ(pixelAt(10, 10), kBlue);
    fill(kGreen);
    const QImage shown = view.grab().toImage();
    EXPECT_EQ(shown.pixel(256, 192) & 0xffffff, kBlue) << "repaints show the presented copy";
}

TEST_F(PageExchangeTest, AScaledViewIsOpaque) {
    // SDL leaves the top byte 0; painted through alpha the game would vanish.
    HostView view;
    view.resize(1440, 1080);
    fill(kGreen);
    hostFlip(screen);
    const QImage shown = view.grab().toImage();
    EXPECT_EQ(qAlpha(shown.pixel(720, 540)), 255);
    EXPECT_EQ(shown.pixel(720, 540) & 0xffffff, kGreen);
}

Uint32 shownAt(int x, int y) { return reinterpret_cast<const Uint32*>(hostShownPage())[y * 1024 + x]; }

// The frame just flipped stays in place as the shown page while the next
// one draws on the other page. The pages are surfaces of our own: SDL's
// video surface keeps the buffer SDL gave it (under sdl12-compat SDL's
// blits write into that buffer whatever the surface's pointer says), and
// releasing the pages puts `screen` back on it with the page's picture.
TEST_F(PageExchangeTest, ThePagesAreOurOwnAndSdlsSurfaceIsLeftAlone) {
    SDL_Surface* const video = SDL_GetVideoSurface();
    void* const sdlBuffer = video->pixels;
    fillRect({10, 10, 4, 4}, kRed);  // drawn on SDL's surface: taken onto a page
    hostFlip(screen);
    EXPECT_NE(screen, video);
    EXPECT_EQ(video->pixels, sdlBuffer);
    const unsigned char* shown = hostShownPage();
    fillRect({10, 10, 4, 4}, kBlue);  // the next frame's drawing
    EXPECT_EQ(hostShownPage(), shown);
    EXPECT_EQ(shownAt(11, 11), kRed) << "the shown page is not drawn on";
    hostFlip(screen);
    EXPECT_EQ(pixelAt(11, 11), kRed) << "frame 1's page is drawn on again";
    EXPECT_EQ(shownAt(11, 11), kBlue);
    fillRect({500, 400, 4, 4}, kGreen);
    hostReleasePages();
    EXPECT_EQ(screen, video);
    EXPECT_EQ(video->pixels, sdlBuffer);
    EXPECT_EQ(pixelAt(11, 11), kRed);
    EXPECT_EQ(pixelAt(501, 401), kGreen);
}

// Drawing through SDL's own blit and through the page's pixels reach the
// same picture, and both reach the window.
TEST_F(PageExchangeTest, SdlBlitsAndDirectWritesBothReachTheShownPage) {
    hostFlip(screen);
    hostFlip(screen);
    SDL_Surface* tile = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0);
    ASSERT_NE(tile, nullptr);
    SDL_FillRect(tile, nullptr, kGreen);
    SDL_Rect at{200, 100, 0, 0};
    SDL_BlitSurface(tile, nullptr, screen, &at);
    SDL_FreeSurface(tile);
    hostNoteScreenChange(SDL_Rect{200, 100, 8, 8});
    static_cast<Uint32*>(screen->pixels)[301 * (screen->pitch / 4) + 401] = kRed;
    hostNoteScreenChange(SDL_Rect{401, 301, 1, 1});
    hostFlip(screen);
    EXPECT_EQ(shownAt(203, 103), kGreen);
    EXPECT_EQ(shownAt(401, 301), kRed);
}

// A new video mode (SDL frees its old buffer and gives a new one, maybe at
// the same address), and video stopped and started again: the new mode's
// pages start afresh, black.
TEST_F(PageExchangeTest, ANewVideoModeStartsOnNewBlackPages) {
    for (const bool restart : {false, true}) {
        fillRect({10, 10, 4, 4}, kRed);
        hostFlip(screen);
        fillRect({20, 20, 4, 4}, kBlue);
        hostFlip(screen);
        if (restart) {
            hostQuitSdl();
            EXPECT_EQ(screen, nullptr) << "no page outlives video";
            ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE), 0) << SDL_GetError();
        }
        screen = hostSetVideoMode(1024, 768, 32, SDL_DOUBLEBUF);
        ASSERT_NE(screen, nullptr) << SDL_GetError();
        EXPECT_NE(screen, SDL_GetVideoSurface()) << "the game draws on a page";
        SDL_ShowCursor(SDL_DISABLE);  // as the game does: SDL's own pointer leaves the surface
        EXPECT_EQ(pixelAt(11, 11), 0u) << "a new mode starts black";
        EXPECT_EQ(pixelAt(21, 21), 0u);
        fillRect({30, 30, 4, 4}, kGreen);
        ChangeRegion changed;
        hostExchangeChangedPages(screen, hostWrittenRegion(), changed);
        clearChanges(hostWrittenRegion());
        EXPECT_EQ(changedArea(changed, 768), 16) << "compared with a black page";
        EXPECT_EQ(shownAt(31, 31), kGreen);
        EXPECT_EQ(shownAt(21, 21), 0u);
        EXPECT_EQ(pixelAt(31, 31), 0u) << "the next frame draws on the black page";
        hostReleasePages();
    }
}

// A movie frame is written straight onto the surface and presented: the
// next flip compares whole pages, shows that frame, and leaves the surface
// on the picture of the flip before it.
TEST_F(PageExchangeTest, AFlipAfterAMoviesPresentShowsTheMovieFrame) {
    HostView view;
    view.resize(1024, 768);
    fill(kRed);
    hostFlip(screen);
    std::memset(screen->pixels, 0x40, static_cast<size_t>(screen->pitch) * 768);  // as the decoder writes
    hostPresent(screen);
    EXPECT_EQ(view.grab().toImage().pixel(512, 384) & 0xffffff, 0x404040u);
    hostFlip(screen);
    EXPECT_EQ(shownAt(512, 384), 0x40404040u);
    EXPECT_EQ(pixelAt(512, 384), kRed);
    EXPECT_EQ(view.grab().toImage().pixel(512, 384) & 0xffffff, 0x404040u);
}

// The pages come from the memory hook, and go back to it; choosing a hook
// moves the pages in use there, pictures and all.
struct CountedMemory {
    static inline int taken = 0, given = 0;
    static inline std::vector<void*> blocks;
    static void* take(size_t bytes) {
        ++taken;
        blocks.push_back(std::malloc(bytes));
        return blocks.back();
    }
    static void give(void* block, size_t) {
        ++given;
        std::free(block);
    }
};

TEST_F(PageExchangeTest, PagesMoveToTheMemoryHookWithTheirPictures) {
    fillRect({10, 10, 4, 4}, kRed);
    hostFlip(screen);  // page 0 shows red, page 1 is drawn on
    hostSetPageMemory({CountedMemory::take, CountedMemory::give});
    ASSERT_EQ(CountedMemory::taken, 2);
    EXPECT_EQ(hostShownPage(), CountedMemory::blocks[0]);
    EXPECT_EQ(screen->pixels, CountedMemory::blocks[1]);
    EXPECT_EQ(shownAt(11, 11), kRed);
    fillRect({40, 40, 4, 4}, kBlue);
    hostFlip(screen);
    EXPECT_EQ(screen->pixels, CountedMemory::blocks[0]);
    EXPECT_EQ(pixelAt(11, 11), kRed);
    EXPECT_EQ(shownAt(41, 41), kBlue);
    hostSetPageMemory({nullptr, nullptr});
    EXPECT_EQ(CountedMemory::given, 2);
    EXPECT_EQ(pixelAt(11, 11), kRed) << "the pictures moved back to the heap";
    EXPECT_EQ(shownAt(41, 41), kBlue);
}

}  // namespace
