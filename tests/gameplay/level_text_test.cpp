// tests/gameplay/level_text_test.cpp -- the text form of the levels: read,
// written back and read again to the same bytes, its mistakes reported by
// line, and the check that refuses a level the rules cannot play.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/gameplay/headless.h"
#include "tools/levels/level_text.h"

namespace {

namespace fs = std::filesystem;

// A directory is listed in no fixed order, so the paths are sorted to give the levels the same
// order on every run.
std::vector<fs::path> shippedLevels() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(FERROWICK_SOURCE_DIR "/assets/levels"))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The empty braces stand for the end-of-stream iterator. A file that cannot be opened gives an
// empty vector and no error.
std::vector<uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The round trip runs in two stages: the shipped text is parsed into a set and serialized, then
// that image is loaded, each level written as text and parsed again. Both images must match byte
// for byte. The sets are static, which keeps these large objects off the stack, so their counts
// are set by hand before filling.
TEST(LevelText, ShippedLevelsTurnIntoTextAndBackToTheSameBytes) {
    static LevelSet set;
    set.count = 0;
    for (const fs::path& file : shippedLevels()) {
        LevelText level;
        std::string error;
        ASSERT_TRUE(parseLevelText(readText(file), level, error)) << file.filename() << ": " << error;
        // Parsing alone accepts levels that cannot be played, so each shipped level must also pass
        // the check without a single fault.
        EXPECT_TRUE(checkLevel(level).empty()) << file.filename();
        set.levels[set.count++] = level.level;
    }
    // Without a lower bound, a folder with no level files would skip the loop above and let the
    // test pass on nothing.
    ASSERT_GE(set.count, 30);
    const std::vector<uint8_t> image = serializeLevels(set);

    // levels.dat -> text -> levels.dat, as the decompiler and compiler do.
    static LevelSet loaded, again;
    ASSERT_TRUE(parseLevels(image.data(), image.size(), loaded));
    again.count = 0;
    for (int i = 0; i < loaded.count; ++i) {
        LevelText text;
        // Only the record is filled in, because levels.dat is the source here and whatever else
        // the text form can carry is not in it.
        text.level = loaded.levels[i];
        LevelText back;
        std::string error;
        ASSERT_TRUE(parseLevelText(formatLevelText(text), back, error)) << i << ": " << error;
        again.levels[again.count++] = back.level;
    }
    EXPECT_EQ(serializeLevels(again), image);
}

TEST(LevelText, EditorLevelsKeepWhatTheTextFormHasNoMarkerFor) {
    // A start on a wagon, decorations of any number the file holds and an
    // empty board: written as a start line and numbers, read back the same.
    LevelText text;
    std::memset(text.level.grid, 0, sizeof text.level.grid);
    text.level.grid[40] = CellWagon;
    // With 17 columns, cell 40 is column 6, row 2 (2 * 17 + 6). The wagon already takes that
    // cell's one character, so the start cannot be drawn as a marker in the grid and needs a start
    // line.
    text.level.startColumn = 40 % kBoardColumns;
    text.level.startRow = 40 / kBoardColumns;
    text.level.startDirection = DirUp;
    text.level.decorationCount = 2;
    // A kind beyond the known ones has no name to be written by, so it must pass through the text
    // as a plain number.
    text.level.decorations[0] = {kDecorationKinds + 3, 790, 599};
    text.level.decorations[1] = {0, 0, 0};
    LevelText back;
    std::string error;
    ASSERT_TRUE(parseLevelText(formatLevelText(text), back, error)) << error;
    static LevelSet a, b;
    a.count = b.count = 1;
    a.levels[0] = text.level;
    b.levels[0] = back.level;
    // Comparing the serialized form takes in just what the file holds; decoration slots past the
    // count are not written and may differ.
    EXPECT_EQ(serializeLevels(a), serializeLevels(b));
}

TEST(LevelText, TheCompilerAndDecompilerRoundTripOnDisk) {
    const fs::path tool = fs::path(FERROWICK_BUILD_DIR) / "tools/levels/level_compiler";
    if (!fs::exists(tool)) GTEST_SKIP() << "the level compiler is not built";
    // The process number in the name keeps two test runs at the same time out of each other's
    // files.
    const fs::path work = fs::temp_directory_path() / ("ferrowick-levelc-" + std::to_string(::getpid()));
    fs::create_directories(work / "text");
    // Each path is quoted for the shell that std::system starts, so a folder with a space in its
    // name stays one argument.
    const std::string q = "\"";
    const std::string compile1 = q + tool.string() + q + " compile " + q + FERROWICK_SOURCE_DIR "/assets/levels" + q +
                                 " " + q + (work / "first.dat").string() + q;
    const std::string decompile = q + tool.string() + q + " decompile " + q + (work / "first.dat").string() + q + " " +
                                  q + (work / "text").string() + q;
    const std::string compile2 = q + tool.string() + q + " compile " + q + (work / "text").string() + q + " " + q +
                                 (work / "second.dat").string() + q;
    // The three commands form a chain: the second reads the first.dat made by the first, and the
    // third reads the text folder filled by the second. A failure therefore ends the test at once.
    ASSERT_EQ(std::system(compile1.c_str()), 0);
    ASSERT_EQ(std::system(decompile.c_str()), 0);
    ASSERT_EQ(std::system(compile2.c_str()), 0);
    EXPECT_TRUE(fs::exists(work / "text/001.txt"));
    EXPECT_EQ(readBytes(work / "first.dat"), readBytes(work / "second.dat"));
    fs::remove_all(work);
}

