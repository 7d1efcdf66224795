// screens/credits.cpp -- the credits screen: the credits movie over the first
// play tune, then back to the main menu.
#include "audio/movie_player.h"
#include "audio/sound_manager.h"
#include "base/screen_surface.h"
#include "screens/screens.h"

namespace {

const char* const kCreditsMovie = "movies/credits.mov";

}  // namespace

ScreenState showCredits() {
    setMusic(kFirstPlayTuneMode);
    // The credits fill the game picture, whatever the video mode. A quit
    // here is dropped: the credits always return to the menu.
    playMovie(kCreditsMovie, kScreenWidth, kScreenHeight);
    setMusic(kMenuTuneMode);
    return ScreenState::MainMenu;
}
