// tests/host/end_request_test.cpp -- a request to end the program is kept
// until it is refused or the program ends: every poll gives the quit event,
// a window's request may be refused and a signal's may not, and a signal
// closes a dialog that holds its own event loop.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>
#include <csignal>

#include "host/host_signals.h"
#include "sdl_video_fixture.h"

namespace {

class EndRequestTest : public SdlVideoTest {
protected:
    void SetUp() override {
        SdlVideoTest::SetUp();
        hostForgetEndRequest();
    }
    void TearDown() override {
        hostForgetEndRequest();
        SdlVideoTest::TearDown();
    }
    static SDL_Event keyDown() {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = SDLK_a;
        return e;
    }
    // The types of the next polls, stopping at an empty queue or count.
    static std::vector<int> polls(int count) {
        std::vector<int> types;
        SDL_Event e;
        while (static_cast<int>(types.size()) < count && hostPollEvent(&e)) types.push_back(e.type);
        return types;
    }
};

TEST_F(EndRequestTest, EveryPollAfterARequestIsAQuitUntilItIsRefused) {
    struct Case {
        const char* name;
        void (*request)();
        HostEndCause cause;
        bool refusable;
    };
    const Case cases[] = {
        {"the window's close", [] { hostPushQuit(); }, HostEndCause::Window, true},
        {"SIGTERM", [] { std::raise(SIGTERM); }, HostEndCause::System, false},
        {"SIGHUP", [] { std::raise(SIGHUP); }, HostEndCause::System, false},
    };
    hostCatchEndSignals();
    for (const Case& c : cases) {
        hostForgetEndRequest();
        drainEvents();
        SDL_Event key = keyDown();
        SDL_PushEvent(&key);
        c.request();
        // A screen that returns on the quit, and each screen below it that
        // polls next, all see one: nothing else comes through meanwhile.
        EXPECT_EQ(polls(3), (std::vector<int>{SDL_QUIT, SDL_QUIT, SDL_QUIT})) << c.name;
        EXPECT_EQ(hostEndRequest(), c.cause) << c.name;
        hostRefuseEnd();
        if (c.refusable) {
            EXPECT_EQ(hostEndRequest(), HostEndCause::None) << c.name;
            EXPECT_EQ(polls(3), (std::vector<int>{SDL_KEYDOWN})) << c.name << ": the queued quit goes with the refusal";
        } else {
            EXPECT_EQ(hostEndRequest(), HostEndCause::System) << c.name;
            EXPECT_EQ(polls(1), (std::vector<int>{SDL_QUIT})) << c.name;
        }
    }
}

TEST_F(EndRequestTest, TheSystemsRequestOutranksTheWindowsAndAPlainQuitEventIsNotKept) {
    hostRequestEnd(HostEndCause::System);
    hostPushQuit();
    EXPECT_EQ(hostEndRequest(), HostEndCause::System);
    hostForgetEndRequest();
    drainEvents();
    // A quit event put in the queue by itself ends the screen that reads
    // it and no other.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(polls(3), (std::vector<int>{SDL_QUIT}));
    EXPECT_EQ(hostEndRequest(), HostEndCause::None);
}

TEST_F(EndRequestTest, ASignalClosesAnOpenDialog) {
    hostCatchEndSignals();
    QMessageBox box(QMessageBox::Question, "end", "waiting", QMessageBox::Yes | QMessageBox::No);
    bool closedBySignal = false;
    // Without the signal's close the box would wait for ever: a second
    // timer, far later, answers it to stop the test.
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    QTimer::singleShot(20000, &box, [&] { box.done(QMessageBox::Yes); });
    const int answer = box.exec();
    closedBySignal = answer != QMessageBox::Yes;
    EXPECT_TRUE(closedBySignal);
    EXPECT_EQ(hostEndRequest(), HostEndCause::System);
}

}  // namespace
