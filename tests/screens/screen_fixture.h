// tests/screens/screen_fixture.h -- a headless stage for the menu screens: a
// dummy 1024x768 screen, a bank of small fixture sprites, and events queued
// before a screen runs or delivered while it draws its frames, which run on
// a stepped clock: 16 ms a frame, no waiting.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "base/persistent_state.h"
#include "base/settings.h"
#include "graphics/draw_list.h"
#include "screens/screen_framework.h"

// Fixture sizes, chosen so that hotspot arithmetic is easy to follow.
constexpr int kFixtureWidth = 40;
constexpr int kFixtureHeight = 20;
constexpr int kFixtureGlyphWidth = 10;  // every glyph but '.' and ','
constexpr int kFixtureDotWidth = 1;
constexpr int kFixtureFlagCount = 21;  // more than a page can show

class ScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Queued now, seen by the next screen that runs.
    static void key(SDLKey sym, Uint16 unicode = 0, SDLMod mod = KMOD_NONE);
    static void keys(const std::vector<SDLKey>& syms);
    static void typeText(const char* text);
    static void motion(int x, int y);
    static void button(int x, int y, Uint8 which = SDL_BUTTON_LEFT);
    static void quit();
    static void userEvent(int code);
    // Delivered after ms of frames, so the screen draws frames first.
    static void keyLater(SDLKey sym, int ms);
    static void escapeLater(int ms = 120);
    static void quitLater(int ms = 120);

    // Pictures of the last frame the screen drew (the list of the page drawn
    // just before it returned).
    std::vector<DrawEntry> lastFrame(int sprite) const;

    MenuState menu;
    PersistentState savedState;
    GameSettings savedSettings;
};
