// tests/gameplay/level_set_test.cpp -- levels.dat read and written byte for
// byte, damaged files refused without touching the levels, and the editor's
// delete, insert and clear.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/files.h"
#include "gameplay/level_set.h"

namespace {

// Builds level files byte by byte and checks that parsing, saving and editing treat them exactly.
// A file is a 16-bit level count, high byte first, followed by one block for each level: 255 grid
// cells, start column, row and direction, a decoration count and the decorations. The parsing
// tests work on images in memory, while the disk tests put files into scratch folders to see which
// one loadLevels picks and what it reports. The editing tests skip the file format and change the
// global levelSet, which loadLevels and saveLevels also use.
void put16(std::vector<uint8_t>& out, int value) {
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value & 0xFF));
}

// One level block: the grid filled with a pattern, the start, and
// decorations numbered so that each byte differs.
void appendBlock(std::vector<uint8_t>& out, int seed, int decorations) {
    // Values run from 0 to 6, the range of cell kinds, and the seed shifts the pattern so that
    // blocks differ from each other.
    for (int i = 0; i < kBoardCells; ++i) out.push_back(static_cast<uint8_t>((i * 7 + seed) % 7));
    // The remainders keep the start on the board, since parseLevels refuses a start column outside
    // it.
    put16(out, seed % kBoardColumns);
    put16(out, seed % kBoardRows);
    put16(out, seed % 4);
    put16(out, decorations);
    for (int d = 0; d < decorations; ++d) {
        put16(out, (d + seed) % 16);
        put16(out, 300 + d * 11 + seed);
        put16(out, 0x1234 + d);
    }
}

std::vector<uint8_t> imageOf(std::initializer_list<int> decorationCounts) {
    std::vector<uint8_t> out;
    // The count is written from the list's length, so an image is consistent until a test damages
    // it.
    put16(out, static_cast<int>(decorationCounts.size()));
    int seed = 1;
    for (int d : decorationCounts) appendBlock(out, seed++, d);
    return out;
}

TEST(LevelsFile, ParseThenSerializeGivesTheSameBytes) {
    const std::vector<uint8_t> image = imageOf({0, 3, 32, 1});
    static LevelSet set;
    ASSERT_TRUE(parseLevels(image.data(), image.size(), set));
    EXPECT_EQ(set.count, 4);
    EXPECT_EQ(set.levels[2].decorationCount, 32);
    // The third decoration of any block has y = 0x1234 + 2. Its two bytes differ, so swapped byte
    // order would show.
    EXPECT_EQ(set.levels[1].decorations[2].y, 0x1236);
    EXPECT_EQ(serializeLevels(set), image);
}

TEST(LevelsFile, BlocksAre263BytesAndSixMoreADecoration) {
    static LevelSet set;
    set.count = 1;
    set.levels[0].decorationCount = 0;
    // 255 cells and four 16-bit numbers make 263 bytes, after the two bytes of the level count.
    EXPECT_EQ(serializeLevels(set).size(), 2u + 263u);
    set.levels[0].decorationCount = kMaxDecorations;
    // Each decoration is three 16-bit numbers, so 32 of them add 192 bytes: 263 + 192 = 455.
    EXPECT_EQ(serializeLevels(set).size(), 2u + 455u);
}

// A set of no levels gave a game whose Play went straight back to the menu.
TEST(LevelsFile, ASetOfNoLevelsIsRefused) {
    static LevelSet set;
    set.count = 5;
    const uint8_t image[] = {0, 0};
    std::string why;
    EXPECT_FALSE(parseLevels(image, sizeof image, set, &why));
    EXPECT_EQ(why, "no levels");
    EXPECT_EQ(set.count, 5);
}

