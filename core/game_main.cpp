// core/game_main.cpp -- the game's own main function: start-up in its fixed
// order, then the driver, and the clean-up after it.
#include "core/game_main.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "audio/movie_player.h"
#include "audio/sound_manager.h"
#include "base/exit_tasks.h"
#include "base/files.h"
#include "base/frame_clock.h"
#include "base/identity.h"
#include "base/persistent_state.h"
#include "base/screen_surface.h"
#include "base/settings.h"
#include "editor/editor_recovery.h"
#include "gameplay/best_runs.h"
#include "gameplay/level_packs.h"
#include "gameplay/level_set.h"
#include "gameplay/replay_watch.h"
#include "graphics/sprite_bank.h"
#include "host/host.h"
#include "host/host_signals.h"
#include "screens/best_run_offer.h"
#include "screens/level_set_choice.h"
#include "screens/movie_screen.h"
#include "screens/screen_stack.h"
#include "screens/screens.h"

namespace {

// No timer subsystem: the game only reads the tick count and sleeps, which
// SDL does without it, and SDL 1.2's timer thread would otherwise wake every
// millisecond for callbacks the game never sets, about a tenth of what play
// costs the processor.
constexpr Uint32 kSdlInitFlags = SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_NOPARACHUTE;
constexpr int kScreenDepth = 32;
constexpr int kRefusedDepth = 8;
constexpr int kStartFailureStatus = -1;
constexpr const char* kOpeningMovie = "movies/railway.mov";

int requestedFullScreen = -1;
std::string requestedReplay;
bool levelPageFirst = false;

[[noreturn]] void failStart() { std::exit(kStartFailureStatus); }

// A file missing once the game runs (a sound, a movie) ends it through the
// screens' way out and the clean-up, then with the start-up's status.
int endStatus() { return hostEndRequest() == HostEndCause::Failure ? kStartFailureStatus : 0; }

// Alt+Enter or F11 switched the window itself: the settings keep the new
// form, which the options page shows and the next start opens in.
void keepWindowForm(bool fullScreen) { persistentState.fullScreen = fullScreen ? 1 : 0; }

void startSdl() {
    hostPrepareVideoDriver();
    hostCatchEndSignals();
    if (SDL_Init(kSdlInitFlags) < 0) {
        std::fprintf(stderr, "Impossible d'initialiser SDL:%s\n", SDL_GetError());
        failStart();
    }
    std::atexit(hostQuitSdl);
    hostOpenGamepads();
    videoInfo = SDL_GetVideoInfo();
    // SDL's dummy driver reports an 8-bit desktop whatever the display is;
    // the host knows the real depth.
    if (hostDesktopDepth() == kRefusedDepth) {
        std::fprintf(stderr, "Impossible d'utiliser 8bits pour la vidéo !\n");
        failStart();
    }
}

void openScreen() {
    PersistentState& p = persistentState;
    const Uint32 flags = p.fullScreen == 0 ? SDL_DOUBLEBUF : 0;
    screen = hostSetVideoMode(kScreenWidth, kScreenHeight, kScreenDepth, flags);
    // The window takes its size whether or not the mode could be set.
    if (HostMainWindow* window = hostActiveMainWindow()) {
        const DisplaySize display = settledDisplaySize(p);
        p.displayWidth = display.width;
        p.displayHeight = display.height;
        window->applyVideoModeSize({p.displayWidth, p.displayHeight}, p.fullScreen != 0);
        // The window took the nearest size it lists: that is the display
        // size from now on, as if the player had chosen it.
        const HostSize applied = window->currentVideoMode();
        if (applied.width > 0 && applied.height > 0) {
            p.displayWidth = applied.width;
            p.displayHeight = applied.height;
        }
    }
    if (!screen) {
        std::fprintf(stderr, "Impossible de passer en mode vidéo %dx%d: %s\n", kScreenWidth, kScreenHeight,
                     SDL_GetError());
        failStart();
    }
    SDL_WM_SetCaption(kWindowCaption, nullptr);
    SDL_ShowCursor(SDL_DISABLE);  // the game draws its own pointer
    hostShowSystemCursor(false);
    SDL_EnableUNICODE(1);
}

void loadData() {
    setSpriteDisplayConversion(true);
    // The loaders refuse a damaged file as a whole and say in one line which
    // file it was, where it was looked for and what was wrong with it. The
    // sprite files are checked here and their pictures built while the
    // opening movie plays, which needs none of them.
    if (!beginLoadingSpriteFiles()) failStart();
    if (!loadChosenLevels()) {
        finishLoadingSpriteFiles();
        failStart();
    }
    settleScoresOfPlayedSet();
    clampPreferences(persistentState.languageCount, levelSet.count);
}

// The pictures every screen draws from, once built; then the first screen
// takes no key or click made while nothing could answer it.
void finishLoadingData() {
    if (!finishLoadingSpriteFiles()) {
        closeAudio();  // the tune's render ends before the start does
        failStart();
    }
    hostDropPendingInput();
}

void cleanUp() {
    haltMusic();
    for (Sprite& sprite : spriteBank.sprites) freeSprite(sprite);
    disarmExitTask(hostRunFatalRescue);
    disarmExitTask(savePreferences);
    savePreferences();
    saveGameSettings();
    closeAudio();
}

// Once the game runs, an end that skips the clean-up (the display lost,
// which Qt answers with exit; an abort; an escaped exception) still writes
// what the player changed since the last save point, and the editor's
// unsaved edits go to their recovery file.
void armSavesBeforeExit() {
    armExitTask(savePreferences);
    armExitTask(hostRunFatalRescue);
}

// A file of the player's that was there but could not be taken is said once
// in the window too: on the standard error alone it would go unseen.
void tellRefusedFiles() {
    if (!preferencesRefusal().empty())
        hostReportRefusedFile(preferencesPath(), preferencesRefusal(), HostRefusedFile::Preferences);
    if (!userLevelsRefusal().empty())
        hostReportRefusedFile(userLevelsPath(), userLevelsRefusal(), HostRefusedFile::Levels);
}

bool languageToChoose() { return persistentState.language == -1 && persistentState.languageCount > 0; }

// The bottom of the game's loop: the first start's language page, the
// opening movie, then the driver with the menus.
class OpeningScreen : public Screen {
public:
    void enter() override { chooseOrOpen(); }
    void resume(ScreenState result) override {
        switch (step_) {
        case Step::Language:
            // A quit there ends the program (the preferences are still
            // written, with no language, so the next start asks again); a
            // menu-bar command does not skip the choice.
            if (result == ScreenState::Quit) return endScreen(ScreenState::Quit);
            return chooseOrOpen();
        case Step::Movie:
            setMovieAnyKeySkips(false);
            // Shown in full: this version's is seen, and the next start may
            // cut it short.
            if (openingInFull_ && result != ScreenState::Quit) {
                noteOpeningMovieSeen(gameSettings, kProductVersion);
                saveGameSettings();
            }
            finishLoadingData();  // built while the movie played
            startMusic();
            step_ = Step::Driver;
            return pushScreen(driverScreen(result == ScreenState::Quit ? ScreenState::Quit
                                           : levelPageFirst            ? ScreenState::StartLevel
                                                                       : ScreenState::MainMenu));
        case Step::Driver: return endScreen(result);
        }
    }
    void event(SDL_Event&) override {}
    void frame() override {}

private:
    enum class Step { Language, Movie, Driver };
    void chooseOrOpen() {
        if (languageToChoose()) {
            finishLoadingData();  // the language page draws from the bank
            step_ = Step::Language;
            return pushScreen(languageScreen(menuState));
        }
        step_ = Step::Movie;
        // In full at the first start and after a new version (or always,
        // when the options say so); once seen, any key ends it.
        openingInFull_ = openingMoviePlaysInFull(gameSettings, kProductVersion);
        setMovieAnyKeySkips(!openingInFull_);
        pushScreen(interludeScreen(kOpeningMovie));
    }
    Step step_ = Step::Language;
    bool openingInFull_ = true;
};

// The start-level page's level sets: the game's own and the packs imported,
// as the packs folder holds them when the page asks.
// The game's own set goes by the game's name: no word to translate.
constexpr const char* kOwnSetTitle = "Ferrowick";

std::vector<LevelSetInfo>& offeredSets() {
    static std::vector<LevelSetInfo> sets;
    return sets;
}

int offeredSetCount() {
    offeredSets() = availableLevelSets();
    return static_cast<int>(offeredSets().size());
}

int offeredSetPlayed() {
    const std::vector<LevelSetInfo>& sets = offeredSets();
    for (size_t i = 0; i < sets.size(); ++i)
        if (sets[i].name == playedLevelSet()) return static_cast<int>(i);
    return 0;
}

std::string offeredSetTitle(int set) {
    const std::vector<LevelSetInfo>& sets = offeredSets();
    if (set < 0 || set >= static_cast<int>(sets.size()) || sets[set].name.empty()) return kOwnSetTitle;
    return sets[set].title.empty() ? sets[set].name : sets[set].title;
}

bool chooseOfferedSet(int set) {
    const std::vector<LevelSetInfo>& sets = offeredSets();
    if (set < 0 || set >= static_cast<int>(sets.size())) return false;
    const std::string before = chosenLevelSet();
    chooseLevelSet(sets[set].name);
    if (!loadChosenLevels() || playedLevelSet() != sets[set].name) {
        chooseLevelSet(before);
        loadChosenLevels();
        return false;
    }
    settleScoresOfPlayedSet();
    clampPreferences(persistentState.languageCount, levelSet.count);
    // The scores just put away and taken out are the record's from now on.
    savePreferences();
    return true;
}

// Temporaries left beside the files we write by a write that was killed.
void removeStaleWrites() {
    removeStaleTemporaries(preferencesPath());
    removeStaleTemporaries(userLevelsPath());
}

}  // namespace

