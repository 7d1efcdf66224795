// tests/host/pointer_events_test.cpp -- mouse input of the view as SDL events
// in pixels of the display area, whatever size the view really has, and the
// focus changes as SDL_ACTIVEEVENT.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include "host/host_view.h"
#include "sdl_video_fixture.h"

namespace {

// Each expected point is the widget position times scene size over widget size, with the fraction
// dropped: 256 * 1024 / 512 gives 512, and 1439.9 gives 1439 rather than 1440, which would lie
// outside the area. An empty scene size means a scale of one. Every widget here is four by three,
// so no letterbox bars shift the result.
TEST(PointerMapping, PositionsAreInDisplayAreaPixels) {
    struct Case {
        QPointF at;
        QSize widget;
        QSize scene;
        QPoint expected;
    };
    const Case cases[] = {
        {{100, 50}, {1024, 768}, {1024, 768}, {100, 50}},   // unscaled
        {{100, 50}, {1024, 768}, {0, 0}, {100, 50}},        // scene follows the widget
        {{720, 540}, {1440, 1080}, {0, 0}, {720, 540}},     // the view's own pixels
        {{256, 192}, {512, 384}, {1024, 768}, {512, 384}},  // view squeezed to half
        {{1439.9, 1079.9}, {1440, 1080}, {1440, 1080}, {1439, 1079}},
        {{-5, -3}, {800, 600}, {800, 600}, {0, 0}},  // clamped into the area
        {{900, 700}, {800, 600}, {800, 600}, {799, 599}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hostMapToScene(c.at, c.widget, c.scene), c.expected)
            << c.at.x() << "," << c.at.y() << " in " << c.widget.width() << "x" << c.widget.height();
}

// Sends Qt events straight to a view and reads back what they put into the SDL queue. The view is
// half the scene's size on both axes, so every expected SDL coordinate is double the one sent.
class ViewPointerTest : public SdlVideoTest {
protected:
    void SetUp() override {
        SdlVideoTest::SetUp();
        view.resize(720, 540);
        view.sdlScene()->setSceneSize(1440, 1080);
    }
    // held is the button state after the event, as Qt reports it: a press already includes its own
    // button, a release no longer does.
    void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, view.mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
    }
    // The next queued event is this button's press or release at (x, y).
    static void expectButton(Uint8 type, Uint8 button, int x, int y) {
        // A failed ASSERT leaves only this helper, so the calling test goes on with its next
        // check.
        SDL_Event e;
        ASSERT_TRUE(nextEvent(e));
        EXPECT_EQ(e.type, type);
        EXPECT_EQ(e.button.button, button);
        EXPECT_EQ(e.button.x, x);
        EXPECT_EQ(e.button.y, y);
    }
    HostView view;
};

TEST_F(ViewPointerTest, MotionAndButtonsAreScaledToTheDisplayArea) {
    send(QEvent::MouseMove, {100, 50}, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, {110, 60}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {110, 60}, Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, {10, 20}, Qt::RightButton, Qt::RightButton);

    SDL_Event e;
    ASSERT_TRUE(nextEvent(e));
    EXPECT_EQ(e.type, SDL_MOUSEMOTION);
    EXPECT_EQ(e.motion.x, 200);
    EXPECT_EQ(e.motion.y, 100);

    ASSERT_TRUE(nextEvent(e));  // the press moves the pointer first
    EXPECT_EQ(e.type, SDL_MOUSEMOTION);
    EXPECT_EQ(e.motion.x, 220);
    // Relative to the move before it: 220 - 200.
    EXPECT_EQ(e.motion.xrel, 20);
    EXPECT_EQ(e.motion.state, SDL_BUTTON(SDL_BUTTON_LEFT));
    // No motion comes between these two, because the release is at the position of the press.
    expectButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 220, 120);
    expectButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 220, 120);

    // The right press is at a new place, so a motion to it comes first again.
    ASSERT_TRUE(nextEvent(e));
    EXPECT_EQ(e.type, SDL_MOUSEMOTION);
    expectButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 20, 40);
    EXPECT_FALSE(nextEvent(e));
}

TEST_F(ViewPointerTest, TheWheelIsButtonsFourAndFive) {
    // 120 is one notch of a usual wheel. Each notch gives a press and a release at once, with no
    // motion before them although the pointer was not there.
    for (int delta : {120, -120}) {
        QWheelEvent wheel(QPointF(300, 200), view.mapToGlobal(QPointF(300, 200)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view, &wheel);
        const Uint8 button = delta > 0 ? SDL_BUTTON_WHEELUP : SDL_BUTTON_WHEELDOWN;
        expectButton(SDL_MOUSEBUTTONDOWN, button, 600, 400);
        expectButton(SDL_MOUSEBUTTONUP, button, 600, 400);
    }
}

TEST_F(ViewPointerTest, ThePointerLeavingAndComingBackIsMouseFocus) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&view, &leave);
    SDL_Event e;
    ASSERT_TRUE(nextEvent(e));
    EXPECT_EQ(e.type, SDL_ACTIVEEVENT);
    EXPECT_EQ(e.active.gain, 0);
    EXPECT_EQ(e.active.state, SDL_APPMOUSEFOCUS);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), view.mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(&view, &enter);
    ASSERT_TRUE(nextEvent(e));
    EXPECT_EQ(e.active.gain, 1);
    EXPECT_EQ(e.active.state, SDL_APPMOUSEFOCUS);
}

TEST_F(ViewPointerTest, TheSystemPointerFollowsSdlsCursorState) {
    view.show();
    SDL_ShowCursor(SDL_DISABLE);
    SDL_Event e;
    // Polled for its effect on the view's cursor; whether it returns an event does not matter
    // here.
    hostPollEvent(&e);
    EXPECT_EQ(view.cursor().shape(), Qt::BlankCursor);
    // Here the view's cursor must change without another poll, and SDL's own state must agree.
    hostShowSystemCursor(true);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_NE(view.cursor().shape(), Qt::BlankCursor);
}

}  // namespace
