// base/settings.h -- the settings that the 752-byte preferences record has
// no room for, in settings.ini of the player's configuration folder: the
// game's own record of them (the controls, the speed assist, the run timer,
// the ghost train, the opening movie's policy, the assisted scores, the
// practice bests), and single text values by key for the rest.
#pragma once

#include <cstdint>
#include <string>

#include "base/persistent_state.h"

// What a key or a pad button can be given to. The order is the controls
// page's and names the keys of settings.ini (kControlActionNames).
enum ControlAction : int {
    ControlUp,
    ControlDown,
    ControlLeft,
    ControlRight,
    ControlPause,
    ControlHint,
    ControlScreenshot,
    ControlPauseMenu,
    ControlRestart,
    ControlActionCount
};

// The name of each action in settings.ini.
extern const char* const kControlActionNames[ControlActionCount];

// The pad's buttons a binding may name: the joystick layer reports more, but
// no pad the game knows has more than this.
constexpr int kPadButtonCount = 16;
constexpr int32_t kNoPadButton = -1;

// A key (an SDL 1.2 key symbol, 0 for none) and a pad button (0 to
// kPadButtonCount - 1, kNoPadButton for none) that each do the action. The
// pad's stick and hat always steer, whatever the direction's button.
struct ControlBinding {
    int32_t key;
    int32_t padButton;
};

// The speed assist, in percent of the difficulty's speed.
constexpr int kSlowestSpeedPercent = 50;
constexpr int kFullSpeedPercent = 100;
constexpr int kSpeedPercentStep = 10;

// A row of the high-score table played with the speed assist, known by what
// the row holds (the preferences record has no room for a mark of its own)
// and by how many rows above it hold the same: a new score goes below its
// equals and the last row falls out, so rows of the same content keep their
// order, and that count stays the row's as the table moves.
struct AssistedScore {
    int32_t score;
    int32_t sameAbove;
    char name[kHighScoreNameSize];
};

constexpr int kVersionTextSize = 32;

// The best practice of each level at each difficulty: its shortest time in
// ms, the run timer's steps of play times the step (0: never completed), and
// its best score, each kept on its own.
constexpr int kPracticeLevels = 256;
constexpr int kPracticeDifficulties = 3;
struct PracticeBest {
    uint32_t ms;
    int32_t score;
};

struct GameSettings {
    // Defaults: the arrows, P, H, F12, Escape and R; the pad's third button
    // (2) restarts and its fourth (3) shows the hint.
    ControlBinding controls[ControlActionCount];
    // 50 to 100 in steps of 10; default 100 (no assist).
    int32_t speedPercent;
    // The run timer on the side panel; default off.
    bool runTimer;
    // The ghost of the best run of a level; default off.
    bool ghostTrain;
    // The opening movie in full at every start; default off: then it plays
    // in full at the first start and after a new version, and later starts
    // show it until any key.
    bool openingMovieAlways;
    // The version whose opening movie was last seen in full ("" for never).
    char movieSeenVersion[kVersionTextSize];
    // The rows of the table that were played assisted; at most one a row.
    int32_t assistedCount;
    AssistedScore assisted[kHighScoreCount];
    PracticeBest practiceBest[kPracticeLevels][kPracticeDifficulties];
};

// The one set of settings of the whole run: the defaults until loaded.
extern GameSettings gameSettings;

// Whether the game being played ran a level below full speed, for the mark
// of its row in the high-score table. Not kept on disk: a game is over
// when the program ends.
extern bool currentGameAssisted;

// Whether the game about to start is the practice of one level (the level
// page asks for it): no lives are lost, no score enters the table, and the
// level's best is kept.
extern bool practiceRequested;

// Keeps a completed practice's time and score where they beat the best.
void notePracticeResult(GameSettings& settings, int level, int difficulty, uint32_t ms, int32_t score);

GameSettings defaultGameSettings();

// $XDG_CONFIG_HOME/ferrowick/settings.ini (by default ~/.config/...).
std::string settingsPath();
// The value stored under key ("group/name"), or fallback when there is none.
std::string readSetting(const std::string& key, const std::string& fallback = "");
// Stores the value at once; false when the file could not be written.
bool writeSetting(const std::string& key, const std::string& value);

// Reads the file into settings, each value checked against its bounds: a
// value outside them, or missing, keeps its default; a key or button given
// to two actions puts every control back to its default. A missing file
// gives the defaults; a path that is not a regular file is never opened.
// False when the file exists but could not be read as settings.
bool readGameSettings(const std::string& path, GameSettings& settings);
// Writes the settings (the folder is created), leaving the values stored by
// key alone; false when it failed, which is said on standard error.
bool writeGameSettings(const std::string& path, const GameSettings& settings);

// gameSettings from and to settingsPath().
void loadGameSettings();
void saveGameSettings();

// The key an action has by default: play's tables know the actions by it.
int32_t defaultControlKey(ControlAction action);

// Which action the key does, or ControlActionCount for none.
ControlAction actionOfKey(const GameSettings& settings, int32_t key);
ControlAction actionOfPadButton(const GameSettings& settings, int32_t button);

// What a key of the keyboard means to play: the default key of the action
// it is given to (the play loop's tables are written for those), 0 for a
// default key whose action now has another (it no longer acts), and any
// other key as it is. The same for a pad button, 0 for one given to none.
int32_t playKeyOfKey(const GameSettings& settings, int32_t key);
int32_t playKeyOfPadButton(const GameSettings& settings, int32_t button);

// Gives the action the key; the action that had it takes the key this one
// gave up, so no key does two actions. The same for a pad button.
void bindKey(GameSettings& settings, ControlAction action, int32_t key);
void bindPadButton(GameSettings& settings, ControlAction action, int32_t button);

// Whether the opening movie plays in full at this start: always when the
// setting says so, else at the first start and after a new version (the
// version differs from the one whose movie was seen); otherwise any key
// ends it. noteOpeningMovieSeen records that this version's was shown.
bool openingMoviePlaysInFull(const GameSettings& settings, const char* version);
void noteOpeningMovieSeen(GameSettings& settings, const char* version);

// The speed in percent brought into 50 to 100 and onto a step of 10.
int32_t clampSpeedPercent(int32_t percent);

// The assisted rows: whether the table's row is one, and the mark of a new
// row. forgetStaleAssistedScores drops marks whose row left the table.
bool isAssistedRow(const GameSettings& settings, const HighScoreEntry* table, int row);
void markAssistedRow(GameSettings& settings, const HighScoreEntry* table, int row);
void forgetStaleAssistedScores(GameSettings& settings, const HighScoreEntry* table);
