// tests/build_sprites.h -- the build's own sprites, loaded once a test
// process on SDL's dummy video driver, for fixtures that draw real screens.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "base/files.h"
#include "base/persistent_state.h"
#include "base/screen_surface.h"
#include "graphics/sprite_bank.h"

// A failure is a fatal one of the calling test; the caller returns on
// HasFatalFailure(). Later calls, once loaded, do nothing.
inline void loadBuildSpritesOnce(const std::string& resources) {
    static bool loaded = false;
    if (loaded) return;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    screen = SDL_SetVideoMode(kScreenWidth, kScreenHeight, 32, 0);
    ASSERT_NE(screen, nullptr);
    setResourceFolderForTesting(resources);
    persistentState.language = 0;
    ASSERT_TRUE(loadSpriteFiles());
    loaded = true;
}
