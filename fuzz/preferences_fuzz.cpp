// fuzz/preferences_fuzz.cpp -- the preferences file read at start-up and
// brought within range once the data files are known, as the game does.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/persistent_state.h"
#include "fuzz/fuzz_support.h"

namespace {
std::string path;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The record's path is in the user's configuration folder: keep it ours.
    setenv("XDG_CONFIG_HOME", fuzzScratchFolder().c_str(), 1);
    path = preferencesPath();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeScratchFile(path.substr(fuzzScratchFolder().size() + 1), data, size);
    loadPreferences();
    // The counts of the shipped data files, and the smallest ones possible.
    const int languageCount = size > 0 && (data[0] & 1) ? 1 : 19;
    const int levelCount = size > 1 && (data[1] & 1) ? 1 : 100;
    clampPreferences(languageCount, levelCount);
    const PersistentState& p = persistentState;
    fuzzCheck(p.magic == kPreferencesMagic, "a record without the magic was kept");
    fuzzCheck(p.language >= -1 && p.language < languageCount, "a language past the language count");
    fuzzCheck(p.level >= 0 && p.level < levelCount, "a level past the level set");
    fuzzCheck(p.highestLevel >= 0 && p.highestLevel < levelCount, "a highest level past the level set");
    fuzzCheck(p.displayWidth > 0 && p.displayHeight > 0, "a display size the pointer cannot divide by");
    fuzzCheck(p.effectsVolume >= 0 && p.effectsVolume <= 128 && p.musicVolume >= 0 && p.musicVolume <= 128,
              "a volume outside 0 to 128");
    fuzzCheck(p.difficulty >= 0 && p.difficulty <= 2, "a difficulty outside the three");
    for (const HighScoreEntry& entry : p.highScores)
        fuzzCheck(std::memchr(entry.name, 0, kHighScoreNameSize) != nullptr, "a high-score name left open");
    return 0;
}
