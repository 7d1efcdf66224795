// screens/screen_loop.cpp -- the menu page as a screen of the loop: each
// event in turn, then one frame of the animated pictures when none waits.
#include "audio/sound_manager.h"
#include "base/frame_clock.h"
#include "base/screen_surface.h"
#include "host/host.h"
#include "graphics/draw_list.h"
#include "graphics/sprite_ids.h"
#include "screens/menu_keys.h"
#include "screens/screen_framework.h"

namespace {

constexpr Uint8 kGained = 1;

// One event after translation; ScreenState::Stay unless it ends the screen.
ScreenState dispatch(const ScreenLoop& loop, MenuState& menu, const SDL_Event& event) {
    switch (event.type) {
    case SDL_ACTIVEEVENT:
        if (event.active.gain == kGained) presentPage(menu);
        return ScreenState::Stay;
    case SDL_KEYDOWN: {
        if (event.key.state != SDL_PRESSED) return ScreenState::Stay;
        playEffect(EffectClick);  // every key, also the ones the screen ignores
        // A key being chosen for an action is taken as it is.
        if (loop.takesEveryKey && loop.takesEveryKey(loop.context))
            return loop.onKey ? loop.onKey(menu, event.key.keysym, loop.context) : ScreenState::Stay;
        SDL_keysym key = event.key.keysym;
        followChosenControls(key, loop.typesText && loop.typesText(loop.context) ? MenuKeys::PadOnly : MenuKeys::All);
        if (key.sym == SDLK_F12) {
            saveScreenshot();
            return ScreenState::Stay;
        }
        return loop.onKey ? loop.onKey(menu, key, loop.context) : ScreenState::Stay;
    }
    case SDL_QUIT: return ScreenState::Quit;
    default: return ScreenState::Stay;
    }
}

class MenuScreen : public Screen {
public:
    MenuScreen(const ScreenLoop& loop, std::shared_ptr<void> keep) : loop_(loop), keep_(std::move(keep)) {}

    void event(SDL_Event& event) override {
        lastInput_ = frameClock.now;
        MenuState& menu = *loop_.menu;
        translateEvent(event, menu);
        // The menu bar's commands: their code is the next screen, even one
        // that would read as "stay" for a key.
        if (event.type == SDL_USEREVENT) return end(static_cast<ScreenState>(event.user.code));
        const ScreenState next = dispatch(loop_, menu, event);
        if (next != ScreenState::Stay) end(next);
    }

    void frame() override {
        MenuState& menu = *loop_.menu;
        stepFrame();
        eraseList(drawLists[menu.parity & 1], SpriteMenuCanvas);
        if (loop_.drawFrame) loop_.drawFrame(menu, loop_.context);
        if (loop_.showPointer) drawCursor(menu.parity);
        hostFlip(screen);
        menu.parity = (menu.parity + 1) & 1;
        if (loop_.idleMs > 0 && frameClock.now - lastInput_ >= loop_.idleMs) end(loop_.onIdle);
    }

    void resume(ScreenState result) override {
        lastInput_ = frameClock.now;  // the wait begins again from the screen's return
        if (!loop_.onResume) return;
        const ScreenState next = loop_.onResume(*loop_.menu, result, loop_.context);
        if (next != ScreenState::Stay) end(next);
    }

private:
    void end(ScreenState result) {
        if (loop_.onEnd) loop_.onEnd(*loop_.menu, result, loop_.context);
        endScreen(result);
    }

    ScreenLoop loop_;
    std::shared_ptr<void> keep_;
    int32_t lastInput_ = frameClock.now;
};

}  // namespace

std::unique_ptr<Screen> menuScreen(const ScreenLoop& loop, std::shared_ptr<void> keep) {
    return std::make_unique<MenuScreen>(loop, std::move(keep));
}

ScreenState runScreenLoop(const ScreenLoop& loop) { return runScreens(menuScreen(loop)); }