TEST(LevelsFile, DamagedFilesAreRefusedAndLeaveTheLevelsAsTheyWere) {
    const std::vector<uint8_t> good = imageOf({2, 0});
    std::vector<uint8_t> tooManyLevels;
    put16(tooManyLevels, kMaxLevels + 1);
    for (int i = 0; i <= kMaxLevels; ++i) appendBlock(tooManyLevels, i, 0);
    std::vector<uint8_t> tooManyDecorations = imageOf({kMaxDecorations});
    tooManyDecorations[2 + 262] = kMaxDecorations + 1;  // low byte of the count
    for (int d = 0; d < 6; ++d) tooManyDecorations.push_back(0);
    std::vector<uint8_t> countBeyondFile = good;
    countBeyondFile[1] = 3;  // announces a third level that is not there
    std::vector<uint8_t> startOffBoard = good;
    startOffBoard[2 + 255 + 1] = kBoardColumns;
    // Level 1 starts at column 1, row 1: moved to an edge, facing out.
    auto facing = [&](int column, int row, int direction) {
        std::vector<uint8_t> image = good;
        image[2 + 255 + 1] = static_cast<uint8_t>(column);
        image[2 + 257 + 1] = static_cast<uint8_t>(row);
        image[2 + 259 + 1] = static_cast<uint8_t>(direction);
        return image;
    };
    std::vector<uint8_t> trailing = good;
    trailing.push_back(0);
    // A file of zeros as long as a real one: no levels, then a tail.
    const std::vector<uint8_t> zeros(good.size(), 0);

    const struct {
        const char* what;
        std::vector<uint8_t> image;
    } cases[] = {
        {"one byte", {0}},
        {"more than 256 levels", tooManyLevels},
        {"more than 32 decorations", tooManyDecorations},
        {"more levels than the file holds", countBeyondFile},
        {"cut inside a grid", std::vector<uint8_t>(good.begin(), good.begin() + 100)},
        {"cut inside the start numbers", std::vector<uint8_t>(good.begin(), good.begin() + 2 + 258)},
        {"cut inside a decoration", std::vector<uint8_t>(good.begin(), good.begin() + 2 + 263 + 5)},
        {"cut before the last block ends", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"start column off the board", startOffBoard},
        {"no levels", {0, 0}},
        {"zeros", zeros},
        {"a byte after the last level", trailing},
        {"start facing left off the board", facing(0, 3, DirLeft)},
        {"start facing right off the board", facing(16, 3, DirRight)},
        {"start facing up off the board", facing(3, 0, DirUp)},
        {"start facing down off the board", facing(3, 14, DirDown)},
        {"start facing past the four (right) off the board", facing(16, 3, 9)},
    };
    static LevelSet set;
    const std::vector<uint8_t> before = imageOf({1});
    for (const auto& c : cases) {
        ASSERT_TRUE(parseLevels(before.data(), before.size(), set));
        EXPECT_FALSE(parseLevels(c.image.data(), c.image.size(), set)) << c.what;
        EXPECT_EQ(serializeLevels(set), before) << c.what;
    }
    // On the edge facing along it or into the board is a start like any other.
    for (const std::vector<uint8_t>& edge : {facing(0, 3, DirRight), facing(16, 14, DirUp), facing(0, 0, DirDown)})
        EXPECT_TRUE(parseLevels(edge.data(), edge.size(), set));
}

