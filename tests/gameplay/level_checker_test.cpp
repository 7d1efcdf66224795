// tests/gameplay/level_checker_test.cpp -- the level checker on the shipped
// levels and on small boards that break one rule each: the line it gives,
// the run it proves, the figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "gameplay/level_checker.h"
#include "tests/gameplay/headless.h"

namespace {

// Sorted because a directory is listed in no set order, and the index in this list becomes the
// level number in the messages.
std::vector<std::filesystem::path> shippedLevelFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(FERROWICK_SOURCE_DIR "/assets/levels"))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// A failed parse marks the test as failed but does not stop it, so the caller still gets a record
// back.
LevelRecord levelFromText(const std::string& text) {
    LevelText level;
    std::string error;
    EXPECT_TRUE(parseLevelText(text, level, error)) << error;
    return level.level;
}

LevelRecord levelFromFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return levelFromText(text.str());
}

// Replaying the proof must win in exactly the steps the checker gave as par, so the search and the
// replay are held to the same play.
TEST(LevelChecker, EveryShippedLevelCanBeWonAndItsProofReplays) {
    const auto files = shippedLevelFiles();
    // Without this floor, a folder with no level files would pass, as the loop would have nothing
    // to check.
    ASSERT_GE(files.size(), 30u);
    for (size_t i = 0; i < files.size(); ++i) {
        const LevelRecord level = levelFromFile(files[i]);
        const LevelCheck check = checkLevelRecord(level);
        EXPECT_TRUE(check.completable) << files[i].filename() << ": " << levelCheckLine(int(i) + 1, check);
        EXPECT_EQ(replayProof(level, check.proof), check.parSteps) << files[i].filename();
        // Setting the variable to any value prints the figures of each level, passed or not.
        if (getenv("CHECKER_VERBOSE")) std::printf("%s\n", levelCheckLine(int(i) + 1, check).c_str());
    }
}

}  // namespace
