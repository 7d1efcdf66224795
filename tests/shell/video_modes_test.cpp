// tests/shell/video_modes_test.cpp -- the display-mode list: smallest
// first, the nearest listed size, the 800 by 600 floor, the sizes a desktop offers, and the main
// window's operations on the list.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

#include <SDL.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "host/host_view.h"
#include "host/host_window.h"
#include "shell/ferrowick_window.h"
#include "shell/ferrowick_window_form.h"

namespace {

// Keeps the order given, so a test can offer modes unsorted. Nothing checks the room in the modes
// array: keep the lists short.
VideoModeList listOf(std::initializer_list<HostSize> sizes) {
    VideoModeList list;
    for (HostSize s : sizes) list.modes[list.count++] = s;
    return list;
}

// Writes the list as one line such as "800x600 1024x768", so a single comparison covers count,
// order and sizes; an empty list gives an empty string.
std::string text(const VideoModeList& list) {
    std::string out;
    for (int i = 0; i < list.count; ++i)
        out += (i ? " " : "") + std::to_string(list.modes[i].width) + "x" + std::to_string(list.modes[i].height);
    return out;
}

TEST(VideoModeList, TheListIsSmallestFirstWhateverTheOfferedOrder) {
    struct Case {
        const char* what;
        VideoModeList offered;
        const char* expected;
    };
    // The order goes by width and then by height: 1152x864 comes before 1280x720 although it is
    // taller, and 1280x720 before 1280x960. The floor holds for each side by itself, so 800x480
    // fails on height and 640x600 on width, while 799x600 and 800x599 miss it by a single pixel.
    const Case cases[] = {
        {"largest first ends smallest first", listOf({{1600, 1200}, {1280, 1024}, {1024, 768}, {800, 600}}),
         "800x600 1024x768 1280x1024 1600x1200"},
        // The insertion alone put 1280x720 first: no entry is larger in both.
        {"sizes not larger in both ways",
         listOf({{1280, 1024}, {1280, 960}, {1280, 720}, {1152, 864}, {1024, 768}, {800, 600}}),
         "800x600 1024x768 1152x864 1280x720 1280x960 1280x1024"},
        {"a mode after a larger one", listOf({{1024, 768}, {1920, 1080}}), "1024x768 1920x1080"},
        {"modes below 800 by 600 are left out", listOf({{1024, 768}, {800, 480}, {640, 600}, {640, 480}, {800, 600}}),
         "800x600 1024x768"},
        {"only small modes give an empty list", listOf({{640, 480}, {720, 400}, {799, 600}, {800, 599}}), ""},
        {"no modes at all", VideoModeList{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(text(buildVideoModeList(c.offered)), c.expected) << c.what;
    EXPECT_EQ(text(buildVideoModeList(desktopModes({1920, 1080}))),
              "800x600 1024x768 1152x864 1280x720 1280x960 1366x768 1400x1050 1440x1080 1600x900 1920x1080");
}

// A stored size need not be one this desktop offers. For example 1280x1024 is not in the list of a
// 1920x1080 desktop, and 1280x960, equally wide and 64 lines lower, is taken. Sizes beyond either
// end take the last or the first entry, and the unset pair -1, -1 takes the smallest.
TEST(VideoModeList, TheNearestListedSize) {
    const VideoModeList list = buildVideoModeList(desktopModes({1920, 1080}));
    struct Case {
        HostSize stored;
        const char* nearest;
    } cases[] = {{{1024, 768}, "1024x768"}, {{1920, 1200}, "1920x1080"}, {{2560, 1440}, "1920x1080"},
                 {{640, 480}, "800x600"},   {{1280, 1024}, "1280x960"},  {{1000, 750}, "1024x768"},
                 {{-1, -1}, "800x600"}};
    for (const Case& c : cases) {
        const int index = nearestVideoMode(list, c.stored);
        ASSERT_GE(index, 0);
        EXPECT_EQ(std::to_string(list.modes[index].width) + "x" + std::to_string(list.modes[index].height), c.nearest)
            << c.stored.width << "x" << c.stored.height;
    }
    // An empty list has no nearest entry and gives -1, so a caller must test the index before
    // using it.
    EXPECT_EQ(nearestVideoMode(VideoModeList{}, {1024, 768}), -1);
}

// The offer comes largest first, the reverse of the built list. The 800 by 600 floor is not
// applied at this stage: a 640x480 desktop still offers its own size, once, although it is also
// its own largest four by three, and only buildVideoModeList drops it and leaves nothing.
TEST(VideoModeList, ADesktopOffersItsOwnSizeTheLargestFourByThreeAndTheCommonSizesThatFit) {
    EXPECT_EQ(text(desktopModes({1920, 1080})),
              "1920x1080 1600x900 1440x1080 1400x1050 1366x768 1280x960 1280x720 1152x864 1024x768 800x600");
    EXPECT_EQ(text(desktopModes({1280, 1024})), "1280x1024 1280x960 1280x720 1152x864 1024x768 800x600");
    EXPECT_EQ(text(desktopModes({640, 480})), "640x480");
    EXPECT_EQ(text(buildVideoModeList(desktopModes({640, 480}))), "");
    // The default display size is always in the list of a large desktop.
    const VideoModeList hd = buildVideoModeList(desktopModes({1920, 1080}));
    bool found = false;
    for (int i = 0; i < hd.count; ++i) found = found || (hd.modes[i].width == 1440 && hd.modes[i].height == 1080);
    EXPECT_TRUE(found) << text(hd);
}

TEST(LargestFourByThree, FitsTheScreensHeightOrWidth) {
    struct Case {
        HostSize screen;
        HostSize expected;
    };
    // The shorter fit decides. On 1920x1080 the full height gives 1080 * 4 / 3 = 1440 across,
    // which fits. On 1280x1024 the full height would need 1365 across, so the width decides: 1280
    // * 3 / 4 = 960. An upright 1080x1920 screen gives 1080x810 in the same way, and an empty
    // screen gives an empty size.
    const Case cases[] = {
        {{1920, 1080}, {1440, 1080}},
        {{1280, 1024}, {1280, 960}},
        {{1366, 768}, {1024, 768}},
        {{1920, 1200}, {1600, 1200}},
        {{800, 600}, {800, 600}},
        {{1080, 1920}, {1080, 810}},
        {{0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        const HostSize got = hostLargestFourByThree(c.screen);
        EXPECT_EQ(got.width, c.expected.width) << c.screen.width << "x" << c.screen.height;
        EXPECT_EQ(got.height, c.expected.height) << c.screen.width << "x" << c.screen.height;
    }
}

// Works the view's size out from the real primary screen and menu bar, since a fixed 800 by 600 or
// 1024 by 768 would fail on a desktop without room for it.
QSize expectedArea(FerrowickWindow& window, QSize mode) {
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    // Sized before it is first shown, the window knows no frame yet and keeps
    // a common one free.
    return windowedAreaSize(mode, desktop.size(), QSize(12, 40), window.menuBar()->sizeHint().height());
}

class WindowModesTest : public ::testing::Test {
protected:
    // Offered largest first but listed smallest first, so in the tests below index 0 is 800x600, 1
    // is 1024x768 and 2 is 1280x1024. Replacing the offer also keeps the results apart from the
    // screen the tests run on.
    void SetUp() override { window.setOfferedModesForTesting(listOf({{1280, 1024}, {1024, 768}, {800, 600}})); }
    FerrowickWindow window;
};

TEST_F(WindowModesTest, AnEmptyListHasNoCurrentMode) {
    // One mode is offered, but it lies below the floor, so the list built from it is empty.
    window.setOfferedModesForTesting(listOf({{640, 480}}));
    EXPECT_EQ(window.videoModeCount(), 0);
    const HostSize mode = window.currentVideoMode();
    EXPECT_EQ(mode.width, -1);
    EXPECT_EQ(mode.height, -1);
    window.applyVideoModeSize({640, 480}, false);
    EXPECT_EQ(window.videoModeCount(), 0);
    // The index stays 0 even though no entry exists, so it cannot tell an empty list; the width of
    // -1 can.
    EXPECT_EQ(window.currentVideoModeIndex(), 0);
    EXPECT_EQ(window.currentVideoMode().width, -1);
}

// The order of these lines matters: videoModeCount reports 0 until videoModes has built the list,
// so code that needs the count must ask for the list first.
TEST_F(WindowModesTest, TheCountDoesNotFillTheListButTheListDoes) {
    EXPECT_EQ(window.videoModeCount(), 0);
    EXPECT_EQ(window.videoModes().count, 3);
    EXPECT_EQ(window.videoModeCount(), 3);
}

TEST_F(WindowModesTest, ApplyingASizeInTheListSelectsItAndSizesTheView) {
    window.applyVideoModeSize({1024, 768}, false);
    EXPECT_EQ(window.currentVideoModeIndex(), 1);
    const HostSize mode = window.currentVideoMode();
    EXPECT_EQ(mode.width, 1024);
    EXPECT_EQ(mode.height, 768);
    HostView* view = window.getSDLWidget();
    ASSERT_NE(view, nullptr);
    // The view takes the mode's size as far as the desktop has room for it,
    // a frame (a common one while the real one is not known) and the bar.
    EXPECT_TRUE(window.menuBar()->isVisible()) << "the windowed form always shows the menu bar";
    EXPECT_EQ(view->size(), expectedArea(window, {1024, 768}));
    // The scene keeps the mode's full size even where a small desktop makes the view smaller.
    EXPECT_EQ(view->sdlScene()->sceneWidth(), 1024);
    EXPECT_EQ(view->sdlScene()->sceneHeight(), 768);
    EXPECT_FALSE(window.isInFullScreenMode());
}

// A stored size the desktop does not list becomes the nearest listed one,
// in the stored form: full screen stays full screen.
TEST_F(WindowModesTest, ASizeNotInTheListTakesTheNearestInTheStoredForm) {
    // Starting windowed at another size makes both the new size and the change of form visible in
    // the next call.
    window.applyVideoModeSize({1024, 768}, false);
    window.applyVideoModeSize({1440, 1080}, true);
    // From 1440x1080, 1280x1024 is 160 and 56 away and the other two are further off, which makes
    // it index 2. Below, 900x650 is 100 and 50 from 800x600 but 124 and 118 from 1024x768, so it
    // takes index 0.
    EXPECT_EQ(window.currentVideoModeIndex(), 2);
    EXPECT_EQ(window.currentVideoMode().width, 1280);
    EXPECT_EQ(window.currentVideoMode().height, 1024);
    EXPECT_TRUE(window.isInFullScreenMode());
    EXPECT_EQ(window.getSDLWidget()->sdlScene()->sceneWidth(), 1280);
    EXPECT_EQ(window.getSDLWidget()->sdlScene()->sceneHeight(), 1024);
    window.applyVideoModeSize({900, 650}, false);
    EXPECT_EQ(window.currentVideoModeIndex(), 0);
    EXPECT_FALSE(window.isInFullScreenMode());
}

// A window not shown yet appears with its form's size at once: shown first
// at the default size and then grown, a window manager filled the new part
// white before the first picture.
TEST_F(WindowModesTest, TheFirstFormShowsTheWindowAlreadyAtItsSize) {
    struct ShowWatch : QObject {
        QSize shownAt;
        bool eventFilter(QObject* object, QEvent* event) override {
            // Only the first Show is recorded: a new QSize counts as empty, and once filled it is
            // left alone. Returning false lets the event go on to the window.
            if (event->type() == QEvent::Show && shownAt.isEmpty()) shownAt = static_cast<QWidget*>(object)->size();
            return false;
        }
    } watch;
    FerrowickWindow fresh;
    fresh.setOfferedModesForTesting(listOf({{1280, 1024}, {1024, 768}, {800, 600}}));
    fresh.installEventFilter(&watch);
    EXPECT_FALSE(fresh.isVisible());
    fresh.applyVideoModeSize({800, 600}, false);
    EXPECT_TRUE(fresh.isVisible());
    // Equal sizes mean that the window did not grow or shrink after it appeared.
    EXPECT_EQ(watch.shownAt, fresh.size());
    EXPECT_EQ(fresh.getSDLWidget()->size(), expectedArea(fresh, {800, 600}));
}

TEST_F(WindowModesTest, AnIndexOutsideTheListChangesNothing) {
    window.applyVideoMode(2, false);
    // With three entries, 3 is the first index past the end. Full screen is asked for each time,
    // so a call that ignored the index but still changed the form would be noticed.
    for (int index : {-1, 3, 99}) {
        window.applyVideoMode(index, true);
        EXPECT_EQ(window.currentVideoModeIndex(), 2) << index;
        EXPECT_FALSE(window.isInFullScreenMode()) << index;
    }
}

TEST_F(WindowModesTest, FullScreenFillsTheScreenWithThePictureWhateverTheMode) {
    for (int mode : {0, 1, 2}) {
        window.applyVideoMode(mode, true);
        QCoreApplication::processEvents();
        // The picture keeps four by three: at 1280 across it is 960 high, and the 64 lines left
        // over are split into 32 above and 32 below. All three modes must give this same
        // rectangle, so 800x600 is scaled up. Events are processed before the resize to settle the
        // change of form, and after it to bring the new size to the view.
        window.resize(1280, 1024);  // as if the screen were this size
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.isInFullScreenMode());
        EXPECT_FALSE(window.menuBar()->isVisible());
        HostView* view = window.getSDLWidget();
        EXPECT_EQ(view->size(), window.centralWidget()->size()) << "the view fills the window";
        const PictureRect picture = view->pictureRect();
        EXPECT_EQ(picture.w, 1280) << mode;
        EXPECT_EQ(picture.h, 960) << mode;
        EXPECT_EQ(picture.y, 32) << mode;
    }
}

TEST_F(WindowModesTest, TheWindowedFormTakesTheModesSizeAndMayThenBeResized) {
    window.applyVideoMode(0, false);  // 800 by 600
    EXPECT_FALSE(window.isInFullScreenMode());
    HostView* view = window.getSDLWidget();
    EXPECT_EQ(view->size(), expectedArea(window, {800, 600}));
    window.resize(1600, 900);
    QCoreApplication::processEvents();
    // Activating the layout applies any pending arrangement now, so the width read next is the one
    // after the resize. Only the width is checked, as the menu bar takes part of the height.
    if (window.layout() != nullptr) window.layout()->activate();
    EXPECT_GE(view->width(), 1600 - 1) << "no fixed size holds the window back";
}

TEST_F(WindowModesTest, AltEnterAndF11SwitchTheFormAndTellTheGame) {
    // Static, because the listener below captures nothing and could not reach ordinary locals. The
    // count is set to 0 again for a repeated run in the same process.
    static int reports = 0;
    static bool reported = false;
    reports = 0;
    hostSetWindowFormListener([](bool fullScreen) {
        ++reports;
        reported = fullScreen;
    });
    // The listener is already in place here, and the count must still be 1 after the first
    // trigger, so applying a windowed mode to this new window may not report anything.
    window.applyVideoMode(1, false);
    ASSERT_NE(window.form().actionFull_Screen, nullptr);
    const QList<QKeySequence> keys = window.form().actionFull_Screen->shortcuts();
    EXPECT_TRUE(keys.contains(QKeySequence(Qt::ALT | Qt::Key_Return)));
    EXPECT_TRUE(keys.contains(QKeySequence(Qt::Key_F11)));
    EXPECT_TRUE(window.actions().contains(window.form().actionFull_Screen)) << "works with the menu bar hidden";

    window.form().actionFull_Screen->trigger();
    EXPECT_TRUE(window.isInFullScreenMode());
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(reported);
    EXPECT_EQ(window.currentVideoModeIndex(), 1) << "the display size stays";
    window.form().actionFull_Screen->trigger();
    EXPECT_FALSE(window.isInFullScreenMode());
    EXPECT_EQ(reports, 2);
    EXPECT_FALSE(reported);
    // The listener belongs to the host and not to this window, so it is taken out before other
    // tests switch forms.
    hostSetWindowFormListener(nullptr);
}

}  // namespace