DisplaySize defaultDisplaySize() {
    const HostSize size = hostActiveMainWindow() ? hostFindInitialScreenResolution({kScreenWidth, kScreenHeight})
                                                 : hostPrimaryScreenSize();
    return {size.width, size.height};
}

void requestWindowForm(int fullScreen) { requestedFullScreen = fullScreen; }
void requestReplayToWatch(const std::string& path) { requestedReplay = path; }

void requestLevelPageFirst() { levelPageFirst = true; }

int gameMain(int, char**) {
    removeStaleWrites();
    setDefaultDisplaySizeSource(defaultDisplaySize);
    // An end without the screens' clean-up keeps the editor's unsaved edits.
    hostSetFatalRescue([] { keepEditorRecovery(); });
    hostSetWindowFormListener(keepWindowForm);
    loadPreferences();
    loadGameSettings();
    if (requestedFullScreen == 0 || requestedFullScreen == 1) persistentState.fullScreen = requestedFullScreen;
    startSdl();
    openScreen();
    resetPointer();
    loadData();
    setLevelSetChoice({offeredSetCount, offeredSetPlayed, offeredSetTitle, chooseOfferedSet});
    setBestRunOffer({bestRunPointsOfLevel, chooseBestRunOfLevel});
    frameClock.now = frameClock.previous = static_cast<int32_t>(SDL_GetTicks());
    openAudio();
    armSavesBeforeExit();
    tellRefusedFiles();
    if (!requestedReplay.empty()) {
        // No opening movie plays first: the pictures are built here.
        finishLoadingData();
        watchReplayFile(requestedReplay);
        cleanUp();
        return endStatus();
    }
    if (hostEndRequest() != HostEndCause::Failure) runScreens(std::make_unique<OpeningScreen>());
    cleanUp();
    return endStatus();
}
