// screens/screen_stack.cpp -- the one loop: events to the screen on top, then
// its frame, then the pushes and ends it asked for.
#include "screens/screen_stack.h"

#include <SDL.h>

#include <utility>
#include <vector>

#include "host/host.h"

namespace {

struct Entry {
    std::unique_ptr<Screen> screen;
    bool entered = false;
};

struct Request {
    std::unique_ptr<Screen> pushed;
    bool ended = false;
    ScreenState result = ScreenState::Stay;
    bool any() const { return pushed != nullptr || ended; }
};

std::vector<Entry> stack;
Request request;

}  // namespace

void pushScreen(std::unique_ptr<Screen> screen) { request.pushed = std::move(screen); }

void endScreen(ScreenState result) {
    request.ended = true;
    request.result = result;
}

int screenDepth() { return static_cast<int>(stack.size()); }

namespace {

class EndingScreen : public Screen {
public:
    explicit EndingScreen(ScreenState result) : result_(result) {}
    void enter() override { endScreen(result_); }
    void event(SDL_Event&) override {}
    void frame() override {}

private:
    ScreenState result_;
};

}  // namespace

std::unique_ptr<Screen> endingScreen(ScreenState result) { return std::make_unique<EndingScreen>(result); }

ScreenState runScreens(std::unique_ptr<Screen> bottom) {
    // A run inside a run (a test's screen inside another) keeps the outer
    // screens and the outer screen's request; it ends when its own bottom
    // does. Screens are held by pointer: the stack may grow under a screen's
    // feet while one of its functions runs.
    const size_t base = stack.size();
    const bool outerRepeat = hostSetGamepadRepeat(bottom->padRepeats());
    Request outer = std::move(request);
    request = Request{};
    stack.push_back({std::move(bottom), false});
    for (;;) {
        const size_t at = stack.size() - 1;
        Screen* top = stack[at].screen.get();
        hostSetGamepadRepeat(top->padRepeats());
        if (!stack[at].entered) {
            stack[at].entered = true;
            top->enter();
        } else {
            SDL_Event event;
            while (!request.any() && hostPollEvent(&event)) top->event(event);
            if (!request.any()) top->frame();
        }
        if (request.ended) {
            // An end and a push in one turn: the end wins, the push is dropped.
            const ScreenState result = request.result;
            request = Request{};
            stack.pop_back();
            if (stack.size() == base) {
                hostSetGamepadRepeat(outerRepeat);
                request = std::move(outer);
                return result;
            }
            hostSetGamepadRepeat(stack.back().screen->padRepeats());
            stack.back().screen->resume(result);
        } else if (request.pushed) {
            std::unique_ptr<Screen> pushed = std::move(request.pushed);
            request = Request{};
            stack.push_back({std::move(pushed), false});
        }
    }
}
