// core/screen_driver.cpp -- the one table from screen code to the screen that
// runs it, and the driver at the bottom of the game's loop that pushes one
// screen after the other, each screen's result naming the next.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "audio/sound_manager.h"
#include "base/crash_report.h"
#include "base/exit_tasks.h"
#include "base/replay_links.h"
#include "core/game_main.h"
#include "editor/level_editor.h"
#include "gameplay/play_loop.h"
#include "gameplay/replay_watch.h"
#include "screens/screens.h"

namespace {

constexpr int kHighScoreView = 0;
constexpr int kHighScoreEntry = 1;
constexpr int kEditorFirstLevel = 0;

struct ScreenEntry {
    ScreenState code;
    std::unique_ptr<Screen> (*make)();
};

// Play runs under the play tunes and hands the menu tune back.
class PlayUnderItsTunes : public Screen {
public:
    bool padRepeats() const override { return false; }
    void enter() override {
        setMusic(kFirstPlayTuneMode);
        pushScreen(newPlayScreen(PlayRecording::Kept));
    }
    void resume(ScreenState result) override {
        setMusic(kMenuTuneMode);
        endScreen(result);
    }
    void event(SDL_Event&) override {}
    void frame() override {}
};

// A recorded game pushed as it comes on top: the one chosen on the
// high-score page or the level page (under the play tunes, the page comes
// back after it; a
// file gone or refused since is said on stderr and shows nothing), or for the
// idle main menu the best one recorded, until any input (with none recorded
// the menu simply comes back).
enum class ReplayChoice { Chosen, Best };

class WatchScreen : public Screen {
public:
    explicit WatchScreen(ReplayChoice choice) : choice_(choice) {}
    bool padRepeats() const override { return false; }
    void enter() override {
        Replay replay;
        std::string why;
        if (choice_ == ReplayChoice::Best) {
            std::string whose;
            if (!bestRecordedGame(replay, whose)) return endScreen(ScreenState::MainMenu);
            return pushScreen(replayWatchScreen(std::move(replay), whose, ScreenState::MainMenu, WatchMode::Attract));
        }
        if (!loadReplay(chosenReplay.path, replay, why)) {
            std::fprintf(stderr, "ferrowick: %s: %s\n", chosenReplay.path.c_str(), why.c_str());
            return endScreen(chosenReplay.back);
        }
        setMusic(kFirstPlayTuneMode);
        pushScreen(replayWatchScreen(std::move(replay), chosenReplay.name, chosenReplay.back, WatchMode::Chosen,
                                     chosenReplay.level));
    }
    void resume(ScreenState next) override {
        if (choice_ == ReplayChoice::Chosen) setMusic(kMenuTuneMode);
        endScreen(next);
    }
    void event(SDL_Event&) override {}
    void frame() override {}

private:
    ReplayChoice choice_;
};

std::unique_ptr<Screen> watchScreen(ReplayChoice choice) { return std::make_unique<WatchScreen>(choice); }

// Every code the driver runs. ScreenState::Quit ends the driver and is not a
// screen; ScreenState::Stay never leaves a screen.
const ScreenEntry kScreenTable[] = {
    {ScreenState::MainMenu, [] { return mainMenuScreen(menuState); }},
    {ScreenState::Difficulty, [] { return difficultyScreen(menuState); }},
    {ScreenState::StartLevel, [] { return startLevelScreen(menuState); }},
    {ScreenState::Language, [] { return languageScreen(menuState); }},
    {ScreenState::Play, []() -> std::unique_ptr<Screen> { return std::make_unique<PlayUnderItsTunes>(); }},
    {ScreenState::HighScores, [] { return highScoreScreen(menuState, kHighScoreView); }},
    {ScreenState::EnterHighScore, [] { return highScoreScreen(menuState, kHighScoreEntry); }},
    {ScreenState::Options, [] { return optionsScreen(menuState); }},
    {ScreenState::Credits, creditsScreen},
    {ScreenState::Editor, [] { return editorScreen(kEditorFirstLevel); }},
    {ScreenState::WatchReplay, [] { return watchScreen(ReplayChoice::Chosen); }},
    {ScreenState::Attract, [] { return watchScreen(ReplayChoice::Best); }},
};

const ScreenEntry* findScreen(ScreenState code) {
    for (const ScreenEntry& entry : kScreenTable)
        if (entry.code == code) return &entry;
    return nullptr;
}

// A code no screen answers to is a fault of the program, not of the player:
// say which and stop where a debugger can see it.
[[noreturn]] void failUnknownScreen(ScreenState code) {
    std::fprintf(stderr, "ferrowick: no screen answers to code %d\n", static_cast<int>(code));
    // An abort skips the exit handlers: what the player would lose is written first.
    runExitTasks();
    std::abort();
}

}  // namespace

bool isDriverScreen(ScreenState code) { return findScreen(code) != nullptr; }

ScreenState runScreen(ScreenState code) {
    const ScreenEntry* entry = findScreen(code);
    if (!entry) failUnknownScreen(code);
    noteCrashScreen(code);
    return runScreens(entry->make());
}

void runDriver(ScreenState first, ScreenState (*runner)(ScreenState)) {
    for (ScreenState code = first; code != ScreenState::Quit; code = runner(code))
        if (!isDriverScreen(code)) failUnknownScreen(code);
}

namespace {

// The bottom of the loop's stack: the screen for each code in turn, pushed
// over it, its result naming the next.
class DriverScreen : public Screen {
public:
    explicit DriverScreen(ScreenState first) : first_(first) {}
    void enter() override { start(first_); }
    void resume(ScreenState next) override { start(next); }
    void event(SDL_Event&) override {}
    void frame() override {}

private:
    static void start(ScreenState code) {
        if (code == ScreenState::Quit) return endScreen(ScreenState::Quit);
        const ScreenEntry* entry = findScreen(code);
        if (!entry) failUnknownScreen(code);
        noteCrashScreen(code);
        pushScreen(entry->make());
    }
    ScreenState first_;
};

}  // namespace

std::unique_ptr<Screen> driverScreen(ScreenState first) { return std::make_unique<DriverScreen>(first); }
