// base/settings.cpp -- settings.ini: the defaults, the checked load, the save,
// the rebinding that never lets two actions share a key, and the marks of
// assisted scores.
#include "base/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/files.h"

// Keeps the game's settings in one record and moves it to and from an INI file. Reading begins
// with the defaults and lays each acceptable value over them, so a damaged file still yields a
// usable record; writing replaces only the groups the record owns. Key and pad presses are turned
// into the default key of their action, and rebinding swaps bindings so that they stay distinct.
// Assisted scores are recognised by the content of a high-score row, not its position, and marks
// whose row has gone are dropped before a new one is added.
GameSettings gameSettings = defaultGameSettings();
bool currentGameAssisted = false;
bool practiceRequested = false;

// Indexed by ControlAction, and also the key names in the file, with "_pad" added for the button.
// A renamed entry no longer finds its saved binding and falls back to the default.
const char* const kControlActionNames[ControlActionCount] = {
    "up", "down", "left", "right", "pause", "hint", "screenshot", "pause_menu", "restart",
};

namespace {

// These keys are also what playKeyOfKey and playKeyOfPadButton answer with, whatever the player
// has bound. They must differ from each other, since clashing controls in a file are replaced by
// this table.
constexpr ControlBinding kDefaultControls[ControlActionCount] = {
    {SDLK_UP, kNoPadButton},    {SDLK_DOWN, kNoPadButton},   {SDLK_LEFT, kNoPadButton},
    {SDLK_RIGHT, kNoPadButton}, {SDLK_p, kNoPadButton},      {SDLK_h, 3},
    {SDLK_F12, kNoPadButton},   {SDLK_ESCAPE, kNoPadButton}, {SDLK_r, 2},
};

// The pad's first two buttons and Start answer the menus and the pause menu
// (the window layer's fixed table); an action given one of them would fire
// with every Return the pad makes.
// The groups of settings.ini the record owns.
constexpr const char* kRecordGroups[] = {"controls", "play", "movies", "practice", "assisted"};

QString settingsFile() { return QFile::decodeName(settingsPath().c_str()); }

// validPadButton turns these down, which covers both the file and bindPadButton.
bool isFixedPadButton(int32_t button) { return button == 0 || button == 1 || button == 7 || button == 9; }

// Zero is kept out because the lookups and the clash test read it as "no key".
bool validKey(int32_t key) { return key > 0 && key < SDLK_LAST; }

bool validPadButton(int32_t button) {
    return button == kNoPadButton || (button >= 0 && button < kPadButtonCount && !isFixedPadButton(button));
}

// Unset entries never clash: seven of the default actions share kNoPadButton.
bool controlsAreDistinct(const ControlBinding* controls) {
    for (int a = 0; a < ControlActionCount; ++a) {
        for (int b = a + 1; b < ControlActionCount; ++b) {
            if (controls[a].key != 0 && controls[a].key == controls[b].key) return false;
            if (controls[a].padButton != kNoPadButton && controls[a].padButton == controls[b].padButton) return false;
        }
    }
    return true;
}

// Cuts the text to size - 1 bytes; the clearing beforehand supplies the closing NUL. size must be
// at least 1.
void copyText(char* target, int size, const QByteArray& text) {
    const int length = std::min(static_cast<int>(text.size()), size - 1);
    std::memset(target, 0, size);
    std::memcpy(target, text.constData(), length);
}

// Only printable ASCII goes into the text fields: the names of the table
// are drawn with the bitmap font, and the version is compared byte for byte.
bool isPlainText(const QByteArray& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 32 && c < 127; });
}

// A missing key gives the fallback and is no error; text that is not a whole number gives the
// fallback and clears ok. Nothing here sets ok to true, so one flag can gather the outcome of many
// reads.
int readInt(QSettings& ini, const char* key, int fallback, bool& ok) {
    const QVariant value = ini.value(QString::fromLatin1(key));
    if (!value.isValid()) return fallback;
    bool converted = false;
    const int result = value.toString().toInt(&converted);
    if (!converted) {
        ok = false;
        return fallback;
    }
    return result;
}

// Accepts 0 and 1 alone: "2" or "true" gives the fallback and clears ok.
bool readBool(QSettings& ini, const char* key, bool fallback, bool& ok) {
    const int value = readInt(ini, key, fallback ? 1 : 0, ok);
    if (value != 0 && value != 1) {
        ok = false;
        return fallback;
    }
    return value == 1;
}

