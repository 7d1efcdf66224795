// gameplay/level_set.cpp -- the process-wide LevelSet, its files (the
// player's own levels, else the shipped ones) and the editor's level
// operations.
#include "gameplay/level_set.h"

#include <sys/stat.h>

#include <cerrno>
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

// Why the player's levels file that stands at its path was not taken; empty
// when it was, or when none was there. While it is set the editor does not
// save over it: a file that cannot be read now may be readable later, and
// one that is not a set of levels is not ours to replace.
std::string userLevelsFault;

// Parses one levels file already read.
bool parseLevelsImage(const std::unique_ptr<unsigned char[]>& image, int length, std::string& why) {
    // parseLevels refuses counts beyond the model's limits and files shorter
    // or longer than their counts announce, leaving the set as it was.
    return parseLevels(image.get(), static_cast<size_t>(length), levelSet, &why);
}

// The player's own levels, when a sound file of theirs is there.
bool loadUserLevels() {
    const std::string user = userLevelsPath();
    std::unique_ptr<unsigned char[]> image;
    int length = 0;
    std::string why;
    switch (readRegularFile(user, image, length, why)) {
    case FileReadResult::Missing: return false;
    case FileReadResult::Refused: break;
    case FileReadResult::Read:
        if (parseLevelsImage(image, length, why)) return true;
        break;
    }
    // An empty file holds nothing to lose; any other is kept from the editor.
    if (length > 0 || why != "empty") userLevelsFault = why;
    std::fprintf(stderr, "ferrowick: %s refused (%s); the shipped levels are used and the file is left as it is\n",
                 user.c_str(), why.c_str());
    return false;
}

}  // namespace

bool loadLevels() {
    userLevelsFault.clear();
    // The levels the player made in the editor replace the shipped ones. A
    // broken file of theirs is said and left alone for them to mend; the
    // game goes on with the shipped levels.
    if (loadUserLevels()) return true;
    const std::string shipped = resourcePath(kLevelsFileName);
    if (shipped.empty()) return false;  // said in its line
    std::unique_ptr<unsigned char[]> image;
    const int length = readWholeFile(shipped, image);
    if (length < 0) return false;  // said in its line
    std::string why;
    if (parseLevelsImage(image, length, why)) return true;
    reportRefusedResource(kLevelsFileName, shipped, why);
    return false;
}

const std::string& userLevelsRefusal() { return userLevelsFault; }

std::string levelsSavePath() { return userLevelsPath(); }

namespace {

std::string& saveRefusal() {
    static std::string reason;
    return reason;
}

// Whether two paths lead to the same file (through links, or as one path).
bool sameFile(const std::string& a, const std::string& b) {
    struct stat first, second;
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

}  // namespace

const std::string& levelsSaveRefusal() { return saveRefusal(); }

bool saveLevels() {
    saveRefusal().clear();
    // A set of no levels is one no start would take.
    if (levelSet.count < 1) {
        saveRefusal() = "a set of no levels is not saved";
        return false;
    }
    const std::string path = levelsSavePath();
    if (!userLevelsFault.empty()) {
        // Once the player has moved the refused file away, saving resumes.
        struct stat info;
        if (lstat(path.c_str(), &info) == 0 || errno != ENOENT) {
            saveRefusal() =
                "the file there could not be used when the game started (" + userLevelsFault + "); it is left as it is";
            std::fprintf(stderr, "ferrowick: %s is not saved over: %s\n", path.c_str(), saveRefusal().c_str());
            return false;
        }
        userLevelsFault.clear();
    }
    // The shipped file may lie under a read-only prefix: the editor's work
    // always goes to the player's own folder.
    if (!makeFolders(userDataFolder())) return false;
    // The player's file made a link to the shipped one would have the
    // editor write the shipped levels: never.
    const std::string shipped = resourceFilePath(kLevelsFileName);
    if (sameFile(levelsSavePath(), shipped)) {
        std::fprintf(stderr, "ferrowick: %s leads to the shipped %s; the levels are not saved over it\n",
                     levelsSavePath().c_str(), shipped.c_str());
        errno = EEXIST;
        return false;
    }
    const std::vector<uint8_t> image = serializeLevels(levelSet);
    return writeWholeFile(path, image.data(), static_cast<int>(image.size()));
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
