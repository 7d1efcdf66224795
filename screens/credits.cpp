// screens/credits.cpp -- the credits screen: the credits movie over the first
// play tune, its lines in the player's language scrolled over it, then back
// to the main menu.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "audio/movie_player.h"
#include "audio/sound_manager.h"
#include "base/files.h"
#include "base/persistent_state.h"
#include "base/screen_surface.h"
#include "graphics/credits_strip.h"
#include "graphics/sprite_bank.h"
#include "screens/movie_screen.h"
#include "screens/screens.h"

namespace {

const char* const kCreditsMovie = "movies/credits.mov";
constexpr const char kFallbackCode[] = "en";

CreditsStrip creditsStrip;

void drawCreditsOver(SDL_Surface* screen, uint64_t pictureMs) {
    drawCreditsStrip(screen, creditsStrip, static_cast<double>(pictureMs) / 1000.0);
}

}  // namespace

std::string creditsStripName(int language) {
    std::string code = languageCodeOf(language);
    if (code.empty()) code = kFallbackCode;
    return "credits/credits_" + code + ".png";
}

bool loadCreditsFor(int language) {
    // The player's language, else English; a strip that is missing or
    // refused is said, and the movie plays without its lines.
    for (const std::string& name : {creditsStripName(language), creditsStripName(-1)}) {
        const std::string path = resourceFilePath(name);
        if (!isRegularFile(path)) continue;
        std::string why;
        if (loadCreditsStrip(path, creditsStrip, &why)) return true;
        reportRefusedResource(name, path, why);
    }
    reportMissingResource(creditsStripName(-1));
    return false;
}

namespace {

// The credits fill the game picture, whatever the video mode, over the first
// play tune, and always return to the menu. A quit (the window closed) that
// ended them is handed on to the menu, which answers it at once: dropped, it
// left the window open with the close unanswered.
class CreditsScreen : public Screen {
public:
    void enter() override {
        setMusic(kFirstPlayTuneMode);
        if (loadCreditsFor(persistentState.language)) setMovieOverlay(drawCreditsOver);
        pushScreen(movieScreen(kCreditsMovie, kScreenWidth, kScreenHeight));
    }
    void resume(ScreenState result) override {
        setMovieOverlay(nullptr);
        creditsStrip = CreditsStrip{};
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
