// tests/host/window_events_test.cpp -- what the window itself tells the game:
// events posted to Qt arrive within the same poll, minimising and activation
// are SDL_ACTIVEEVENT (closing is tested with the game's window).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "host/host_view.h"
#include "host/host_window.h"
#include "sdl_video_fixture.h"

namespace {

class WindowEventsTest : public SdlVideoTest {
protected:
    void SetUp() override {
        SdlVideoTest::SetUp();
        view = new HostView;
        window.setCentralWidget(view);
    }
    // The next queued SDL_ACTIVEEVENT, skipping everything else.
    static bool nextActive(SDL_Event& e) {
        while (nextEvent(e))
            if (e.type == SDL_ACTIVEEVENT) return true;
        return false;
    }
    HostWindow window;
    HostView* view = nullptr;
};

TEST_F(WindowEventsTest, AKeyPostedToQtArrivesInTheSamePoll) {
    QCoreApplication::postEvent(
        view, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, 9, 0xff1b, 0, QStringLiteral("\x1b")));
    SDL_Event e;
    bool sawEscape = false;
    while (hostPollEvent(&e)) sawEscape = sawEscape || (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE);
    EXPECT_TRUE(sawEscape);
}

TEST_F(WindowEventsTest, MinimisingAndRestoringAreVisibilityChanges) {
    // Qt reports each change as a state-change event from the old state.
    struct Step {
        Qt::WindowStates to;
        int gain;  // -1: no event expected
    };
    const Step steps[] = {
        {Qt::WindowMinimized, 0},   {Qt::WindowNoState, 1},
        {Qt::WindowFullScreen, -1}, {Qt::WindowFullScreen | Qt::WindowMinimized, 0},
        {Qt::WindowFullScreen, 1},
    };
    for (const Step& s : steps) {
        window.setWindowState(s.to);
        SDL_Event e;
        if (s.gain < 0) {
            EXPECT_FALSE(nextActive(e)) << int(s.to);
            continue;
        }
        ASSERT_TRUE(nextActive(e)) << int(s.to);
        EXPECT_EQ(e.active.state, SDL_APPACTIVE);
        EXPECT_EQ(e.active.gain, s.gain);
    }
}

TEST_F(WindowEventsTest, ActivationIsInputFocus) {
    QEvent activation(QEvent::ActivationChange);
    QCoreApplication::sendEvent(&window, &activation);
    SDL_Event e;
    ASSERT_TRUE(nextActive(e));
    EXPECT_EQ(e.active.state, SDL_APPINPUTFOCUS);
    EXPECT_EQ(e.active.gain, window.isActiveWindow() ? 1 : 0);
}

}  // namespace
