// base/persistent_state.h -- the 752-byte record of settings, progress and the
// running game's counters; its bytes are the preferences file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr uint32_t kPreferencesMagic = 0x4652574B;  // "KWRF" on disk
constexpr int kHighScoreCount = 8;
constexpr int kHighScoreNameSize = 80;  // 79 characters and the NUL

struct HighScoreEntry {
    int32_t score;
    char name[kHighScoreNameSize];
};

struct PersistentState {
    uint32_t magic;
    int32_t difficulty;
    int32_t level;
    int32_t lives;
    int32_t score;
    int32_t padding0;
    double baseSpeed;
    double speed;
    float wagonSpacing;
    int32_t highestLevel;
    int32_t fullScreen;
    int32_t language;
    int32_t languageCount;
    float effectsVolume;
    float musicVolume;
    HighScoreEntry highScores[kHighScoreCount];
    int32_t displayWidth;
    int32_t displayHeight;
    int32_t padding1;
};

static_assert(sizeof(HighScoreEntry) == 84);
static_assert(sizeof(PersistentState) == 752);
static_assert(offsetof(PersistentState, difficulty) == 4);
static_assert(offsetof(PersistentState, level) == 8);
static_assert(offsetof(PersistentState, lives) == 12);
static_assert(offsetof(PersistentState, score) == 16);
static_assert(offsetof(PersistentState, baseSpeed) == 24);
static_assert(offsetof(PersistentState, speed) == 32);
static_assert(offsetof(PersistentState, wagonSpacing) == 40);
static_assert(offsetof(PersistentState, highestLevel) == 44);
static_assert(offsetof(PersistentState, fullScreen) == 48);
static_assert(offsetof(PersistentState, language) == 52);
static_assert(offsetof(PersistentState, languageCount) == 56);
static_assert(offsetof(PersistentState, effectsVolume) == 60);
static_assert(offsetof(PersistentState, musicVolume) == 64);
static_assert(offsetof(PersistentState, highScores) == 68);
static_assert(offsetof(PersistentState, displayWidth) == 740);
static_assert(offsetof(PersistentState, displayHeight) == 744);

// The one record of the whole run: zero at process start.
extern PersistentState persistentState;

// Full path of the preferences file (the user's configuration folder, then
// the organisation's reverse-domain identifier and ".Ferrowick.pref").
std::string preferencesPath();

// A display size in pixels: the window's picture, not the 1024 by 768 screen.
struct DisplaySize {
    int32_t width;
    int32_t height;
};
// Where the defaults take their display size from. The record lies below the
// window layer and cannot ask it; the start-up registers the window's answer.
// Without a source the defaults take 1024 by 768.
using DisplaySizeSource = DisplaySize (*)();
void setDefaultDisplaySizeSource(DisplaySizeSource source);

// The record's display size, with a size never settled (0 or less on either
// side) taken as the game's own 1024 by 768: the pointer mapping divides by
// it.
DisplaySize settledDisplaySize(const PersistentState& p);

// Reads the file or applies the defaults; settles the display size. A file
// that stands there but cannot be read, is not a regular file, is shorter
// than the magic or has another magic is said in one line (path and reason)
// and refused: the defaults are used and nothing is saved over it.
void loadPreferences();
// Copies at most 752 bytes of the file over the record; true when at least
// one byte was read from a file that was taken.
bool readPreferencesFile();
// Why the last load refused the file at the preferences path; empty when
// nothing was refused.
const std::string& preferencesRefusal();
// Writes the record (atomically: a failed write keeps the previous file);
// does nothing while a refused file stands at the path.
void savePreferences();
// Clears the record and applies the defaults in their documented order.
void applyDefaultPreferences();
// Brings values that would index out of range back to safe ones once the
// language and level counts are known.
void clampPreferences(int languageCount, int levelCount);
