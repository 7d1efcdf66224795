// tests/host/page_exchange_test.cpp -- the two emulated pages behind
// hostFlip: each frame draws into the page shown two flips before it, the
// view shows the frame just flipped, and hostPresent exchanges nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include <vector>

#include "core/host/host_view.h"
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

}  // namespace
