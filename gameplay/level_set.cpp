// gameplay/level_set.cpp -- the process-wide LevelSet, its files (the
// player's own levels, else the shipped ones) and the editor's level
// operations.
#include "gameplay/level_set.h"

#include <cstdio>
#include <memory>
#include <string>

#include "base/files.h"

LevelSet levelSet;

namespace {

const char kLevelsFileName[] = "levels.dat";

}  // namespace

void copyLevel(LevelRecord& to, const LevelRecord& from) {
    for (int i = 0; i < kBoardCells; ++i) to.grid[i] = from.grid[i];
    to.startColumn = from.startColumn;
    to.startRow = from.startRow;
    to.startDirection = from.startDirection;
    to.decorationCount = from.decorationCount;
    for (int d = 0; d < from.decorationCount && d < kMaxDecorations; ++d) to.decorations[d] = from.decorations[d];
}

namespace {

// Reads and parses one levels file; false with the reason when refused.
bool loadLevelsFrom(const std::string& path, std::string& why) {
    std::unique_ptr<unsigned char[]> image;
    const int length = readWholeFile(path, image);
    if (length < 0) {
        why = "cannot be read";
        return false;
    }
    // parseLevels refuses counts beyond the model's limits and files shorter
    // than their counts announce, leaving the set as it was.
    return parseLevels(image.get(), static_cast<size_t>(length), levelSet, &why);
}

}  // namespace

bool loadLevels() {
    std::string why;
    // The levels the player made in the editor replace the shipped ones. A
    // broken file of theirs is said and left alone for them to mend; the
    // game goes on with the shipped levels.
    const std::string user = userLevelsPath();
    if (isRegularFile(user) && fileExists(user)) {
        if (loadLevelsFrom(user, why)) return true;
        std::fprintf(stderr, "ferrowick: %s refused (%s); the shipped levels are used\n", user.c_str(), why.c_str());
    }
    const std::string shipped = resourcePath(kLevelsFileName);
    if (shipped.empty()) return false;  // said in its line
    if (loadLevelsFrom(shipped, why)) return true;
    reportRefusedResource(kLevelsFileName, shipped, why);
    return false;
}

std::string levelsSavePath() { return userLevelsPath(); }

bool saveLevels() {
    // The shipped file may lie under a read-only prefix: the editor's work
    // always goes to the player's own folder.
    if (!makeFolders(userDataFolder())) return false;
    const std::vector<uint8_t> image = serializeLevels(levelSet);
    return writeWholeFile(levelsSavePath(), image.data(), static_cast<int>(image.size()));
}

void deleteLevel(int index) {
    if (index < 0 || index >= levelSet.count) return;
    for (int k = index; k < levelSet.count - 1; ++k) copyLevel(levelSet.levels[k], levelSet.levels[k + 1]);
    levelSet.count -= 1;
}

void insertLevel(int index) {
    if (index < 0 || index >= levelSet.count || levelSet.count >= kMaxLevels) return;
    for (int k = levelSet.count; k > index; --k) copyLevel(levelSet.levels[k], levelSet.levels[k - 1]);
    clearLevel(index);
    levelSet.count += 1;
}

void clearLevel(int index) {
    if (index < 0 || index >= kMaxLevels) return;
    LevelRecord& level = levelSet.levels[index];
    for (int i = 0; i < kBoardCells; ++i) level.grid[i] = CellEmpty;
    level.startColumn = kDefaultStartColumn;
    level.startRow = kDefaultStartRow;
    level.decorationCount = 0;
}
