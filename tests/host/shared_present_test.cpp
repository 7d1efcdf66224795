// tests/host/shared_present_test.cpp -- the view showing its picture through
// memory shared with the X server, a fake server behind it: the areas put
// for a run of presents, a present that goes on without writing when the
// server is still reading and then writes everything, the segment made
// again for a new size, a picture in a page the server reads put straight
// from it, and Qt's painting back when the server refuses.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include <memory>

#include "host/host_view.h"
#include "fake_present_link.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

class SharedPresentTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostView::setPresentLinkMakerForTesting(makeFakePresentLink);
        view = std::make_unique<HostView>();
        HostView::setPresentLinkMakerForTesting(nullptr);
        ASSERT_TRUE(view->presentsShared());
        link = fakePresentLink;
        picture = QImage(kWidth, kHeight, QImage::Format_RGB32);
        picture.fill(0x00336699u);
    }
    void TearDown() override { view.reset(); }

    void showAt(int width, int height) {
        view->resize(width, height);
        view->show();
        QCoreApplication::processEvents();
        view->presentNow(picture);
        link->puts.clear();
        link->batches = 0;
    }
    // The window's picture rectangle, as a whole present of `picture` shows it.
    QImage windowPicture() const {
        const PictureRect place = view->pictureRect();
        return link->window.copy(place.x, place.y, place.w, place.h);
    }

    std::unique_ptr<HostView> view;
    FakePresentLink* link = nullptr;
    QImage picture;
};

// A frame's picture with some rectangles of another colour.
QImage frameWith(const QImage& before, std::initializer_list<QRect> areas, uint32_t colour) {
    QImage next = before.copy();
    for (const QRect& area : areas) {
        const QRect r = area & before.rect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) next.setPixel(x, y, colour);
    }
    return next;
}

ChangeRegion regionOf(std::initializer_list<QRect> areas) {
    ChangeRegion region;
    for (const QRect& r : areas) addChange(region, {r.x(), r.y(), r.width(), r.height()}, kWidth, kHeight);
    return region;
}

TEST_F(SharedPresentTest, EachPresentPutsOnlyItsChangedAreasInOneBatch) {
    showAt(kWidth, kHeight);
    EXPECT_EQ(windowPicture(), picture);
    const std::initializer_list<QRect> areas = {QRect(10, 20, 30, 40), QRect(600, 500, 8, 8)};
    QImage next = frameWith(picture, areas, 0x00ff0000u);
    ChangeRegion changed = regionOf(areas);
    view->presentChanges(next, &changed);
    ASSERT_EQ(link->puts.size(), 2u);
    EXPECT_EQ(link->batches, 1);
    EXPECT_EQ(view->lastPresentArea(), 30 * 40 + 8 * 8);
    EXPECT_EQ(windowPicture(), next);
    EXPECT_EQ(view->shownPicture(), next);

    // Nothing changed: nothing put.
    ChangeRegion none;
    view->presentChanges(next, &none);
    EXPECT_EQ(link->puts.size(), 2u);
    EXPECT_EQ(view->lastPresentArea(), 0);
}

TEST_F(SharedPresentTest, ScaledTheBarsAreBlackAndAPartialPresentEqualsAWholeOne) {
    showAt(1600, 900);  // the picture at 1200 by 900 from x 200
    ASSERT_EQ(link->width, 1600);
    EXPECT_EQ(link->window.pixel(0, 0) & 0xffffff, 0u);
    EXPECT_EQ(link->window.pixel(1599, 899) & 0xffffff, 0u);
    const QImage next = frameWith(picture, {QRect(512, 384, 4, 4)}, 0x00ff0000u);
    ChangeRegion changed = regionOf({QRect(512, 384, 4, 4)});
    view->presentChanges(next, &changed);
    ASSERT_FALSE(link->puts.empty());
    for (const ChangeRect& r : link->puts) {
        EXPECT_GE(r.x, 200);  // inside the picture
        EXPECT_LE(r.x + r.w, 1400);
        EXPECT_LT(r.w, 20);
    }
    const QImage partial = windowPicture();
    EXPECT_EQ(partial, view->shownPicture());
    view->presentNow(next);
    EXPECT_EQ(windowPicture(), partial);
}

TEST_F(SharedPresentTest, WhileTheServerStillReadsNothingIsWrittenAndThenEverything) {
    showAt(kWidth, kHeight);
    const QImage before = windowPicture();
    const QImage next = frameWith(picture, {QRect(100, 100, 10, 10)}, 0x00ff0000u);
    ChangeRegion changed = regionOf({QRect(100, 100, 10, 10)});
    link->settleAnswers = {false};
    view->presentChanges(next, &changed);
    EXPECT_TRUE(link->puts.empty());
    EXPECT_EQ(view->lastPresentArea(), 0);
    EXPECT_LE(link->longestWait, 50);  // a bounded wait, never an open one
    EXPECT_GT(link->longestWait, 0);
    // The segment was left alone while the server might read it.
    EXPECT_EQ(link->segment[100 * kWidth + 100] & 0xffffff, before.pixel(100, 100) & 0xffffff);

    // The next present may write: the whole picture goes out, the missed
    // change with it.
    const QImage third = frameWith(next, {QRect(700, 600, 4, 4)}, 0x0000ff00u);
    ChangeRegion more = regionOf({QRect(700, 600, 4, 4)});
    view->presentChanges(third, &more);
    EXPECT_EQ(view->lastPresentArea(), static_cast<long long>(kWidth) * kHeight);
    EXPECT_EQ(windowPicture(), third);
}

