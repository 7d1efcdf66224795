// base/persistent_state.cpp -- the one record of settings, progress and the
// running game, its defaults, and the preferences file that holds its bytes.
#include "base/persistent_state.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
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

// Why the file that stands at the preferences path was not taken; empty
// when it was, or when none was there. While it is set nothing is written
// over that file: it is the player's, and may hold what a later start can
// still read (a file made unreadable by mistake, another program's file).
std::string preferencesFault;

bool refusePreferences(const std::string& path, const std::string& reason) {
    preferencesFault = reason;
    std::fprintf(stderr,
                 "ferrowick: %s cannot be used (%s); the default preferences are used and the file is left as it is\n",
                 path.c_str(), reason.c_str());
    return false;
}

// Reads the file over the start of the record; the number of bytes copied,
// or -1 when a file stands there that is not taken.
long copyPreferencesFile() {
    const std::string path = preferencesPath();
    std::unique_ptr<unsigned char[]> buffer;
    int length = 0;
    std::string reason;
    switch (readRegularFile(path, buffer, length, reason)) {
    case FileReadResult::Missing: return 0;
    case FileReadResult::Refused: refusePreferences(path, reason); return -1;
    case FileReadResult::Read: break;
    }
    // An empty file holds nothing to lose.
    if (length == 0) return 0;
    // The whole magic must come from the file: a file of one to three bytes
    // would otherwise pass on the preset value.
    if (static_cast<size_t>(length) < sizeof persistentState.magic) {
        refusePreferences(path, "shorter than the 4 bytes of its magic");
        return -1;
    }
    uint32_t magic = 0;
    std::memcpy(&magic, buffer.get(), sizeof magic);
    if (magic != kPreferencesMagic) {
        refusePreferences(path, "bad magic: not the game's preferences");
        return -1;
    }
    const size_t used = std::min(static_cast<size_t>(length), sizeof(PersistentState));
    std::memcpy(&persistentState, buffer.get(), used);
    return static_cast<long>(used);
}

}  // namespace

bool readPreferencesFile() { return copyPreferencesFile() > 0; }

void loadPreferences() {
    preferencesFault.clear();
    // The record starts from zero so that a short file leaves the fields past
    // its end at zero, whatever ran before.
    std::memset(&persistentState, 0, sizeof persistentState);
    persistentState.magic = kPreferencesMagic;
    if (copyPreferencesFile() > 0) return;
    applyDefaultPreferences();
}

const std::string& preferencesRefusal() { return preferencesFault; }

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
    if (!preferencesFault.empty()) {
        // Once the player has moved the refused file away, saving resumes.
        struct stat info;
        if (lstat(path.c_str(), &info) == 0 || errno != ENOENT) return;
        preferencesFault.clear();
    }
    writeWholeFile(path, &persistentState, static_cast<int>(sizeof persistentState));
}