// A small good level: a ring on rows 3 and 7 with a wagon, started facing
// right on the bottom row. Cases below change one thing each.
std::vector<std::string> goodRows() {
    // The rows are shorter than the 17 cells the parser asks for, and there are fewer than 15, so
    // headless::levelText has to fill out the rest. The start marker is at column 5 and the wagon
    // at column 8, both on row 7, and the ring spans columns 2 to 10.
    return {"", "", "", "..#########", "..#.......#", "..#.......#", "..#.......#", "..###>##W##"};
}

TEST(LevelText, MistakesInTheTextAreReportedByLine) {
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {headless::levelText("title x\nwagons 3", goodRows()), "line 2: unknown keyword"},
        {"grid\n" + std::string(17, '.') + "\n" + std::string(16, '.') + "\n", "line 3: a grid row holds exactly 17"},
        {"grid\n" + std::string(16, '.') + "?\n", "line 2: unknown cell '?'"},
        {"title only\n", "no grid"},
        {"grid\n" + std::string(17, '.') + "\n", "fewer than 15 rows"},
        {headless::levelText("start 3 7 sideways", goodRows()), "line 1: start COLUMN ROW"},
        {headless::levelText("start 17 7 left", goodRows()), "line 1: start COLUMN ROW"},
        {headless::levelText("start 3 7 left", goodRows()), "both a start line and a start marker"},
        {headless::levelText("", {"", "", "", "..>#<"}), "a second start marker"},
        {headless::levelText("", goodRows()) + "deco oak 10\n", "deco KIND X Y"},
        {headless::levelText("", goodRows()) + "deco elm 10 10\n", "deco KIND X Y"},
        {headless::levelText("", goodRows()) + "deco 1 10 10 10\n", "deco KIND X Y"},
    };
    for (const auto& c : cases) {
        LevelText level;
        std::string error;
        EXPECT_FALSE(parseLevelText(c.text, level, error)) << c.message;
        // The expected words need only occur somewhere in the error, so a message can say more
        // without breaking the case.
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
    }
    std::string tooMany = headless::levelText("", goodRows());
    // The loop runs once more than the limit: 32 decorations are allowed and the 33rd line brings
    // the refusal.
    for (int i = 0; i <= kMaxDecorations; ++i) tooMany += "deco flowers 20 20\n";
    LevelText level;
    std::string error;
    EXPECT_FALSE(parseLevelText(tooMany, level, error));
    EXPECT_NE(error.find("more than 32 decorations"), std::string::npos);
}

TEST(LevelCheck, RefusesLevelsThePlayRulesCannotPlay) {
    // The header goes before the grid and the extra lines after it. The same spur at column 10,
    // row 8 appears twice: it is a fault by itself and passes under the "dead-ends" header. In the
    // case of two rings, column 11 is empty on every row, so the wagon at column 12 is out of
    // reach.
    const struct {
        std::string header;
        std::vector<std::string> rows;
        std::string extra;
        std::string fault;  // empty: the level passes
    } cases[] = {
        {"", goodRows(), "", ""},
        {"", goodRows(), "deco pond 300 180\n", ""},
        {"",
         {"", "", "", "..#########", "..#.......#", "..#.......#", "..#.......#", "..#>###W###"},
         "",
         "is not on straight track: column 2 row 7 turns"},  // the cell behind is a corner
        {"",
         {"", "", "", "..#########", "..#.......#", "..#.......#", "..#.#.....#", "..###>##W##"},
         "",
         "is not on straight track: column 4 row 7 turns or branches"},  // a branch beside the start
        {"start 16 7 right", {"", "", "", "", "", "", "", "..............###"}, "", "two ahead on the board"},
        {"", {"", "", "", "..#########", "..#.......#", "..#.......#", "..#.......#", "..###>#####"}, "", "no wagon"},
        {"",
         {"", "", "", "..#########", "..#.......#", "..#.......#", "..#.......#", "..###>##W##", "..........#"},
         "",
         "track at column 10 row 8 is a dead end"},
        {"dead-ends",
         {"", "", "", "..#########", "..#.......#", "..#.......#", "..#.......#", "..###>##W##", "..........#"},
         "",
         ""},
        {"",
         {"", "", "", "..#########", "..#.......#", "..#.......#", "..#.......#", "..###>##W##", "", "....W"},
         "",
         "wagon on track at column 4 row 9 is a lone piece"},
        // A second ring that no track joins to the first.
        {"",
         {"", "", "", "..#########.####", "..#.......#.#..#", "..#.......#.W..#", "..#.......#.####", "..###>##W##"},
         "",
         "wagon at column 12 row 5 cannot be reached"},
        {"", goodRows(), "deco house 300 280\n", "covers the rails"},
        {"", goodRows(), "deco oak 700 20\n", "lies off the board"},
        {"", goodRows(), "deco 40 20 20\n", "unknown kind"},
    };
    for (const auto& c : cases) {
        LevelText level;
        std::string error;
        // Every case must parse, so that a fault found afterwards is the check's own. A decoration
        // numbered 40 shows the difference: the parser takes the number and the check refuses the
        // kind.
        ASSERT_TRUE(parseLevelText(headless::levelText(c.header, c.rows) + c.extra, level, error)) << error;
        const std::vector<std::string> faults = checkLevel(level);
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << c.header << " " << c.extra << (faults.empty() ? "" : faults[0]);
        } else {
            bool found = false;
            // One change can cause several faults, so it is enough that one of them holds the
            // expected words; a good level, by contrast, must give none at all.
            for (const std::string& f : faults) found = found || f.find(c.fault) != std::string::npos;
            EXPECT_TRUE(found) << "expected: " << c.fault << (faults.empty() ? " (no fault)" : ", got: " + faults[0]);
        }
    }
}

}  // namespace
