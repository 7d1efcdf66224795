// base/persistent_state.cpp -- the one record of settings, progress and the
// running game, its defaults, and the preferences file that holds its bytes.
#include "base/persistent_state.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "base/files.h"
#include "base/identity.h"
#include "base/screen_surface.h"

// The record is written as it lies in memory and the file is little-endian.
static_assert(std::endian::native == std::endian::little,
              "the preferences file is the in-memory record of a little-endian machine");

PersistentState persistentState;

namespace {

constexpr const char* kPreferencesSuffix = ".Ferrowick.pref";
constexpr int kDefaultDifficulty = 1;
constexpr int kMaxDifficulty = 2;
constexpr int kDefaultLives = 3;
constexpr double kDefaultSpeed = 120.0;
constexpr float kDefaultWagonSpacing = 13.0f;
constexpr float kFullVolume = 128.0f;

DisplaySizeSource defaultDisplaySizeSource = nullptr;

float clampVolume(float volume) {
    if (std::isnan(volume)) return kFullVolume;
    return std::clamp(volume, 0.0f, kFullVolume);
}

int clampLevel(int level, int levelCount) {
    if (levelCount <= 0) return 0;
    return std::clamp(level, 0, levelCount - 1);
}

}  // namespace

std::string preferencesPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The configuration folder may not exist on a fresh account.
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/") + QString::fromLatin1(kOrganisationDomain) +
                         QString::fromLatin1(kPreferencesSuffix);
    return QFile::encodeName(path).toStdString();
}

namespace {

// Copies the file over the start of the record; the number of bytes copied.
size_t copyPreferencesFile() {
    const std::string path = preferencesPath();
    // Opening a named pipe would wait for a writer for ever, and a folder
    // opens but cannot be read: only a regular file is taken.
    if (isOtherThanRegularFile(path)) {
        std::fprintf(stderr, "ferrowick: %s is not a regular file; using the default preferences\n", path.c_str());
        return 0;
    }
    if (!fileExists(path)) return 0;
    std::unique_ptr<unsigned char[]> buffer;
    const int length = readWholeFile(path, buffer);
    if (length < 1) return 0;
    const size_t used = std::min(static_cast<size_t>(length), sizeof(PersistentState));
    std::memcpy(&persistentState, buffer.get(), used);
    return used;
}

}  // namespace

bool readPreferencesFile() { return copyPreferencesFile() > 0; }

void loadPreferences() {
    // The record starts from zero so that a short file leaves the fields past
    // its end at zero, whatever ran before.
    std::memset(&persistentState, 0, sizeof persistentState);
    persistentState.magic = kPreferencesMagic;
    // The whole magic must come from the file: a file of one to three bytes
    // would otherwise pass on the preset value.
    if (copyPreferencesFile() >= sizeof persistentState.magic && persistentState.magic == kPreferencesMagic) return;
    applyDefaultPreferences();
}

DisplaySize settledDisplaySize(const PersistentState& p) {
    if (p.displayWidth <= 0 || p.displayHeight <= 0) return {kScreenWidth, kScreenHeight};
    return {p.displayWidth, p.displayHeight};
}

void setDefaultDisplaySizeSource(DisplaySizeSource source) { defaultDisplaySizeSource = source; }

void applyDefaultPreferences() {
    PersistentState& p = persistentState;
    std::memset(&p, 0, sizeof p);
    p.magic = kPreferencesMagic;
    p.highestLevel = 0;
    p.fullScreen = 1;
    p.language = -1;
    p.effectsVolume = kFullVolume;
    p.musicVolume = kFullVolume;
    const DisplaySize size =
        defaultDisplaySizeSource ? defaultDisplaySizeSource() : DisplaySize{kScreenWidth, kScreenHeight};
    p.displayWidth = size.width;
    p.displayHeight = size.height;
    for (HighScoreEntry& entry : p.highScores) {
        entry.score = 0;
        entry.name[0] = 0;
    }
    p.difficulty = kDefaultDifficulty;
    p.baseSpeed = kDefaultSpeed;
    p.speed = kDefaultSpeed;
    p.lives = kDefaultLives;
    p.wagonSpacing = kDefaultWagonSpacing;
}

void clampPreferences(int languageCount, int levelCount) {
    PersistentState& p = persistentState;
    // A language the current language.dat does not have is asked again.
    if (p.language < -1 || p.language >= languageCount) p.language = -1;
    p.level = clampLevel(p.level, levelCount);
    p.highestLevel = clampLevel(p.highestLevel, levelCount);
    const DisplaySize display = settledDisplaySize(p);
    p.displayWidth = display.width;
    p.displayHeight = display.height;
    p.effectsVolume = clampVolume(p.effectsVolume);
    p.musicVolume = clampVolume(p.musicVolume);
    if (p.difficulty < 0 || p.difficulty > kMaxDifficulty) p.difficulty = kDefaultDifficulty;
    p.fullScreen = p.fullScreen != 0 ? 1 : 0;
    // Names are printed as C strings: a file may not leave one open.
    for (HighScoreEntry& entry : p.highScores) entry.name[kHighScoreNameSize - 1] = 0;
}

void savePreferences() {
    const std::string path = preferencesPath();
    // What stands there is the player's, not ours to replace.
    if (isOtherThanRegularFile(path)) {
        std::fprintf(stderr, "ferrowick: %s is not a regular file; the preferences are not saved\n", path.c_str());
        return;
    }
    writeWholeFile(path, &persistentState, static_cast<int>(sizeof persistentState));
}
