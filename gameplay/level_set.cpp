// gameplay/level_set.cpp -- the process-wide LevelSet, its file and the
// editor's level operations.
#include "gameplay/level_set.h"

#include <memory>

#include "base/files.h"

LevelSet levelSet;

namespace {

const char kLevelsFileName[] = "levels.dat";

void copyLevel(LevelRecord& to, const LevelRecord& from) {
    for (int i = 0; i < kBoardCells; ++i) to.grid[i] = from.grid[i];
    to.startColumn = from.startColumn;
    to.startRow = from.startRow;
    to.startDirection = from.startDirection;
    to.decorationCount = from.decorationCount;
    for (int d = 0; d < from.decorationCount && d < kMaxDecorations; ++d)
        to.decorations[d] = from.decorations[d];
}

}  // namespace

bool loadLevels() {
    std::unique_ptr<unsigned char[]> image;
    const int length = readWholeFile(resourcePath(kLevelsFileName), image);
    if (length < 1) return false;
    // parseLevels refuses counts beyond the model's limits and files shorter
    // than their counts announce, leaving the set as it was.
    return parseLevels(image.get(), static_cast<size_t>(length), levelSet);
}

bool saveLevels() {
    const std::vector<uint8_t> image = serializeLevels(levelSet);
    return writeWholeFile(resourcePath(kLevelsFileName), image.data(),
                          static_cast<int>(image.size()));
}

void deleteLevel(int index) {
    if (index < 0 || index >= levelSet.count) return;
    for (int k = index; k < levelSet.count - 1; ++k)
        copyLevel(levelSet.levels[k], levelSet.levels[k + 1]);
    levelSet.count -= 1;
}

void insertLevel(int index) {
    if (index < 0 || index >= levelSet.count || levelSet.count >= kMaxLevels) return;
    for (int k = levelSet.count; k > index; --k)
        copyLevel(levelSet.levels[k], levelSet.levels[k - 1]);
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
