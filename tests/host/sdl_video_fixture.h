// tests/host/sdl_video_fixture.h -- SDL's dummy video started for one test,
// with the game's 1024 by 768 surface as `screen` and an empty event queue.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include "base/screen_surface.h"
#include "host/host.h"
#include "host/host_pages.h"

class SdlVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostPrepareVideoDriver();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE), 0) << SDL_GetError();
        screen = SDL_SetVideoMode(1024, 768, 32, SDL_DOUBLEBUF);
        ASSERT_NE(screen, nullptr) << SDL_GetError();
        drainEvents();
    }
    void TearDown() override {
        hostQuitSdl();
        screen = nullptr;
    }

    static void drainEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
    }

    // The next event in SDL's queue, without letting Qt run.
    static bool nextEvent(SDL_Event& e) { return SDL_PollEvent(&e) != 0; }

    // Fills the screen and tells the host, as the game's blits do.
    void fill(Uint32 colour) {
        SDL_FillRect(screen, nullptr, colour);
        hostNoteWholeScreenChange();
    }
    void fillRect(SDL_Rect rect, Uint32 colour) {
        SDL_FillRect(screen, &rect, colour);
        hostNoteScreenChange(rect);
    }
    Uint32 pixelAt(int x, int y) const {
        return static_cast<const Uint32*>(screen->pixels)[y * (screen->pitch / 4) + x];
    }
    // The game's `screen`, which every flip moves to the other page.
};
