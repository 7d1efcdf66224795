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

// One event after translation; ScreenState::Stay unless it ends the screen.
ScreenState dispatch(const ScreenLoop& loop, MenuState& menu, const SDL_Event& event) {
    switch (event.type) {
    case SDL_ACTIVEEVENT:
        if (event.active.gain == kGained) presentPage(menu);
        return ScreenState::Stay;
    case SDL_KEYDOWN:
        if (event.key.state != SDL_PRESSED) return ScreenState::Stay;
        playEffect(EffectClick);  // every key, also the ones the screen ignores
        if (event.key.keysym.sym == SDLK_F12) {
            saveScreenshot();
            return ScreenState::Stay;
        }
        return loop.onKey ? loop.onKey(menu, event.key.keysym, loop.context) : ScreenState::Stay;
    case SDL_QUIT: return ScreenState::Quit;
    default: return ScreenState::Stay;
    }
}

void drawOneFrame(const ScreenLoop& loop, MenuState& menu) {
    stepFrame();
    eraseList(drawLists[menu.parity & 1], SpriteMenuCanvas);
    if (loop.drawFrame) loop.drawFrame(menu, loop.context);
    if (loop.showPointer) drawCursor(menu.parity);
    hostFlip(screen);
    menu.parity = (menu.parity + 1) & 1;
}

}  // namespace

ScreenState runScreenLoop(const ScreenLoop& loop) {
    MenuState& menu = *loop.menu;
    // A direction held on a pad steps through a menu, as a keyboard's
    // repeat would.
    const HostGamepadRepeat repeat(true);
    int32_t lastInput = frameClock.now;
    for (;;) {
        SDL_Event event;
        while (hostPollEvent(&event)) {
            lastInput = frameClock.now;
            translateEvent(event, menu);
            // The menu bar's commands: their code is the next screen, even
            // one that would read as "stay" for a key.
            if (event.type == SDL_USEREVENT) return static_cast<ScreenState>(event.user.code);
            const ScreenState next = dispatch(loop, menu, event);
            if (next != ScreenState::Stay) return next;
        }
        drawOneFrame(loop, menu);
        if (loop.idleMs > 0 && frameClock.now - lastInput >= loop.idleMs) return loop.onIdle;
    }
}
