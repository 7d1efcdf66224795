// tests/stepped_clock.h -- a frame clock for tests that moves only when a loop
// waits for its next frame, and a script of events delivered as it reaches
// their times: the play loop, the menus and the editor run frame by frame at
// full speed, with no thread and no sleep, alike on every machine.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "audio/movie_player.h"
#include "base/frame_clock.h"

namespace stepped {

struct Timed {
    uint32_t atMs;  // from the start of the clock
    SDL_Event event;
    // Called at that time instead of pushing the event: a request that does
    // not come as an event (a signal, the window's close).
    void (*action)() = nullptr;
};

struct Clock {
    uint32_t now = 0;
    uint32_t start = 0;
    std::vector<Timed> script;  // by time; events of one time in their order
    size_t next = 0;            // the first not yet delivered
    uint32_t watchdogMs = 0;    // 0: none
    int watchdogQuits = 0;
};

inline Clock& clock() {
    static Clock c;
    return c;
}

inline uint32_t elapsed() { return clock().now - clock().start; }

inline SDL_Event quitEvent() {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_QUIT;
    return e;
}

// Pushes every event whose time has come. A scenario that never reaches its
// closing event would hang the suite: past the watchdog's time a quit
// arrives once a second of the clock, and the caller sees watchdogQuits.
inline void deliver() {
    Clock& c = clock();
    while (c.next < c.script.size() && c.script[c.next].atMs <= elapsed()) {
        Timed& timed = c.script[c.next];
        ++c.next;
        if (timed.action != nullptr)
            timed.action();
        else
            SDL_PushEvent(&timed.event);
    }
    if (c.watchdogMs != 0 && elapsed() >= c.watchdogMs + 1000u * static_cast<uint32_t>(c.watchdogQuits)) {
        SDL_Event e = quitEvent();
        SDL_PushEvent(&e);
        ++c.watchdogQuits;
    }
}

inline uint32_t ticks() { return clock().now; }
// Waiting is the clock moving on.
inline void delay(uint32_t ms) { clock().now += ms; }

inline constexpr FrameTimeSource kSource = {ticks, delay, deliver};

// A movie keeps its own clock; each pass of its loop counts as one frame
// here, so the script goes on while it plays.
inline void moviePass() {
    clock().now += kFrameMs;
    deliver();
}

// Adds an event (or an action) ms after the clock's present time.
inline void after(uint32_t ms, const SDL_Event& event, void (*action)() = nullptr) {
    Clock& c = clock();
    const Timed timed{elapsed() + ms, event, action};
    const auto at = std::upper_bound(c.script.begin() + static_cast<std::ptrdiff_t>(c.next), c.script.end(), timed,
                                     [](const Timed& a, const Timed& b) { return a.atMs < b.atMs; });
    c.script.insert(at, timed);
}

// Installs the clock for the frame loops and the movie player, at a fixed
// start time, with a script of events (times from the start) and a
// watchdog (0 for none). The loops' frame counts start from it too.
inline void start(const std::vector<Timed>& script = {}, uint32_t watchdogMs = 0) {
    Clock& c = clock();
    c = Clock{};
    c.now = c.start = 100000;
    c.watchdogMs = watchdogMs;
    for (const Timed& timed : script) after(timed.atMs, timed.event, timed.action);
    setFrameTimeSource(&kSource);
    setMoviePassHook(moviePass);
    frameClock.now = frameClock.previous = static_cast<int32_t>(c.now);
}

inline void stop() {
    setFrameTimeSource(nullptr);
    setMoviePassHook(nullptr);
}

}  // namespace stepped