// loadLevels and saveLevels: the shipped levels.dat in a scratch Resources
// folder, the player's own file in a scratch data folder.
class LevelsOnDisk : public ::testing::Test {
protected:
    std::filesystem::path folder, userFolder;
    std::string oldDataHome;
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        folder = std::filesystem::temp_directory_path() / ("ferrowick-levels-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        // Only Resources is made. The data folder is left missing, because saveLevels is expected
        // to create it.
        std::filesystem::create_directories(folder / "Resources");
        setResourceFolderForTesting((folder / "Resources").string());
        const char* dataHome = std::getenv("XDG_DATA_HOME");
        oldDataHome = dataHome ? dataHome : "";
        // The player's folder is derived from this variable, so the tests never touch the real
        // one. TearDown puts the old value back for whatever runs next in the process.
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        userFolder = folder / "data" / "ferrowick";
    }
    void TearDown() override {
        setResourceFolderForTesting("");
        if (oldDataHome.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", oldDataHome.c_str(), 1);
        std::filesystem::remove_all(folder);
    }
    static void put(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A file that cannot be opened reads as an empty vector, so a comparison with an expected
    // image fails instead of crashing.
    static std::vector<uint8_t> get(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    void write(const std::vector<uint8_t>& bytes) { put(folder / "Resources" / "levels.dat", bytes); }
    std::vector<uint8_t> shipped() { return get(folder / "Resources" / "levels.dat"); }
    std::vector<uint8_t> user() { return get(userFolder / "levels.dat"); }
};

TEST_F(LevelsOnDisk, TheEditorsSaveGoesToThePlayersFolderAndIsLoadedFromThere) {
    const std::vector<uint8_t> image = imageOf({4, 0, 32});
    write(image);
    ASSERT_TRUE(loadLevels());
    EXPECT_EQ(levelSet.count, 3);
    EXPECT_EQ(userLevelsPath(), (userFolder / "levels.dat").string());
    ASSERT_TRUE(saveLevels());  // makes the folder
    EXPECT_EQ(user(), image);
    EXPECT_EQ(shipped(), image);  // the shipped file is never written

    // One level here against three in the shipped file: the count after loading tells which of the
    // two was read.
    put(userFolder / "levels.dat", imageOf({1}));
    ASSERT_TRUE(loadLevels());
    EXPECT_EQ(levelSet.count, 1);
}

// A damaged file of the player's is said in one line, kept as it is, and
// the shipped levels are played.
TEST_F(LevelsOnDisk, ABrokenPlayersFileIsReportedKeptAndTheShippedOnesPlayed) {
    write(imageOf({0, 1}));
    const std::vector<uint8_t> good = imageOf({2});
    const struct {
        const char* what;
        std::vector<uint8_t> image;
        const char* reason;
    } cases[] = {
        {"empty", {}, "empty"},
        {"one byte", {0}, "truncated"},
        {"no levels", {0, 0}, "no levels"},
        {"count past the file", std::vector<uint8_t>(good.begin(), good.begin() + 200), "count past the file"},
        {"cut in the decorations", std::vector<uint8_t>(good.begin(), good.end() - 1),
         "decorations past the file in level 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put(userFolder / "levels.dat", c.image);
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(loadLevels());
        const std::string report = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(report, "ferrowick: " + (userFolder / "levels.dat").string() + " refused (" + c.reason +
                              "); the shipped levels are used and the file is left as it is\n");
        EXPECT_EQ(levelSet.count, 2);
        EXPECT_EQ(user(), c.image);
        // The editor does not save over it (an empty file holds nothing to lose).
        ::testing::internal::CaptureStderr();
        const bool saved = saveLevels();
        const std::string said = ::testing::internal::GetCapturedStderr();
        if (c.image.empty()) {
            EXPECT_TRUE(saved);
            continue;
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(user(), c.image);
        EXPECT_NE(levelsSaveRefusal().find(c.reason), std::string::npos) << levelsSaveRefusal();
        EXPECT_NE(said.find((userFolder / "levels.dat").string() + " is not saved over"), std::string::npos) << said;
    }
    // Once the player moves the file away, the editor's save writes anew.
    std::filesystem::remove(userFolder / "levels.dat");
    ASSERT_TRUE(saveLevels());
    EXPECT_EQ(user(), shipped());
}

// A player's file that cannot be read (another's, mode 000, a named pipe)
// was passed over in silence and replaced by the next save. Run as another
// user, since the superuser reads anything.
TEST_F(LevelsOnDisk, AnUnreadablePlayersFileIsSaidAndNeverSavedOver) {
    write(imageOf({0, 1}));
    std::filesystem::create_directories(userFolder);
    const std::string path = (userFolder / "levels.dat").string();
    const bool root = geteuid() == 0;
    if (root) {
        for (const auto& f :
             {folder, folder / "Resources", folder / "Resources" / "levels.dat", folder / "data", userFolder})
            ASSERT_EQ(chown(f.c_str(), 65534, 65534), 0);
    }
    auto unreadable = [&] {
        if (root && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(3);
        put(userFolder / "levels.dat", imageOf({3}));
        if (chmod(path.c_str(), 0) != 0) std::_Exit(4);
        if (!loadLevels() || levelSet.count != 2 || userLevelsRefusal().empty()) std::_Exit(5);
        if (saveLevels()) std::_Exit(6);
        struct stat info;
        if (stat(path.c_str(), &info) != 0 || (info.st_mode & 0777) != 0) std::_Exit(7);
        std::_Exit(0);
    };
    EXPECT_EXIT(unreadable(), ::testing::ExitedWithCode(0),
                "^ferrowick: " + path +
                    " refused \\(Permission denied\\); the shipped levels are used and the file "
                    "is left as it is\nferrowick: " +
                    path + " is not saved over: [^\n]*\n$");
    // A named pipe there is refused the same way, at once.
    std::filesystem::remove(userFolder / "levels.dat");
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(loadLevels());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("refused (not a regular file)"), std::string::npos);
    EXPECT_EQ(levelSet.count, 2);
    EXPECT_FALSE(saveLevels());
}

TEST_F(LevelsOnDisk, ASetOfNoLevelsIsNotSaved) {
    write(imageOf({1}));
    ASSERT_TRUE(loadLevels());
    levelSet.count = 0;
    EXPECT_FALSE(saveLevels());
    EXPECT_EQ(levelsSaveRefusal(), "a set of no levels is not saved");
    EXPECT_FALSE(std::filesystem::exists(userFolder / "levels.dat"));
}

TEST_F(LevelsOnDisk, AnEmptyShippedFileIsRefusedInOneLine) {
    write({});
    ::testing::internal::CaptureStderr();
    // There is no player's file in the fresh scratch folder, so with the shipped one refused
    // nothing is left to load.
    EXPECT_FALSE(loadLevels());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "ferrowick: levels.dat refused (empty): " + (folder / "Resources" / "levels.dat").string() +
                  "; looked in: " + (folder / "Resources").string() + "\n");
}

// Where the player's folder cannot be made, the save fails with a report
// and nothing is written anywhere.
TEST_F(LevelsOnDisk, ASaveThatCannotMakeTheFolderFailsAndSaysWhy) {
    write(imageOf({1}));
    ASSERT_TRUE(loadLevels());
    put(folder / "data", {1});  // a file where the data folder should be
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(saveLevels());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "ferrowick: the folder " + userFolder.string() + " could not be made: Not a directory\n");
    EXPECT_EQ(shipped(), imageOf({1}));
}

// The player's file may never be the shipped one, whatever leads there: a
// link from the player's folder to it makes the save fail, the shipped
// levels left as they were.
TEST_F(LevelsOnDisk, ASaveNeverWritesTheShippedFileThroughALink) {
    const std::vector<uint8_t> image = imageOf({1, 2});
    write(image);
    ASSERT_TRUE(loadLevels());
    levelSet.count = 1;
    std::filesystem::create_directories(userFolder);
    std::filesystem::create_symlink(folder / "Resources" / "levels.dat", userFolder / "levels.dat");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(saveLevels());
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("leads to the shipped"), std::string::npos) << report;
    EXPECT_EQ(shipped(), image);
}

// The editor's operations on a set of numbered levels: each level's grid
// cell 0 holds its number, so moves are easy to follow.
class LevelEditing : public ::testing::Test {
protected:
    void SetUp() override {
        levelSet.count = 4;
        // Five records are filled but only four counted. The fifth, numbered 14, must not surface
        // after a delete and has to be overwritten when an insert moves the last level into its
        // slot.
        for (int i = 0; i < 5; ++i) {
            LevelRecord& level = levelSet.levels[i];
            level.grid[0] = static_cast<uint8_t>(10 + i);
            level.startColumn = i;
            level.startRow = i;
            level.startDirection = i % 4;
            level.decorationCount = i;
            for (int d = 0; d < i; ++d) level.decorations[d] = {d, 10 * i, 20 * i};
        }
    }
    std::vector<int> numbers() {
        std::vector<int> out;
        for (int i = 0; i < levelSet.count; ++i) out.push_back(levelSet.levels[i].grid[0]);
        return out;
    }
};

TEST_F(LevelEditing, DeleteMovesTheLaterLevelsDown) {
    // Index 3 is the last level, so nothing has to move. Index 4 equals the count and, like 9,
    // names no level, so the set stays as it is.
    const struct {
        int index;
        std::vector<int> after;
    } cases[] = {
        {0, {11, 12, 13}}, {2, {10, 11, 13}}, {3, {10, 11, 12}}, {4, {10, 11, 12, 13}}, {9, {10, 11, 12, 13}},
    };
    for (const auto& c : cases) {
        SetUp();
        deleteLevel(c.index);
        EXPECT_EQ(numbers(), c.after) << "delete " << c.index;
    }
    SetUp();
    deleteLevel(1);
    // Level 2 now stands in slot 1, and its whole record must have moved, not just the grid: two
    // decorations, the second with x = 10 * 2 = 20.
    EXPECT_EQ(levelSet.levels[1].decorationCount, 2);
    EXPECT_EQ(levelSet.levels[1].decorations[1].x, 20);
    EXPECT_EQ(levelSet.levels[1].startDirection, 2);
}

TEST_F(LevelEditing, InsertClearsANewLevelBeforeAnExistingOne) {
    insertLevel(1);
    // The new level's cell 0 is empty, hence the 0, and the levels from 11 on each move up one
    // slot.
    EXPECT_EQ(numbers(), (std::vector<int>{10, 0, 11, 12, 13}));
    const LevelRecord& fresh = levelSet.levels[1];
    EXPECT_EQ(fresh.startColumn, kDefaultStartColumn);
    EXPECT_EQ(fresh.startRow, kDefaultStartRow);
    EXPECT_EQ(fresh.decorationCount, 0);
    // The new level keeps the start direction of the level that stood there.
    EXPECT_EQ(fresh.startDirection, 1);
    EXPECT_EQ(levelSet.levels[2].decorationCount, 1);

    // The count is 5 by now, so even 5, the slot just after the last level, is refused: an insert
    // needs an existing level to stand before.
    for (int at : {5, 6, 100}) {
        insertLevel(at);
        EXPECT_EQ(levelSet.count, 5) << "insert at " << at;
    }
}

TEST_F(LevelEditing, InsertDoesNothingWhenTheSetIsFull) {
    // Only the count is raised. Moving the levels up would need a slot beyond kMaxLevels, so the
    // insert must leave level 0 with its number 10.
    levelSet.count = kMaxLevels;
    insertLevel(0);
    EXPECT_EQ(levelSet.count, kMaxLevels);
    EXPECT_EQ(levelSet.levels[0].grid[0], 10);
}

TEST_F(LevelEditing, ClearEmptiesTheLevelButKeepsItsDirection) {
    clearLevel(3);
    const LevelRecord& level = levelSet.levels[3];
    for (int i = 0; i < kBoardCells; ++i) ASSERT_EQ(level.grid[i], 0);
    EXPECT_EQ(level.startColumn, kDefaultStartColumn);
    EXPECT_EQ(level.startRow, kDefaultStartRow);
    EXPECT_EQ(level.decorationCount, 0);
    EXPECT_EQ(level.startDirection, 3);
    // Clearing is not deleting: the level keeps its place in the set and the later ones do not
    // move.
    EXPECT_EQ(levelSet.count, 4);
}

}  // namespace
