// tests/gameplay/level_set_test.cpp -- levels.dat read and written byte for
// byte, damaged files refused without touching the levels, and the editor's
// delete, insert and clear.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "base/files.h"
#include "gameplay/level_set.h"

namespace {

void put16(std::vector<uint8_t>& out, int value) {
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value & 0xFF));
}

// One level block: the grid filled with a pattern, the start, and
// decorations numbered so that each byte differs.
void appendBlock(std::vector<uint8_t>& out, int seed, int decorations) {
    for (int i = 0; i < kBoardCells; ++i) out.push_back(static_cast<uint8_t>((i * 7 + seed) % 7));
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
    EXPECT_EQ(set.levels[1].decorations[2].y, 0x1236);
    EXPECT_EQ(serializeLevels(set), image);
}

TEST(LevelsFile, BlocksAre263BytesAndSixMoreADecoration) {
    static LevelSet set;
    set.count = 1;
    set.levels[0].decorationCount = 0;
    EXPECT_EQ(serializeLevels(set).size(), 2u + 263u);
    set.levels[0].decorationCount = kMaxDecorations;
    EXPECT_EQ(serializeLevels(set).size(), 2u + 455u);
}

TEST(LevelsFile, ASingleZeroIsAnEmptySet) {
    static LevelSet set;
    set.count = 5;
    const uint8_t image[] = {0, 0};
    ASSERT_TRUE(parseLevels(image, sizeof image, set));
    EXPECT_EQ(set.count, 0);
    EXPECT_EQ(serializeLevels(set), std::vector<uint8_t>(image, image + 2));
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
    };
    static LevelSet set;
    const std::vector<uint8_t> before = imageOf({1});
    for (const auto& c : cases) {
        ASSERT_TRUE(parseLevels(before.data(), before.size(), set));
        EXPECT_FALSE(parseLevels(c.image.data(), c.image.size(), set)) << c.what;
        EXPECT_EQ(serializeLevels(set), before) << c.what;
    }
}

// loadLevels and saveLevels on a levels.dat in a scratch Resources folder.
class LevelsOnDisk : public ::testing::Test {
protected:
    std::filesystem::path folder;
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("ferrowick-levels-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        setResourceFolderForTesting(folder.string());
    }
    void TearDown() override {
        setResourceFolderForTesting("");
        std::filesystem::remove_all(folder);
    }
    void write(const std::vector<uint8_t>& bytes) {
        std::ofstream out(folder / "levels.dat", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<uint8_t> read() {
        std::ifstream in(folder / "levels.dat", std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(LevelsOnDisk, LoadThenSaveRewritesTheFileUnchanged) {
    const std::vector<uint8_t> image = imageOf({4, 0, 32});
    write(image);
    ASSERT_TRUE(loadLevels());
    EXPECT_EQ(levelSet.count, 3);
    write({});
    ASSERT_TRUE(saveLevels());
    EXPECT_EQ(read(), image);
}

TEST_F(LevelsOnDisk, AnEmptyFileIsRefused) {
    write({});
    EXPECT_FALSE(loadLevels());
}

// The editor's operations on a set of numbered levels: each level's grid
// cell 0 holds its number, so moves are easy to follow.
class LevelEditing : public ::testing::Test {
protected:
    void SetUp() override {
        levelSet.count = 4;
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
    EXPECT_EQ(levelSet.levels[1].decorationCount, 2);
    EXPECT_EQ(levelSet.levels[1].decorations[1].x, 20);
    EXPECT_EQ(levelSet.levels[1].startDirection, 2);
}

TEST_F(LevelEditing, InsertClearsANewLevelBeforeAnExistingOne) {
    insertLevel(1);
    EXPECT_EQ(numbers(), (std::vector<int>{10, 0, 11, 12, 13}));
    const LevelRecord& fresh = levelSet.levels[1];
    EXPECT_EQ(fresh.startColumn, kDefaultStartColumn);
    EXPECT_EQ(fresh.startRow, kDefaultStartRow);
    EXPECT_EQ(fresh.decorationCount, 0);
    // The new level keeps the start direction of the level that stood there.
    EXPECT_EQ(fresh.startDirection, 1);
    EXPECT_EQ(levelSet.levels[2].decorationCount, 1);

    for (int at : {5, 6, 100}) {
        insertLevel(at);
        EXPECT_EQ(levelSet.count, 5) << "insert at " << at;
    }
}

TEST_F(LevelEditing, InsertDoesNothingWhenTheSetIsFull) {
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
    EXPECT_EQ(levelSet.count, 4);
}

}  // namespace