// Numbers rows that share both score and name. If rows 2, 3 and 5 are alike, they get 0, 1 and 2,
// which is how a mark tells them apart.
int countSameAbove(const HighScoreEntry* table, int row) {
    int same = 0;
    for (int above = 0; above < row; ++above) {
        if (table[above].score == table[row].score &&
            std::strncmp(table[above].name, table[row].name, kHighScoreNameSize) == 0)
            ++same;
    }
    return same;
}

// The row number is not part of the mark, so a row pushed down by a better score keeps it. The
// count above must agree too: with two equal rows, a mark with sameAbove 1 fits the second only.
bool marksRow(const AssistedScore& mark, const HighScoreEntry* table, int row) {
    return mark.score == table[row].score && mark.sameAbove == countSameAbove(table, row) &&
           std::strncmp(mark.name, table[row].name, kHighScoreNameSize) == 0;
}

}  // namespace

GameSettings defaultGameSettings() {
    GameSettings s;
    // The clearing also reaches the practice bests, where a time of 0 means no result yet.
    std::memset(&s, 0, sizeof s);
    std::copy(std::begin(kDefaultControls), std::end(kDefaultControls), s.controls);
    s.speedPercent = kFullSpeedPercent;
    s.runTimer = false;
    s.ghostTrain = false;
    s.openingMovieAlways = false;
    s.movieSeenVersion[0] = 0;
    s.assistedCount = 0;
    return s;
}

// Only names the file; its folder is made when writeGameSettings runs.
std::string settingsPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QFile::encodeName(folder + QStringLiteral("/ferrowick/settings.ini")).toStdString();
}

// noteOpeningMovieSeen stores at most kVersionTextSize - 1 characters, so a version has to fit
// that length to compare equal later.
bool openingMoviePlaysInFull(const GameSettings& settings, const char* version) {
    return settings.openingMovieAlways || std::strncmp(settings.movieSeenVersion, version, kVersionTextSize) != 0;
}

void noteOpeningMovieSeen(GameSettings& settings, const char* version) {
    std::snprintf(settings.movieSeenVersion, kVersionTextSize, "%s", version);
}

// Time and score are kept apart and may come from different runs: 90000 ms with 500 points, then
// 95000 ms with 700, leaves 90000 and 700. A time of 0 is refused because it stands for an empty
// entry.
void notePracticeResult(GameSettings& settings, int level, int difficulty, uint32_t ms, int32_t score) {
    if (level < 0 || level >= kPracticeLevels || difficulty < 0 || difficulty >= kPracticeDifficulties || ms == 0)
        return;
    PracticeBest& best = settings.practiceBest[level][difficulty];
    // Taken before ms changes. Without it no time could beat the initial 0, nor a negative score
    // the initial 0.
    const bool first = best.ms == 0;
    if (first || ms < best.ms) best.ms = ms;
    if (first || score > best.score) best.score = score;
}

// Rounds down after clamping, so the lowest speed must itself be a multiple of the step or the
// result could fall below it.
int32_t clampSpeedPercent(int32_t percent) {
    const int32_t clamped = std::clamp(percent, kSlowestSpeedPercent, kFullSpeedPercent);
    return clamped - clamped % kSpeedPercentStep;
}

