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

ScreenState showCredits() {
    setMusic(kFirstPlayTuneMode);
    // The credits fill the game picture, whatever the video mode, and always
    // return to the menu. A quit (the window closed) that ended them is
    // handed on to the menu, which answers it at once: dropped, it left the
    // window open with the close unanswered.
    const bool quit = playMovie(kCreditsMovie, kScreenWidth, kScreenHeight) == MovieResult::Quit;
    setMusic(kMenuTuneMode);
    if (quit) {
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }
    return ScreenState::MainMenu;
}
