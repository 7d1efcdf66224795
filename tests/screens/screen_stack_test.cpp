// tests/screens/screen_stack_test.cpp -- the one loop and its stack: events
// and frames go to the screen on top, a pushed screen takes the events that
// follow its push, an ended one hands its result to the one below, and the
// program's end reaches every screen on the stack.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "host/host.h"
#include "screens/screen_stack.h"

namespace {

std::vector<std::string> logged;

SDL_Event keyEvent(SDLKey sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    return e;
}

void push(SDLKey sym) {
    SDL_Event e = keyEvent(sym);
    SDL_PushEvent(&e);
}

// A screen that logs what reaches it: P pushes another over it, E ends it
// with MainMenu, Q closes the window, a quit ends it with Quit; frames in a
// row are logged once.
class LoggingScreen : public Screen {
public:
    explicit LoggingScreen(std::string name) : name_(std::move(name)) {}
    void enter() override { logged.push_back(name_ + " enter"); }
    void resume(ScreenState result) override {
        logged.push_back(name_ + " resume " + std::to_string(static_cast<int>(result)));
    }
    void event(SDL_Event& event) override {
        if (event.type == SDL_QUIT) {
            logged.push_back(name_ + " quit");
            return endScreen(ScreenState::Quit);
        }
        if (event.type != SDL_KEYDOWN) return;
        logged.push_back(name_ + " key " + std::string(1, static_cast<char>(event.key.keysym.sym)));
        if (event.key.keysym.sym == SDLK_p) pushScreen(std::make_unique<LoggingScreen>(name_ + "+"));
        if (event.key.keysym.sym == SDLK_e) endScreen(ScreenState::MainMenu);
        if (event.key.keysym.sym == SDLK_q) hostPushQuit();
    }
    void frame() override {
        if (logged.empty() || logged.back() != name_ + " frame") logged.push_back(name_ + " frame");
        // A screen that would never end stops the test instead of hanging it.
        if (++frames_ > 1000) endScreen(ScreenState::Stay);
    }

private:
    std::string name_;
    int frames_ = 0;
};

class ScreenStack : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (SDL_WasInit(SDL_INIT_VIDEO)) return;
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE), 0) << SDL_GetError();
        ASSERT_NE(SDL_SetVideoMode(64, 48, 32, SDL_SWSURFACE), nullptr);
    }
    void SetUp() override {
        logged.clear();
        hostForgetEndRequest();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
    }
    void TearDown() override { hostForgetEndRequest(); }
};

TEST_F(ScreenStack, APushedScreenTakesTheEventsAfterItsPushAndHandsBackItsResult) {
    push(SDLK_a);
    push(SDLK_p);  // the events after this one wait for the pushed screen
    push(SDLK_b);
    push(SDLK_e);  // ends the pushed screen
    push(SDLK_c);
    push(SDLK_e);
    EXPECT_EQ(runScreens(std::make_unique<LoggingScreen>("A")), ScreenState::MainMenu);
    EXPECT_EQ(logged, (std::vector<std::string>{"A enter", "A key a", "A key p", "A+ enter", "A+ key b", "A+ key e",
                                                "A resume 1", "A key c", "A key e"}));
    EXPECT_EQ(screenDepth(), 0);
}

TEST_F(ScreenStack, FramesGoToTheTopOnlyOnceNoEventWaits) {
    push(SDLK_p);
    EXPECT_EQ(runScreens(std::make_unique<LoggingScreen>("A")), ScreenState::Stay);
    // A never draws while A+ stands over it; A+ draws until its watchdog.
    EXPECT_EQ(logged,
              (std::vector<std::string>{"A enter", "A key p", "A+ enter", "A+ frame", "A resume 0", "A frame"}));
}

// The window's close in a screen pushed over others ends them all: the
// request stays, and every poll on the way down is a quit.
TEST_F(ScreenStack, TheProgramsEndReachesEveryScreenOnTheStack) {
    push(SDLK_p);
    push(SDLK_p);
    push(SDLK_q);  // the window is closed while the third screen runs
    push(SDLK_a);  // never seen: the end comes first
    EXPECT_EQ(runScreens(std::make_unique<LoggingScreen>("A")), ScreenState::Quit);
    EXPECT_EQ(logged, (std::vector<std::string>{"A enter", "A key p", "A+ enter", "A+ key p", "A++ enter", "A++ key q",
                                                "A++ quit", "A+ resume 12", "A+ quit", "A resume 12", "A quit"}));
}

int innerDepth = 0;
ScreenState innerResult = ScreenState::Stay;

TEST_F(ScreenStack, AScreenMayEndAsItEntersAndARunInsideARunKeepsTheOuterScreens) {
    EXPECT_EQ(runScreens(endingScreen(ScreenState::Difficulty)), ScreenState::Difficulty);
    class Outer : public Screen {
    public:
        void enter() override {
            innerResult = runScreens(endingScreen(ScreenState::Options));
            innerDepth = screenDepth();
            endScreen(ScreenState::Credits);
        }
        void event(SDL_Event&) override {}
        void frame() override {}
    };
    EXPECT_EQ(runScreens(std::make_unique<Outer>()), ScreenState::Credits);
    EXPECT_EQ(innerResult, ScreenState::Options);
    EXPECT_EQ(innerDepth, 1) << "the outer screen stayed while the inner run went";
    EXPECT_EQ(screenDepth(), 0);
}

}  // namespace
