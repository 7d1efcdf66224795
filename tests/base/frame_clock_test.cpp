// tests/base/frame_clock_test.cpp -- frame pacing: how long a frame sleeps and
// that the wait really lands at least 16 ms after the frame began.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>

#include "base/frame_clock.h"

TEST(FramePacing, SleepMakesUpTheFrameTo16Ms) {
    struct Case {
        int32_t now, previous;
        int sleep;
    };
    const Case cases[] = {
        {1010, 1000, 6},   // a 10 ms frame sleeps 6 ms
        {1000, 1000, 16},  // a frame of no time at all
        {1015, 1000, 1},   // the last frame that sleeps
        {1016, 1000, 0},   // 16 ms and more do not
        {1100, 1000, 0},
        {1000, 1010, 16},                   // a clock that ran backwards counts as 0 ms
        {INT32_MIN + 4, INT32_MAX - 5, 6},  // 10 ms across the wrap of the tick count
    };
    for (const Case& c : cases) EXPECT_EQ(frameSleepMs(c.now, c.previous), c.sleep) << c.now << " " << c.previous;
}

TEST(FramePacing, WaitRereadsTheTicksAfterSleeping) {
    ASSERT_EQ(SDL_Init(SDL_INIT_TIMER), 0);
    const int32_t start = static_cast<int32_t>(SDL_GetTicks());
    frameClock.previous = start - 10;
    frameClock.now = start;
    waitForNextFrame();
    EXPECT_GE(frameClock.now - start, 6);
    EXPECT_EQ(frameClock.previous, start - 10);  // pacing leaves previous alone

    frameClock.previous = start - 16;
    frameClock.now = start;
    waitForNextFrame();
    EXPECT_EQ(frameClock.now, start);  // no sleep, no new reading
    SDL_QuitSubSystem(SDL_INIT_TIMER);
}
