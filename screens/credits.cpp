// screens/credits.cpp -- the credits screen: the credits movie over the first
// play tune, then back to the main menu.
#include <SDL.h>

#include "audio/sound_manager.h"
#include "base/screen_surface.h"
#include "screens/movie_screen.h"
#include "screens/screens.h"

namespace {

const char* const kCreditsMovie = "movies/credits.mov";

}  // namespace

namespace {

// The credits fill the game picture, whatever the video mode, over the first
// play tune, and always return to the menu. A quit (the window closed) that
// ended them is handed on to the menu, which answers it at once: dropped, it
// left the window open with the close unanswered.
class CreditsScreen : public Screen {
public:
    void enter() override {
        setMusic(kFirstPlayTuneMode);
        pushScreen(movieScreen(kCreditsMovie, kScreenWidth, kScreenHeight));
    }
    void resume(ScreenState result) override {
        setMusic(kMenuTuneMode);
        if (result == ScreenState::Quit) {
            SDL_Event event{};
            event.type = SDL_QUIT;
            SDL_PushEvent(&event);
        }
        endScreen(ScreenState::MainMenu);
    }
    void event(SDL_Event&) override {}
    void frame() override {}
};

}  // namespace

std::unique_ptr<Screen> creditsScreen() { return std::make_unique<CreditsScreen>(); }

ScreenState showCredits() { return runScreens(creditsScreen()); }
