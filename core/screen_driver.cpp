// core/screen_driver.cpp -- the one table from screen code to the screen that
// runs it, and the loop that runs one screen after the other, each screen's
// result naming the next.
#include <cstdio>
#include <cstdlib>

#include "audio/sound_manager.h"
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
    ScreenState (*run)();
};

// Play runs under the play tunes and hands the menu tune back.
ScreenState runPlayScreen() {
    setMusic(kFirstPlayTuneMode);
    const ScreenState next = runPlay(PlayRecording::Kept);
    setMusic(kMenuTuneMode);
    return next;
}

// The game chosen on the high-score page, under the play tunes; the page
// comes back after it. A file gone or refused since the page was drawn is
// said on stderr and shows nothing.
ScreenState runWatchScreen() {
    Replay replay;
    std::string why;
    if (!loadReplay(chosenReplay.path, replay, why)) {
        std::fprintf(stderr, "ferrowick: %s: %s\n", chosenReplay.path.c_str(), why.c_str());
        return ScreenState::HighScores;
    }
    setMusic(kFirstPlayTuneMode);
    const ScreenState next = runReplayWatch(replay, chosenReplay.name, ScreenState::HighScores);
    setMusic(kMenuTuneMode);
    return next;
}

// The main menu left alone: the best recorded game under the menu's tune,
// until any input brings the menu back. With none recorded the menu simply
// comes back.
ScreenState runAttractScreen() {
    Replay replay;
    std::string whose;
    if (!bestRecordedGame(replay, whose)) return ScreenState::MainMenu;
    return runReplayWatch(replay, whose, ScreenState::MainMenu, WatchMode::Attract);
}

// Every code the driver runs. ScreenState::Quit ends the driver and is not a
// screen; ScreenState::Stay never leaves a screen.
constexpr ScreenEntry kScreenTable[] = {
    {ScreenState::MainMenu, [] { return runMainMenu(menuState); }},
    {ScreenState::Difficulty, [] { return runDifficultyScreen(menuState); }},
    {ScreenState::StartLevel, [] { return runStartLevelScreen(menuState); }},
    {ScreenState::Language, [] { return runLanguageScreen(menuState); }},
    {ScreenState::Play, runPlayScreen},
    {ScreenState::HighScores, [] { return runHighScoreScreen(menuState, kHighScoreView); }},
    {ScreenState::EnterHighScore, [] { return runHighScoreScreen(menuState, kHighScoreEntry); }},
    {ScreenState::Options, [] { return runOptionsScreen(menuState); }},
    {ScreenState::Credits, showCredits},
    {ScreenState::Editor, [] { return runEditor(kEditorFirstLevel); }},
    {ScreenState::WatchReplay, runWatchScreen},
    {ScreenState::Attract, runAttractScreen},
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
    std::abort();
}

}  // namespace

bool isDriverScreen(ScreenState code) { return findScreen(code) != nullptr; }

ScreenState runScreen(ScreenState code) {
    const ScreenEntry* entry = findScreen(code);
    if (!entry) failUnknownScreen(code);
    return entry->run();
}

void runDriver(ScreenState first, ScreenState (*runner)(ScreenState)) {
    for (ScreenState code = first; code != ScreenState::Quit; code = runner(code))
        if (!isDriverScreen(code)) failUnknownScreen(code);
}
