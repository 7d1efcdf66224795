// tests/editor/editor_check_test.cpp -- a level drawn with the editor's own
// tools: a spur off a loop is drawn as the game draws it and refused by the
// checker at its cell, the item under the spur's stroke stays, the K key
// marks the answer for the level as it stands, and a save of a level that
// cannot be won waits for the designer's yes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/host.h"
#include "editor/editor_check.h"
#include "editor/editor_history.h"
#include "editor/editor_session.h"
#include "editor/editor_tools.h"
#include "editor/editor_tray_layout.h"
#include "gameplay/board.h"
#include "gameplay/level_set.h"
#include "graphics/sprite_bank.h"

namespace fs = std::filesystem;

namespace {

int questions = 0;
bool answer = false;
std::string questionText;
bool answerUnwinnable(int levelNumber, const std::string& why) {
    ++questions;
    questionText = "level " + std::to_string(levelNumber) + ": " + why;
    return answer;
}

class EditorCheck : public ::testing::Test {
protected:
    void SetUp() override {
        levelSet.count = 1;
        for (int i = 0; i < kMaxLevels; ++i) clearLevel(i);
        levelEditor = LevelEditor{};
        if (spriteBank.sprites.size() < 66) spriteBank.sprites.resize(66);
        forgetLevelCheck();
        drawLoopWithSpur();
    }

    // One press of the current tool through the cells given (column, row).
    static void stroke(std::initializer_list<std::pair<int, int>> cells) {
        EditorStroke s;
        pressEditorButton(s);
        for (auto [column, row] : cells) {
            const int x = column * kCellSize + 10, y = row * kCellSize + 10;
            s.pointerColumn = column;
            applyEditorTool(editedLevel(), s, x, y);
        }
        releaseEditorButton(editedLevel(), s);
    }
    static void line(int c1, int r1, int c2, int r2) {
        EditorStroke s;
        pressEditorButton(s);
        for (int c = c1, r = r1;; c += (c2 > c1) - (c2 < c1), r += (r2 > r1) - (r2 < r1)) {
            applyEditorTool(editedLevel(), s, c * kCellSize + 10, r * kCellSize + 10);
            if (c == c2 && r == r2) break;
        }
        releaseEditorButton(editedLevel(), s);
    }
    static int cellAt(int column, int row) { return row * kBoardColumns + column; }

    // A loop from column 2 to 12 and row 3 to 8, the start on its bottom
    // side facing right, wagons on it; then, as a new designer did, a wagon
    // on the top side and a second stroke from the grass above onto it, and
    // a wagon at the spur's end.
    static void drawLoopWithSpur() {
        handleEditorKey(SDLK_a);
        line(2, 3, 12, 3);
        line(12, 4, 12, 8);
        line(11, 8, 2, 8);
        line(2, 7, 2, 4);
        handleEditorKey(SDLK_RIGHT);
        stroke({{4, 8}});
        handleEditorKey(SDLK_z);
        stroke({{10, 8}});
        stroke({{12, 5}});
        stroke({{7, 3}});
        handleEditorKey(SDLK_a);
        line(7, 1, 7, 3);
        handleEditorKey(SDLK_z);
        stroke({{7, 1}});
    }
};

TEST_F(EditorCheck, TheSpurIsDrawnAsPlayedAndRefusedAtItsEnd) {
    const LevelRecord& level = editedLevel();
    // The stroke across the loop kept the wagon it crossed.
    EXPECT_EQ(level.grid[cellAt(7, 3)], CellWagon);
    EXPECT_EQ(level.grid[cellAt(7, 2)], CellTrack);
    EXPECT_EQ(level.grid[cellAt(7, 1)], CellWagon);

    // Every cell shows the tile the game draws there; the spur's end none.
    for (int cell = 0; cell < kBoardCells; ++cell)
        EXPECT_EQ(editorTileFrame(level, cell), trackTileFrame(level.grid, cell)) << cellName(cell);
    EXPECT_EQ(editorTileFrame(level, cellAt(7, 1)), -1);
    EXPECT_EQ(editorTileFrame(level, cellAt(7, 3)), kPlayTileFrames[2 | 1 | 8]);

    const LevelCheck check = checkLevelRecord(level);
    EXPECT_FALSE(check.completable);
    EXPECT_EQ(check.faultCell, cellAt(7, 1));
    EXPECT_EQ(levelCheckLine(3, check), "level 3: wagon on track at column 7 row 1 is a dead end");

    // Without the spur the same loop is won.
    handleEditorKey(SDLK_a);
    line(7, 2, 7, 1);
    const LevelCheck mended = checkLevelRecord(editedLevel());
    EXPECT_TRUE(mended.completable) << levelCheckLine(1, mended);
    EXPECT_EQ(mended.faultCell, -1);
}

TEST_F(EditorCheck, TheCheckKeyMarksTheLevelAsItStands) {
    EXPECT_EQ(shownLevelCheck(), nullptr);
    handleEditorKey(SDLK_k);
    const LevelCheck* shown = shownLevelCheck();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->completable);
    EXPECT_EQ(shown->faultCell, cellAt(7, 1));
    // An edit that changes the play takes the mark away.
    handleEditorKey(SDLK_a);
    line(7, 2, 7, 1);
    EXPECT_EQ(shownLevelCheck(), nullptr);
    // The tray's Check key is a button over the strip.
    EXPECT_TRUE(pointOnCheckKey(editor_tray::stripKeyBox(editor_tray::kCheckSlot).centreX(),
                                editor_tray::stripKeyBox(editor_tray::kCheckSlot).centreY()));
    EXPECT_FALSE(pointOnCheckKey(100, 100));
}

TEST_F(EditorCheck, ALevelThatCannotBeWonIsSavedOnlyWhenTheDesignerSaysSo) {
    const fs::path folder = fs::temp_directory_path() / ("editor-check-" + std::to_string(getpid()));
    fs::remove_all(folder);
    const char* data = std::getenv("XDG_DATA_HOME");
    const std::string kept = data != nullptr ? data : "";
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    hostSetUnwinnableQuestionForTesting(answerUnwinnable);
    const LevelRecord drawn = editedLevel();
    clearLevel(0);
    beginEditorSession();
    editedLevel() = drawn;

    questions = 0;
    answer = false;
    EXPECT_FALSE(saveEditedLevels());
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(questionText, "level 1: wagon on track at column 7 row 1 is a dead end");
    EXPECT_FALSE(fs::exists(levelsSavePath()));
    EXPECT_TRUE(editorHasUnsavedChanges());

    answer = true;
    EXPECT_TRUE(saveEditedLevels());
    EXPECT_EQ(questions, 2);
    EXPECT_TRUE(fs::exists(levelsSavePath()));

    // A level left as saved is not asked about again.
    EXPECT_TRUE(saveEditedLevels());
    EXPECT_EQ(questions, 2);

    hostSetUnwinnableQuestionForTesting(nullptr);
    if (data != nullptr)
        setenv("XDG_DATA_HOME", kept.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    fs::remove_all(folder);
}

}  // namespace
