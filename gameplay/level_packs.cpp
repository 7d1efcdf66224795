// gameplay/level_packs.cpp -- imported packs as files of the player's, the
// choice of the set to play, and the checks a pack passes before it is kept.
#include "gameplay/level_packs.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "base/files.h"
#include "base/persistent_state.h"
#include "base/settings.h"
#include "gameplay/level_checker.h"
#include "gameplay/level_set.h"

namespace {

// Keeps imported packs in a folder of the player's data, remembers which set is chosen, and loads
// that set into the shared levelSet. An import reads the file, parses it, replays its proofs and
// only then stores a copy; a choice is just a saved name until loadChosenLevels acts on it and
// records in played() what was really loaded. The high scores in persistentState belong to one set
// at a time, and settleScoresOfPlayedSet exchanges them according to played(), so it has to run
// after that is up to date. An empty name stands for the game's own levels throughout.
constexpr const char* kChosenSetKey = "levels/set";
// No pack is read past this size: the largest a pack can be is well below.
constexpr std::uintmax_t kLargestPack = 4u << 20;

bool readBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& why) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        why = std::filesystem::exists(path, error) ? "not a regular file" : "no such file";
        return false;
    }
    // When the size cannot be read, file_size returns the largest uintmax_t, so that case is
    // refused here too.
    if (std::filesystem::file_size(path, error) > kLargestPack) {
        why = "larger than any level pack";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = std::strerror(errno);
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// A name for the kept copy that two different packs never share.
std::string keptName(const std::vector<uint8_t>& image) {
    // Eight hex digits and the terminating zero.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", packChecksum(image.data(), image.size()));
    return std::string("pack-") + hex + kPackExtension;
}

// The set in play, which differs from the chosen one when that failed to load. It is returned by
// reference, so callers assign through it.
std::string& played() {
    static std::string name;
    return name;
}

// Names the set whose scores persistentState holds at the moment, which may lag behind played()
// until the scores are settled.
constexpr const char* kScoresOwnerKey = "levels/scores-of";

// Settings keys cannot hold a slash: the pack names never do, and the
// game's own set has a name of its own.
std::string scoresGroup(const std::string& set) { return "scores-" + (set.empty() ? std::string("own") : set); }

// High half of each byte first, so 0x3f becomes "3f"; bytesOf reads this form back.
std::string hexOf(const void* data, size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) {
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 15]);
    }
    return out;
}

// Fills size bytes from hex text of exactly that length; false otherwise.
bool bytesOf(const std::string& hex, void* data, size_t size) {
    if (hex.size() != 2 * size) return false;
    // Decoded into a buffer first, so data stays untouched when a later digit is bad.
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        int value = 0;
        for (int k = 0; k < 2; ++k) {
            const char c = hex[2 * i + k];
            // Only the lower-case digits that hexOf writes are accepted; anything else gives -1.
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0) return false;
            value = value * 16 + digit;
        }
        bytes[i] = static_cast<uint8_t>(value);
    }
    std::memcpy(data, bytes.data(), size);
    return true;
}

}  // namespace

std::string playedLevelSet() { return played(); }

// Stores the current scores under the set that owns them, then brings in those of the set now
// played. A second call with no change of set does nothing.
void settleScoresOfPlayedSet() {
    const std::string owner = readSetting(kScoresOwnerKey, "");
    const std::string now = played();
    if (owner == now) return;
    PersistentState& p = persistentState;
    // The owner's figures must be saved before the copies below overwrite them.
    writeSetting(scoresGroup(owner) + "/highest", std::to_string(p.highestLevel));
    // The table is stored as its raw bytes, so the text fits only the same entry layout and count.
    // If the size differs, reading it back fails and the set starts with a default table.
    writeSetting(scoresGroup(owner) + "/table", hexOf(p.highScores, sizeof p.highScores));
    HighScoreEntry table[kHighScoreCount] = {};
    if (!bytesOf(readSetting(scoresGroup(now) + "/table"), table, sizeof table))
        for (HighScoreEntry& entry : table) entry = HighScoreEntry{};
    // The bytes come from settings text and may lack a terminator, so the last one is forced to
    // zero.
    for (HighScoreEntry& entry : table) entry.name[kHighScoreNameSize - 1] = 0;
    std::memcpy(p.highScores, table, sizeof table);
    // atoi gives 0 for text that is not a number, and a negative value is raised to 0 below.
    p.highestLevel = std::atoi(readSetting(scoresGroup(now) + "/highest", "0").c_str());
    if (p.highestLevel < 0) p.highestLevel = 0;
    // Written last, once persistentState really holds the new set's scores.
    writeSetting(kScoresOwnerKey, now);
}

std::string packsFolder() { return userDataFolder() + "/packs"; }

bool readPackFile(const std::string& path, LevelPack& pack, std::string& why) {
    std::vector<uint8_t> bytes;
    if (!readBytes(path, bytes, why)) return false;
    return parsePack(bytes.data(), bytes.size(), pack, why);
}

