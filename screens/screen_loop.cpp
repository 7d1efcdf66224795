// screens/screen_loop.cpp -- the loop every menu screen runs: drain the
// event queue, then draw one frame of the animated pictures when it is empty.
#include "audio/sound_manager.h"
#include "base/frame_clock.h"
#include "base/screen_surface.h"
#include "core/host/host.h"
#include "graphics/draw_list.h"
#include "graphics/sprite_ids.h"
#include "screens/screen_framework.h"

namespace {

constexpr Uint8 kGained = 1;

// One event after translation; kStayOnScreen unless it ends the screen.
ScreenState dispatch(const ScreenLoop& loop, MenuState& menu, const SDL_Event& event) {
    switch (event.type) {
    case SDL_ACTIVEEVENT:
        if (event.active.gain == kGained) presentPage(menu);
        return kStayOnScreen;
    case SDL_KEYDOWN:
        if (event.key.state != SDL_PRESSED) return kStayOnScreen;
        playEffect(EffectClick);  // every key, also the ones the screen ignores
        if (event.key.keysym.sym == SDLK_F12) {
            saveScreenshot();
            return kStayOnScreen;
        }
        return loop.onKey ? loop.onKey(menu, event.key.keysym, loop.context) : kStayOnScreen;
    case SDL_QUIT:
        return ScreenQuit;
    default:
        return kStayOnScreen;
    }
}

void drawOneFrame(const ScreenLoop& loop, MenuState& menu) {
    frameClock.previous = frameClock.now;
    frameClock.now = static_cast<int32_t>(SDL_GetTicks());
    waitForNextFrame();
    eraseList(drawLists[menu.parity & 1], SpriteMenuCanvas);
    if (loop.drawFrame) loop.drawFrame(menu, loop.context);
    if (loop.showPointer) drawCursor(menu.parity);
    hostFlip(screen);
    menu.parity = (menu.parity + 1) & 1;
}

}  // namespace

ScreenState runScreenLoop(const ScreenLoop& loop) {
    MenuState& menu = *loop.menu;
    for (;;) {
        SDL_Event event;
        while (hostPollEvent(&event)) {
            translateEvent(event, menu);
            // The menu bar's commands: their code is the next screen, even
            // one that would read as "stay" for a key.
            if (event.type == SDL_USEREVENT) return event.user.code;
            const ScreenState next = dispatch(loop, menu, event);
            if (next != kStayOnScreen) return next;
        }
        drawOneFrame(loop, menu);
    }
}
