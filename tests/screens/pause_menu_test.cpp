// tests/screens/pause_menu_test.cpp -- the pause menu over the frozen game:
// continue, options and back, end of the game.
#include <cstring>
#include <utility>

#include "base/screen_surface.h"
#include "graphics/sprite_bank.h"
#include "graphics/sprite_ids.h"
#include "screen_fixture.h"
#include "screens/screens.h"

namespace {

// 0xRRGGBB of a pixel, whatever the surface's depth and layout.
Uint32 pixelAt(SDL_Surface* surface, int x, int y) {
    SDL_LockSurface(surface);
    const int bpp = surface->format->BytesPerPixel;
    const Uint8* at = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * bpp;
    Uint32 raw = 0;
    std::memcpy(&raw, at, static_cast<size_t>(bpp));
    SDL_UnlockSurface(surface);
    Uint8 r, g, b;
    SDL_GetRGB(raw, surface->format, &r, &g, &b);
    return static_cast<Uint32>(r) << 16 | static_cast<Uint32>(g) << 8 | b;
}

using PauseMenu = ScreenTest;

TEST_F(PauseMenu, ItemsContinueOpenTheOptionsOrEndTheGame) {
    struct Case {
        std::vector<SDLKey> keys;
        ScreenState result;
        int selected;
    } cases[] = {
        {{SDLK_RETURN}, ScreenState::Play, 0},
        {{SDLK_ESCAPE}, ScreenState::Play, 0},
        {{SDLK_DOWN, SDLK_DOWN, SDLK_SPACE}, ScreenState::EnterHighScore, 2},
        {{SDLK_UP, SDLK_KP_ENTER}, ScreenState::EnterHighScore, 2},
        // Options, left by Escape, comes back to the pause menu on its item.
        {{SDLK_DOWN, SDLK_RETURN, SDLK_ESCAPE, SDLK_ESCAPE}, ScreenState::Play, 1},
    };
    for (const Case& c : cases) {
        keys(c.keys);
        EXPECT_EQ(runPauseMenu(menu), c.result);
        EXPECT_EQ(menu.selected, c.selected);
    }
}

TEST_F(PauseMenu, TheOptionsResultIsNotUsedButQuitInThePauseMenuIs) {
    // Closing the window in the options screen returns to the pause menu;
    // a user event there too; only the next ones end the pause menu.
    keys({SDLK_DOWN, SDLK_RETURN});
    quit();
    keys({SDLK_RETURN});
    userEvent(9);
    quit();
    EXPECT_EQ(runPauseMenu(menu), ScreenState::Quit);
    EXPECT_EQ(menu.selected, 1);
    userEvent(6);  // the menu bar's new game: the play loop continues
    EXPECT_EQ(runPauseMenu(menu), ScreenState::Play);
}

TEST_F(PauseMenu, ThePageBeginsWithTheScreenAsItIsWhenCalled) {
    SDL_FillRect(screen, nullptr, 0x00123456);
    setUpPauseMenu(menu);
    SDL_Surface* canvas = spriteBank[SpriteMenuCanvas].surfaces[0];
    EXPECT_EQ(pixelAt(canvas, 10, 10), 0x123456u);
    EXPECT_EQ(pixelAt(canvas, 1000, 700), 0x123456u);
    // The items stand over it at x = 462, 115 pixels apart.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((hotspotTable[i].x1 + hotspotTable[i].x2) / 2, 462);
        EXPECT_EQ((hotspotTable[i].y1 + hotspotTable[i].y2) / 2, 269 + 115 * i);
    }
    EXPECT_EQ(hotspotTable[3].x1, kHotspotEnd);
    EXPECT_NE(pixelAt(canvas, 462, 269), 0x123456u);
    EXPECT_EQ(menu.selected, 0);
    EXPECT_EQ(menu.parity, 0);
}

// Back from the options, the panel stands over the game as it was when the
// pause began, not over the options page the screen shows then.
TEST_F(PauseMenu, BackFromTheOptionsThePanelStandsOverTheGameAgain) {
    SDL_FillRect(screen, nullptr, 0x00123456);
    keys({SDLK_DOWN, SDLK_RETURN, SDLK_ESCAPE, SDLK_ESCAPE});
    EXPECT_EQ(runPauseMenu(menu), ScreenState::Play);
    SDL_Surface* canvas = spriteBank[SpriteMenuCanvas].surfaces[0];
    // Where the options page has its background and pictures, and where
    // the pause panel does not reach.
    for (const auto& [x, y] : {std::pair{512, 384}, std::pair{812, 194}, std::pair{362, 484}, std::pair{10, 10}})
        EXPECT_EQ(pixelAt(canvas, x, y), 0x123456u) << x << "," << y;
}

}  // namespace
