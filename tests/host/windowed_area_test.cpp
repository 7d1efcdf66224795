// tests/host/windowed_area_test.cpp -- the windowed form's display area:
// the mode's own size when it fits with the frame and the menu bar, else the
// largest size of its shape that does.
#include <gtest/gtest.h>

#include <QSize>

#include "host/host_window.h"

TEST(WindowedArea, LeavesRoomForTheFrameAndTheMenuBar) {
    struct Case {
        const char* what;
        QSize mode, available, frame;
        int bar;
        QSize area;
    };
    const Case cases[] = {
        {"a mode that fits keeps its size", {1024, 768}, {1920, 1048}, {2, 37}, 24, {1024, 768}},
        // 1080 high on a 1080 desktop, less a panel, the title bar and the bar.
        {"the default 4:3 size of a 1080p desktop", {1440, 1080}, {1920, 1048}, {2, 37}, 24, {1316, 987}},
        {"1400x1050 there", {1400, 1050}, {1920, 1048}, {2, 37}, 24, {1316, 987}},
        {"the whole screen of a 1280x1024 desktop", {1280, 1024}, {1280, 1024}, {12, 40}, 24, {1200, 960}},
        {"a wide mode on a narrow desktop", {1920, 1080}, {1280, 1024}, {12, 40}, 24, {1268, 713}},
        {"exactly the room", {1000, 700}, {1012, 764}, {12, 40}, 24, {1000, 700}},
        {"one pixel too high", {1000, 700}, {1012, 763}, {12, 40}, 24, {998, 699}},
        {"no room at all", {1024, 768}, {10, 10}, {12, 40}, 24, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QSize area = windowedAreaSize(c.mode, c.available, c.frame, c.bar);
        EXPECT_EQ(area, c.area);
        if (c.available.width() > c.frame.width() + 1 && c.available.height() > c.frame.height() + c.bar + 1) {
            EXPECT_LE(area.width() + c.frame.width(), c.available.width());
            EXPECT_LE(area.height() + c.frame.height() + c.bar, c.available.height());
        }
    }
}
