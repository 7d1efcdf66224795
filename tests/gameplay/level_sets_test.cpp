// tests/gameplay/level_sets_test.cpp -- the player's level sets: a pack kept
// on import and chosen, the set played at the next load, and the high
// scores and highest level kept apart for each set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/files.h"
#include "base/persistent_state.h"
#include "gameplay/level_checker.h"
#include "gameplay/level_packs.h"
#include "gameplay/level_set.h"
#include "tests/gameplay/headless.h"

namespace fs = std::filesystem;

namespace {

// Tests of importing a pack, choosing a set and loading it, which work on the process-wide
// levelSet and persistentState. Each test starts with an empty folder of its own, and the XDG data
// and config folders point inside it, so the player's real files stay out of play. The persistent
// state is copied before a test and put back after it, because the score test overwrites it.
class LevelSets : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("level-sets-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
            // The old value is copied into a string before setenv runs, since the pointer from
            // getenv may no longer hold once the variable changes.
            const char* value = std::getenv(name);
            kept.push_back({name, value != nullptr ? value : ""});
            setenv(name, (folder / name).c_str(), 1);
        }
        setResourceFolderForTesting(FERROWICK_BUILD_DIR "/Resources");
        keptState = persistentState;
    }
    void TearDown() override {
        for (const auto& [name, value] : kept) setenv(name.c_str(), value.c_str(), 1);
        persistentState = keptState;
        setResourceFolderForTesting("");
        fs::remove_all(folder);
    }

    // A pack file of one small level with its proof.
    std::string writePack(const std::string& title) {
        LevelText level;
        std::string error;
        EXPECT_TRUE(parseLevelText(
            headless::levelText("title t", {"", "", "", "..#########", "..#.......#", "..#.......W", "..###>##W##"}),
            level, error))
            << error;
        LevelPack pack;
        pack.title = title;
        pack.levels = {level.level};
        // The proof comes from the checker run on the same record that goes into the pack, so the
        // two agree.
        pack.proofs = {checkLevelRecord(level.level).proof};
        const std::vector<uint8_t> image = serializePack(pack);
        const fs::path path = folder / (title + ".ferrowick");
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // its path is handed to the import.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), image.size());
        return path.string();
    }

    // Every entry is reset first, so nothing from an earlier table can show through; only the
    // first place then holds a score. The name is copied without a length check and must fit the
    // entry with its closing zero.
    static void setTable(int highest, int score, const char* name) {
        persistentState.highestLevel = highest;
        for (HighScoreEntry& entry : persistentState.highScores) entry = HighScoreEntry{};
        persistentState.highScores[0].score = score;
        std::strcpy(persistentState.highScores[0].name, name);
    }

    fs::path folder;
    std::vector<std::pair<std::string, std::string>> kept;
    PersistentState keptState;
};

TEST_F(LevelSets, AnImportedPackIsKeptChosenAndPlayed) {
    std::string name, why;
    ASSERT_TRUE(importPackFile(writePack("Small"), name, why)) << why;
    EXPECT_TRUE(fs::exists(packsFolder() + "/" + name));
    const std::vector<LevelSetInfo> sets = availableLevelSets();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[1].name, name);
    EXPECT_EQ(sets[1].title, "Small");
    chooseLevelSet(name);
    // Choosing only names the set. The levels and the name of the played set are looked at after
    // this load.
    ASSERT_TRUE(loadChosenLevels());
    EXPECT_EQ(playedLevelSet(), name);
    EXPECT_EQ(levelSet.count, 1);
    // A pack that is gone leaves the game's own levels to play.
    fs::remove(packsFolder() + "/" + name);
    // The choice still names the removed pack here, yet the load succeeds. The pack held a single
    // level, so a count above 1 shows that other levels took its place.
    ASSERT_TRUE(loadChosenLevels());
    EXPECT_EQ(playedLevelSet(), "");
    EXPECT_GT(levelSet.count, 1);
}

// Each round goes in the order choose, load, settle, since settling follows the set that was
// loaded last. The game's own table (level 5, 1200 points) has to survive a visit to the pack, and
// the pack's (level 1, 90 points) a visit back.
TEST_F(LevelSets, EachSetKeepsItsOwnScores) {
    std::string name, why;
    ASSERT_TRUE(importPackFile(writePack("Scores"), name, why)) << why;
    chooseLevelSet("");
    ASSERT_TRUE(loadChosenLevels());
    setTable(5, 1200, "Own");
    settleScoresOfPlayedSet();
    EXPECT_EQ(persistentState.highestLevel, 5);

    chooseLevelSet(name);
    ASSERT_TRUE(loadChosenLevels());
    settleScoresOfPlayedSet();
    EXPECT_EQ(persistentState.highestLevel, 0);
    EXPECT_EQ(persistentState.highScores[0].score, 0);
    // No settle follows this table while the pack is still played. The one after the next load has
    // to put it away before bringing back the other, which the last round proves by finding level
    // 1 again.
    setTable(1, 90, "Pack");

    chooseLevelSet("");
    ASSERT_TRUE(loadChosenLevels());
    settleScoresOfPlayedSet();
    EXPECT_EQ(persistentState.highestLevel, 5);
    EXPECT_EQ(persistentState.highScores[0].score, 1200);
    EXPECT_STREQ(persistentState.highScores[0].name, "Own");

    chooseLevelSet(name);
    ASSERT_TRUE(loadChosenLevels());
    settleScoresOfPlayedSet();
    EXPECT_EQ(persistentState.highestLevel, 1);
    EXPECT_STREQ(persistentState.highScores[0].name, "Pack");
}

TEST_F(LevelSets, AnImportThatFailsChangesNothing) {
    const std::string path = writePack("Broken");
    std::vector<char> bytes(fs::file_size(path));
    std::ifstream(path, std::ios::binary).read(bytes.data(), bytes.size());
    // One flipped bit in the middle keeps the file's length, so the damage shows in the checksum
    // and not as a cut file.
    bytes[bytes.size() / 2] ^= 0x40;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
    std::string name, why;
    EXPECT_FALSE(importPackFile(path, name, why));
    EXPECT_NE(why.find("checksum"), std::string::npos) << why;
    // The refusal comes before the folder for packs is made, so a failed import leaves no trace on
    // disk.
    EXPECT_FALSE(fs::exists(packsFolder()));
    EXPECT_FALSE(importPackFile((folder / "none.ferrowick").string(), name, why));
    EXPECT_EQ(why, "no such file");
}

}  // namespace
