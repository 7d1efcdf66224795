// tests/host/hidpi_test.cpp -- a view on a screen of two device pixels a
// point (the suite runs once more with QT_SCALE_FACTOR=2): the picture fills
// the device pixels, drawn one to one from the scaled picture, and pointer
// positions in points reach the game in the scene's pixels; the shared
// picture too is in device pixels, and an exposed area in points is put
// whole in device pixels.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>

#include "host/host_view.h"
#include "fake_present_link.h"
#include "sdl_video_fixture.h"

namespace {

using HiDpiTest = SdlVideoTest;

TEST_F(HiDpiTest, ThePictureFillsTheDevicePixelsAndThePointerMapsInPoints) {
    HostView view;
    view.resize(800, 450);
    view.show();
    QCoreApplication::processEvents();
    const qreal ratio = view.devicePixelRatioF();
    if (ratio == 1.0) GTEST_SKIP() << "one device pixel a point here";
    view.sdlScene()->setSceneSize(1024, 768);
    fill(0x00102030);
    fillRect({512, 384, 8, 8}, 0x00ff0000);
    hostFlip(screen);

    // 800 by 450 points at two device pixels each: a 1200 by 900 picture
    // from device x 200.
    const PictureRect place = view.pictureRect();
    EXPECT_EQ(place.x, static_cast<int>(200 * ratio / 2));
    EXPECT_EQ(place.w, static_cast<int>(1200 * ratio / 2));
    const QImage shown = view.shownPicture();
    EXPECT_EQ(shown.width(), place.w);
    const QImage grabbed = view.grab().toImage();
    ASSERT_EQ(grabbed.width(), static_cast<int>(800 * ratio));
    EXPECT_EQ(grabbed.pixel(place.x + place.w / 2 + 3, place.h / 2 + 3) & 0xffffff, 0xff0000u);
    EXPECT_EQ(grabbed.pixel(place.x / 2, place.h / 2) & 0xffffff, 0u) << "a black bar";
    EXPECT_EQ(grabbed.pixel(place.x + 10, 10) & 0xffffff, 0x102030u);

    // A later frame repaints only its change, in whole device pixels.
    fill(0x00102030);
    fillRect({512, 384, 8, 8}, 0x00ff0000);
    hostFlip(screen);  // both pages alike
    fillRect({100, 100, 8, 8}, 0x0000ff00);
    hostFlip(screen);
    EXPECT_LT(view.lastPresentArea(), 40 * 40);
    EXPECT_GT(view.lastPresentArea(), 0);
    const QImage later = view.grab().toImage();
    const double scale = static_cast<double>(place.w) / 1024;
    EXPECT_EQ(later.pixel(place.x + static_cast<int>(104 * scale), static_cast<int>(104 * scale)) & 0xffffff,
              0x00ff00u);
    EXPECT_EQ(later.pixel(place.x + place.w / 2 + 3, place.h / 2 + 3) & 0xffffff, 0xff0000u);
    // One to one: the device pixels are exactly the scaled picture's.
    EXPECT_TRUE(later.copy(place.x, place.y, place.w, place.h).convertToFormat(QImage::Format_RGB32) ==
                view.shownPicture().convertToFormat(QImage::Format_RGB32));

    drainEvents();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(400, 225), view.mapToGlobal(QPointF(400, 225)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &press);
    SDL_Event e;
    ASSERT_TRUE(nextEvent(e));
    ASSERT_TRUE(nextEvent(e));
    EXPECT_EQ(e.type, SDL_MOUSEBUTTONDOWN);
    EXPECT_EQ(e.button.x, 512);
    EXPECT_EQ(e.button.y, 384);
}

TEST_F(HiDpiTest, TheSharedPictureIsInDevicePixels) {
    HostView::setPresentLinkMakerForTesting(makeFakePresentLink);
    HostView view;
    HostView::setPresentLinkMakerForTesting(nullptr);
    ASSERT_TRUE(view.presentsShared());
    FakePresentLink& link = *fakePresentLink;
    view.resize(800, 450);
    view.show();
    QCoreApplication::processEvents();
    const qreal ratio = view.devicePixelRatioF();
    if (ratio == 1.0) GTEST_SKIP() << "one device pixel a point here";
    fill(0x00102030);
    fillRect({512, 384, 8, 8}, 0x00ff0000);
    hostFlip(screen);
    EXPECT_EQ(link.width, static_cast<int>(800 * ratio));
    EXPECT_EQ(link.height, static_cast<int>(450 * ratio));
    const PictureRect place = view.pictureRect();
    EXPECT_EQ(link.window.copy(place.x, place.y, place.w, place.h), view.shownPicture());

    // An area of odd points exposed: every device pixel it touches is put.
    link.puts.clear();
    QPaintEvent expose(QRect(101, 51, 3, 3));
    QCoreApplication::sendEvent(&view, &expose);
    ASSERT_FALSE(link.puts.empty());
    const ChangeRect& put = link.puts.back();
    EXPECT_LE(put.x, static_cast<int>(101 * ratio));
    EXPECT_LE(put.y, static_cast<int>(51 * ratio));
    EXPECT_GE(put.x + put.w, static_cast<int>(104 * ratio));
    EXPECT_GE(put.y + put.h, static_cast<int>(54 * ratio));
}

}  // namespace