// Every early return leaves the defaults in place. The result is false for a file that cannot be
// used or a number or switch that does not read; values that are merely out of range are replaced
// or skipped without changing it.
bool readGameSettings(const std::string& path, GameSettings& settings) {
    settings = defaultGameSettings();
    // A named pipe would hold the open for ever; a folder is no file.
    if (isOtherThanRegularFile(path)) {
        std::fprintf(stderr, "ferrowick: %s is not a regular file; using the default settings\n", path.c_str());
        return false;
    }
    // Having no file yet is a normal start, not a failure.
    if (!fileExists(path)) return true;
    QSettings ini(QFile::decodeName(path.c_str()), QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        std::fprintf(stderr, "ferrowick: %s could not be read as settings; using the defaults\n", path.c_str());
        return false;
    }
    bool ok = true;

    ini.beginGroup(QStringLiteral("controls"));
    // Bindings are gathered in a copy so that a clash can discard the whole set at once.
    ControlBinding controls[ControlActionCount];
    std::copy(std::begin(settings.controls), std::end(settings.controls), controls);
    for (int a = 0; a < ControlActionCount; ++a) {
        const std::string padKey = std::string(kControlActionNames[a]) + "_pad";
        // A key absent from the file keeps its default and still takes part in the clash test. A
        // file that sets only hint to 112, the code of p, collides with the default for pause, and
        // all controls return to the defaults.
        const int key = readInt(ini, kControlActionNames[a], controls[a].key, ok);
        const int button = readInt(ini, padKey.c_str(), controls[a].padButton, ok);
        if (validKey(key)) controls[a].key = key;
        if (validPadButton(button)) controls[a].padButton = button;
    }
    ini.endGroup();
    // A file edited by hand may give one key to two actions: which of them
    // was meant cannot be told, so the controls start again from the
    // defaults rather than leave an action unreachable.
    if (controlsAreDistinct(controls)) std::copy(std::begin(controls), std::end(controls), settings.controls);

    ini.beginGroup(QStringLiteral("play"));
    settings.speedPercent = clampSpeedPercent(readInt(ini, "speed_percent", settings.speedPercent, ok));
    settings.runTimer = readBool(ini, "run_timer", settings.runTimer, ok);
    settings.ghostTrain = readBool(ini, "ghost_train", settings.ghostTrain, ok);
    ini.endGroup();

    ini.beginGroup(QStringLiteral("movies"));
    settings.openingMovieAlways = readBool(ini, "opening_always", settings.openingMovieAlways, ok);
    // A version that is too long or not plain is dropped rather than cut, leaving the field empty
    // as if the movie had not been seen.
    const QByteArray seen = ini.value(QStringLiteral("opening_seen_version")).toString().toLatin1();
    if (seen.size() < kVersionTextSize && isPlainText(seen))
        copyText(settings.movieSeenVersion, kVersionTextSize, seen);
    ini.endGroup();

    // Practice bests: "L_D_ms" and "L_D_score" by level and difficulty.
    ini.beginGroup(QStringLiteral("practice"));
    for (const QString& key : ini.childKeys()) {
        // "3_1_ms" splits into 3, 1 and "ms" and fills the time of level 3, difficulty 1.
        const QStringList parts = key.split(QLatin1Char('_'));
        bool levelOk = false, difficultyOk = false, valueOk = false;
        if (parts.size() != 3) continue;
        const int level = parts[0].toInt(&levelOk);
        const int difficulty = parts[1].toInt(&difficultyOk);
        // Read wider than the fields, so a value past INT32_MAX is turned away by the range test
        // instead of wrapping in the cast.
        const long long value = ini.value(key).toString().toLongLong(&valueOk);
        if (!levelOk || !difficultyOk || !valueOk || level < 0 || level >= kPracticeLevels || difficulty < 0 ||
            difficulty >= kPracticeDifficulties || value < 0 || value > INT32_MAX)
            continue;
        PracticeBest& best = settings.practiceBest[level][difficulty];
        // Each key fills its own half of the entry, in whatever order they come. A score without a
        // time still counts as no result, and the next practice run replaces it.
        if (parts[2] == QLatin1String("ms")) best.ms = static_cast<uint32_t>(value);
        if (parts[2] == QLatin1String("score")) best.score = static_cast<int32_t>(value);
    }
    ini.endGroup();

    // The count comes from the file, so it is bounded before it can drive assistedCount past the
    // table's eight rows.
    const int rows = std::clamp(ini.beginReadArray(QStringLiteral("assisted")), 0, kHighScoreCount);
    for (int i = 0; i < rows; ++i) {
        ini.setArrayIndex(i);
        // A flag of its own: a damaged mark is skipped without failing the load or the other
        // marks.
        bool rowOk = true;
        AssistedScore mark;
        std::memset(&mark, 0, sizeof mark);
        mark.score = readInt(ini, "score", 0, rowOk);
        mark.sameAbove = readInt(ini, "same_above", 0, rowOk);
        const QByteArray name = ini.value(QStringLiteral("name")).toString().toLatin1();
        // readInt would pass a missing score off as 0, so presence is asked separately. same_above
        // may be missing and then counts as 0.
        const bool whole = ini.contains(QStringLiteral("score")) && ini.contains(QStringLiteral("name"));
        if (!whole || !rowOk || mark.sameAbove < 0 || mark.sameAbove >= kHighScoreCount ||
            name.size() >= kHighScoreNameSize || !isPlainText(name))
            continue;
        copyText(mark.name, kHighScoreNameSize, name);
        settings.assisted[settings.assistedCount++] = mark;
    }
    ini.endArray();
    return ok;
}

