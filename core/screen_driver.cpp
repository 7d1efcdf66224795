// core/screen_driver.cpp -- the one table from screen code to the screen that
// runs it, and the loop that runs one screen after the other, each screen's
// result naming the next.
#include <cstdio>
#include <cstdlib>

#include "audio/sound_manager.h"
#include "base/exit_tasks.h"
#include "core/game_main.h"
#include "editor/level_editor.h"
#include "gameplay/play_loop.h"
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
    const ScreenState next = runPlay();
    setMusic(kMenuTuneMode);
    return next;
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
    return entry->run();
}

void runDriver(ScreenState first, ScreenState (*runner)(ScreenState)) {
    for (ScreenState code = first; code != ScreenState::Quit; code = runner(code))
        if (!isDriverScreen(code)) failUnknownScreen(code);
}