// Returns the first fault found, or an empty string when there is none. It needs one proof per
// level, as parsePack delivers; the plain levels branch of readLevelFile leaves proofs empty, so
// its result must not be passed here.
std::string packFault(const LevelPack& pack) {
    if (pack.levels.empty()) return "the pack holds no level";
    for (size_t i = 0; i < pack.levels.size(); ++i) {
        const std::string level = "level " + std::to_string(i + 1) + ": ";
        const std::vector<std::string> faults = levelTrackFaults(pack.levels[i]);
        if (!faults.empty()) return level + faults.front();
        if (replayProof(pack.levels[i], pack.proofs[i]) < 0) return level + "its proof does not win it";
    }
    return "";
}

// name is set before the copy is written, so it means something only when this returns true.
bool importPackFile(const std::string& path, std::string& name, std::string& why) {
    std::vector<uint8_t> bytes;
    if (!readBytes(path, bytes, why)) return false;
    LevelPack pack;
    if (!parsePack(bytes.data(), bytes.size(), pack, why)) return false;
    why = packFault(pack);
    if (!why.empty()) return false;
    const std::string folder = packsFolder();
    if (!makeFolders(folder)) {
        why = std::string("cannot make ") + folder + ": " + std::strerror(errno);
        return false;
    }
    // The name depends only on the content, so importing the same file again writes over its own
    // copy.
    name = keptName(bytes);
    const std::string target = folder + "/" + name;
    if (!writeWholeFile(target, bytes.data(), static_cast<int>(bytes.size()))) {
        why = std::string("cannot write ") + target + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

std::vector<LevelSetInfo> availableLevelSets() {
    // The first entry, with an empty name, is the game's own set, so the list is never empty.
    std::vector<LevelSetInfo> sets{{"", ""}};
    std::error_code error;
    std::vector<std::string> names;
    // With an error code given, a folder that is missing or cannot be opened yields no entries
    // instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(packsFolder(), error))
        if (entry.path().extension() == kPackExtension) names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting keeps the list stable from call to call.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        LevelPack pack;
        std::string why;
        // A pack that no longer parses is left out silently. Proofs are not replayed here, only on
        // import.
        if (readPackFile(packsFolder() + "/" + name, pack, why)) sets.push_back({name, pack.title});
    }
    return sets;
}

std::string chosenLevelSet() {
    // The name is later joined to the packs folder's path, where a slash could lead to another
    // folder.
    const std::string name = readSetting(kChosenSetKey);
    // Only a plain file name of the packs folder is taken.
    if (name.find('/') != std::string::npos || name == "." || name == "..") return "";
    return name;
}

// Saves the name only; levelSet and played() change when loadChosenLevels next runs.
void chooseLevelSet(const std::string& name) { writeSetting(kChosenSetKey, name); }

bool loadLevelSetNamed(const std::string& name, std::string& why) {
    if (name.empty()) return loadLevels();
    LevelPack pack;
    if (!readPackFile(packsFolder() + "/" + name, pack, why)) return false;
    // Reached only after the pack has parsed, so a refused pack leaves levelSet as it was, and the
    // count is at most kMaxLevels.
    levelSet.count = static_cast<int32_t>(pack.levels.size());
    for (size_t i = 0; i < pack.levels.size(); ++i) levelSet.levels[i] = pack.levels[i];
    return true;
}

bool loadChosenLevels() {
    const std::string chosen = chosenLevelSet();
    // Cleared before the attempt, so that the fallback below is recorded as the game's own set.
    played() = "";
    if (!chosen.empty()) {
        std::string why;
        if (loadLevelSetNamed(chosen, why)) {
            played() = chosen;
            return true;
        }
        std::fprintf(stderr, "ferrowick: the level set %s/%s refused (%s); the game's own levels are played\n",
                     packsFolder().c_str(), chosen.c_str(), why.c_str());
    }
    return loadLevels();
}

bool readLevelFile(const std::string& path, LevelPack& levels, bool& isPack, std::string& why) {
    std::vector<uint8_t> bytes;
    if (!readBytes(path, bytes, why)) return false;
    // The magic alone decides the format, so a damaged pack is reported as a pack and not tried as
    // a levels file. isPack is not set when the file cannot be read.
    isPack = bytes.size() >= sizeof kPackMagic && std::memcmp(bytes.data(), kPackMagic, sizeof kPackMagic) == 0;
    if (isPack) return parsePack(bytes.data(), bytes.size(), levels, why);
    const auto set = std::make_unique<LevelSet>();
    std::string levelsWhy;
    if (!parseLevels(bytes.data(), bytes.size(), *set, &levelsWhy)) {
        why = "neither a level pack nor a levels file (" + levelsWhy + ")";
        return false;
    }
    if (serializeLevels(*set).size() != bytes.size()) {
        why = "neither a level pack nor a levels file (bytes after the last level)";
        return false;
    }
    // Drops any title, author or proofs the caller's pack still held, since a levels file has
    // none.
    levels = LevelPack{};
    levels.levels.assign(set->levels, set->levels + set->count);
    return true;
}

void playOwnLevelSet() {
    // Must precede settleScoresOfPlayedSet, which reads it to know whose scores to bring in.
    // levelSet is not reloaded here.
    played() = "";
    if (!chosenLevelSet().empty()) chooseLevelSet("");
    settleScoresOfPlayedSet();
}