// Returns false when the path holds something other than a regular file, the folder cannot be made
// or the write fails.
bool writeGameSettings(const std::string& path, const GameSettings& settings) {
    if (isOtherThanRegularFile(path)) return false;
    const QString file = QFile::decodeName(path.c_str());
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        std::fprintf(stderr, "ferrowick: cannot create the folder of %s\n", path.c_str());
        return false;
    }
    // Opening an existing file brings in its values, which is how those outside the record's
    // groups survive the write.
    QSettings ini(file, QSettings::IniFormat);
    // Only the record's own groups are written afresh: other values share
    // the file.
    for (const char* group : kRecordGroups) ini.remove(QString::fromLatin1(group));
    ini.beginGroup(QStringLiteral("controls"));
    for (int a = 0; a < ControlActionCount; ++a) {
        const QString name = QString::fromLatin1(kControlActionNames[a]);
        ini.setValue(name, settings.controls[a].key);
        ini.setValue(name + QStringLiteral("_pad"), settings.controls[a].padButton);
    }
    ini.endGroup();
    ini.beginGroup(QStringLiteral("play"));
    ini.setValue(QStringLiteral("speed_percent"), settings.speedPercent);
    // Written as 1 or 0 because readBool accepts nothing else; a bool handed over directly would
    // be stored as true or false.
    ini.setValue(QStringLiteral("run_timer"), settings.runTimer ? 1 : 0);
    ini.setValue(QStringLiteral("ghost_train"), settings.ghostTrain ? 1 : 0);
    ini.endGroup();
    ini.beginGroup(QStringLiteral("movies"));
    ini.setValue(QStringLiteral("opening_always"), settings.openingMovieAlways ? 1 : 0);
    ini.setValue(QStringLiteral("opening_seen_version"), QString::fromLatin1(settings.movieSeenVersion));
    ini.endGroup();
    ini.beginGroup(QStringLiteral("practice"));
    for (int level = 0; level < kPracticeLevels; ++level)
        for (int difficulty = 0; difficulty < kPracticeDifficulties; ++difficulty) {
            const PracticeBest& best = settings.practiceBest[level][difficulty];
            // Entries never played are left out; since the group was removed above, their absence
            // reads back as zero.
            if (best.ms == 0) continue;
            const QString key = QStringLiteral("%1_%2_").arg(level).arg(difficulty);
            ini.setValue(key + QStringLiteral("ms"), best.ms);
            ini.setValue(key + QStringLiteral("score"), best.score);
        }
    ini.endGroup();
    // Removing the old group first matters here too: when three marks shrink to one, the entries
    // of the other two would otherwise stay in the file.
    ini.beginWriteArray(QStringLiteral("assisted"));
    for (int i = 0; i < std::clamp(settings.assistedCount, 0, kHighScoreCount); ++i) {
        ini.setArrayIndex(i);
        ini.setValue(QStringLiteral("score"), settings.assisted[i].score);
        ini.setValue(QStringLiteral("same_above"), settings.assisted[i].sameAbove);
        ini.setValue(QStringLiteral("name"), QString::fromLatin1(settings.assisted[i].name));
    }
    ini.endArray();
    // Forces the write now. Left to the destructor, it would come after the status test and a
    // failure would go unseen.
    ini.sync();
    if (ini.status() != QSettings::NoError) {
        std::fprintf(stderr, "ferrowick: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

std::string readSetting(const std::string& key, const std::string& fallback) {
    QSettings settings(settingsFile(), QSettings::IniFormat);
    const QVariant value = settings.value(QString::fromStdString(key));
    // A value stored as empty text is returned as it is; only a missing key gives the fallback.
    return value.isValid() ? value.toString().toStdString() : fallback;
}

// Changes the file and not gameSettings. A key inside one of the record's groups would be lost at
// the next saveGameSettings, which rewrites those groups from memory.
bool writeSetting(const std::string& key, const std::string& value) {
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// The result can be dropped because gameSettings is a complete record either way.
void loadGameSettings() { readGameSettings(settingsPath(), gameSettings); }

void saveGameSettings() { writeGameSettings(settingsPath(), gameSettings); }

// Answers from the fixed table, not the player's bindings; ControlActionCount, the lookups'
// "none", gives 0.
int32_t defaultControlKey(ControlAction action) {
    return action >= 0 && action < ControlActionCount ? kDefaultControls[action].key : 0;
}

// Returns ControlActionCount when no action holds the key. At most one can, as long as the
// bindings are distinct.
ControlAction actionOfKey(const GameSettings& settings, int32_t key) {
    for (int a = 0; a < ControlActionCount; ++a) {
        if (key != 0 && settings.controls[a].key == key) return static_cast<ControlAction>(a);
    }
    return ControlActionCount;
}

ControlAction actionOfPadButton(const GameSettings& settings, int32_t button) {
    for (int a = 0; a < ControlActionCount; ++a) {
        // Without the first test, kNoPadButton would match the first action that has no button.
        if (button != kNoPadButton && settings.controls[a].padButton == button) return static_cast<ControlAction>(a);
    }
    return ControlActionCount;
}

// Translates a pressed key into the default key of its action, so play code can test for fixed
// keys. With hint moved from h to F1, F1 gives h, h itself gives 0 because its action has left it,
// and a key outside the default table such as F5 passes through unchanged.
int32_t playKeyOfKey(const GameSettings& settings, int32_t key) {
    const ControlAction action = actionOfKey(settings, key);
    if (action != ControlActionCount) return kDefaultControls[action].key;
    for (const ControlBinding& binding : kDefaultControls)
        if (binding.key == key) return 0;
    return key;
}

// Unlike a key, an unbound button gives 0 and is never passed through, since button numbers are
// not key codes. By default button 3 gives h.
int32_t playKeyOfPadButton(const GameSettings& settings, int32_t button) {
    const ControlAction action = actionOfPadButton(settings, button);
    return action == ControlActionCount ? 0 : kDefaultControls[action].key;
}

// Swaps rather than steals: giving h to pause hands p to hint, so no action loses its key and none
// share one. Invalid requests change nothing.
void bindKey(GameSettings& settings, ControlAction action, int32_t key) {
    if (action < 0 || action >= ControlActionCount || !validKey(key)) return;
    const ControlAction holder = actionOfKey(settings, key);
    if (holder != ControlActionCount) settings.controls[holder].key = settings.controls[action].key;
    settings.controls[action].key = key;
}

void bindPadButton(GameSettings& settings, ControlAction action, int32_t button) {
    if (action < 0 || action >= ControlActionCount || !validPadButton(button)) return;
    // kNoPadButton finds no holder, so passing it simply clears the action's button. Otherwise the
    // holder takes the action's old button, which may be none: giving button 3 to pause by default
    // leaves hint without one.
    const ControlAction holder = actionOfPadButton(settings, button);
    if (holder != ControlActionCount) settings.controls[holder].padButton = settings.controls[action].padButton;
    settings.controls[action].padButton = button;
}

// The table must have kHighScoreCount rows, and the whole of it up to the row matters, because
// equal rows above are counted.
bool isAssistedRow(const GameSettings& settings, const HighScoreEntry* table, int row) {
    if (row < 0 || row >= kHighScoreCount) return false;
    for (int i = 0; i < std::clamp(settings.assistedCount, 0, kHighScoreCount); ++i) {
        if (marksRow(settings.assisted[i], table, row)) return true;
    }
    return false;
}

// Packs the surviving marks to the front in their old order. kept never passes i, so no mark is
// overwritten before it has been tested.
void forgetStaleAssistedScores(GameSettings& settings, const HighScoreEntry* table) {
    int kept = 0;
    for (int i = 0; i < std::clamp(settings.assistedCount, 0, kHighScoreCount); ++i) {
        bool present = false;
        for (int row = 0; row < kHighScoreCount && !present; ++row)
            present = marksRow(settings.assisted[i], table, row);
        if (present) settings.assisted[kept++] = settings.assisted[i];
    }
    settings.assistedCount = kept;
}

// Call it once the new score stands in the table, since the mark copies the row and counts the
// equal ones above it.
void markAssistedRow(GameSettings& settings, const HighScoreEntry* table, int row) {
    if (row < 0 || row >= kHighScoreCount) return;
    // Stale marks go first to free their places; otherwise eight of them would keep the new one
    // out.
    forgetStaleAssistedScores(settings, table);
    if (isAssistedRow(settings, table, row) || settings.assistedCount >= kHighScoreCount) return;
    AssistedScore& mark = settings.assisted[settings.assistedCount++];
    std::memset(&mark, 0, sizeof mark);
    mark.score = table[row].score;
    mark.sameAbove = countSameAbove(table, row);
    std::memcpy(mark.name, table[row].name, kHighScoreNameSize);
    // Closes the name even if the table's copy has no NUL, as it is later written out as a C
    // string.
    mark.name[kHighScoreNameSize - 1] = 0;
}