TEST_F(SharedPresentTest, ANewSizeMakesTheSegmentAgainAndPutsItWhole) {
    showAt(kWidth, kHeight);
    const int made = link->segmentsMade;
    view->resize(1280, 1024);
    QCoreApplication::processEvents();
    const QImage next = frameWith(picture, {QRect(0, 0, 5, 5)}, 0x00ff0000u);
    ChangeRegion changed = regionOf({QRect(0, 0, 5, 5)});
    view->presentChanges(next, &changed);
    EXPECT_EQ(link->segmentsMade, made + 1);
    EXPECT_EQ(link->width, 1280);
    EXPECT_EQ(link->height, 1024);
    const PictureRect place = view->pictureRect();
    EXPECT_EQ(place.y, 32);
    EXPECT_EQ(windowPicture(), view->shownPicture());
    EXPECT_EQ(link->window.pixel(640, 10) & 0xffffff, 0u);  // the bar above
}

TEST_F(SharedPresentTest, APictureInAPageGoesOutStraightFromItAndThePageBeforeIsWaitedFor) {
    link->readsPictures = true;
    showAt(kWidth, kHeight);
    EXPECT_EQ(windowPicture(), picture);
    const std::initializer_list<QRect> areas = {QRect(10, 20, 30, 40), QRect(600, 500, 8, 8)};
    const QImage next = frameWith(picture, areas, 0x00ff0000u);
    ChangeRegion changed = regionOf(areas);
    const int pagePuts = link->pagePuts;
    const int waits = link->waitsBeforeLast;
    view->presentChanges(next, &changed);
    EXPECT_EQ(link->pagePuts, pagePuts + 2);
    EXPECT_EQ(link->waitsBeforeLast, waits + 1);
    EXPECT_EQ(windowPicture(), next);
    EXPECT_EQ(link->segment[20 * kWidth + 10] & 0xffffff, 0u) << "nothing copied into the segment";

    // Crossing rectangles go out as they are, one put each (banded, the
    // cross alone would take three), and one past the page's edge clipped.
    const std::initializer_list<QRect> crossing = {QRect(100, 100, 60, 20), QRect(120, 80, 20, 60),
                                                   QRect(1000, 700, 50, 100)};
    const QImage crossed = frameWith(next, crossing, 0x000000ffu);
    ChangeRegion cross = regionOf(crossing);
    ASSERT_EQ(cross.count, 3);
    const int before = link->pagePuts;
    view->presentChanges(crossed, &cross);
    EXPECT_EQ(link->pagePuts, before + 3);
    EXPECT_EQ(link->puts.back().x + link->puts.back().w, kWidth);
    EXPECT_EQ(link->puts.back().y + link->puts.back().h, kHeight);
    EXPECT_EQ(windowPicture(), crossed);

    // The server still read the page before past the bound: the game drew
    // over it regardless, and the next present puts its page whole.
    link->settleAnswers = {false};
    const QImage third = frameWith(crossed, {QRect(0, 0, 2, 2)}, 0x0000ff00u);
    ChangeRegion small = regionOf({QRect(0, 0, 2, 2)});
    view->presentChanges(third, &small);
    const QImage fourth = frameWith(third, {QRect(4, 4, 2, 2)}, 0x0000ff00u);
    ChangeRegion more = regionOf({QRect(4, 4, 2, 2)});
    view->presentChanges(fourth, &more);
    EXPECT_EQ(view->lastPresentArea(), static_cast<long long>(kWidth) * kHeight);
    EXPECT_EQ(windowPicture(), fourth);

    // Scaled, the picture goes through the segment again, whole at first.
    view->resize(1600, 900);
    QCoreApplication::processEvents();
    view->presentChanges(fourth, &more);
    EXPECT_EQ(link->width, 1600);
    EXPECT_EQ(windowPicture(), view->shownPicture());
}

TEST_F(SharedPresentTest, ARefusedPutHandsThePictureBackToQt) {
    showAt(kWidth, kHeight);
    link->refused = true;
    const QImage next = frameWith(picture, {QRect(10, 10, 4, 4)}, 0x00ff0000u);
    ChangeRegion changed = regionOf({QRect(10, 10, 4, 4)});
    view->presentChanges(next, &changed);
    EXPECT_FALSE(view->presentsShared());
    EXPECT_EQ(view->shownPicture(), next);
    view->presentNow(next);
    EXPECT_EQ(view->grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(11, 11) & 0xffffff, 0xff0000u);
}

}  // namespace
