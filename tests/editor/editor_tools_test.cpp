// tests/editor/editor_tools_test.cpp -- the editor's brush, items, start,
// decorations, level moves and their limits, on the real level set.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstring>

#include "editor/editor_tools.h"
#include "gameplay/level_set.h"
#include "graphics/sprite_bank.h"

namespace {

// Checks the editor by feeding it keys through handleEditorKey and pointer strokes through
// applyEditorTool and releaseEditorButton, then reading the results back from the globals levelSet
// and levelEditor. A key picks the tool and its setting or changes the level set at once, so a
// test sends the key first and the stroke after it. Strokes change editedLevel(), the level that
// levelEditor.currentLevel points to. The fixture resets those globals before each test, so a test
// sets up only what differs from three cleared levels and the track brush.
constexpr int kDecorationKinds = 12;

class EditorTools : public ::testing::Test {
protected:
    void SetUp() override {
        levelSet.count = 3;
        // Clears the slots past the count as well: tests write there, as into levels[3], and the
        // global set outlives a test.
        for (int i = 0; i < kMaxLevels; ++i) clearLevel(i);
        levelEditor = LevelEditor{};
        levelEditor.tool = ToolTrack;
        if (spriteBank.sprites.size() < 66) spriteBank.sprites.resize(66);
        // The o and p keys wrap at this frame count, so with 12 the kinds run from 0 to 11.
        spriteBank[SpriteDecorations].frameCount = kDecorationKinds;
    }
    // The sprite bank is shared by the whole process, so the made-up count is taken back.
    void TearDown() override { spriteBank[SpriteDecorations].frameCount = 0; }

    // One press: a frame at each point, then the release.
    void stroke(std::initializer_list<std::pair<int, int>> points) {
        // A fresh stroke for each call, so what the first point decided, such as laying or
        // clearing, does not leak into the next press.
        EditorStroke s;
        s.buttonDown = true;
        for (auto [x, y] : points) {
            // The release is given no coordinates and goes by this column, so it must hold the
            // last point's when the loop ends.
            s.pointerColumn = x / kCellSize;
            applyEditorTool(editedLevel(), s, x, y);
        }
        releaseEditorButton(editedLevel(), s);
    }
    // The grid is stored row by row: with 17 columns, column 3 of row 2 is 2 * 17 + 3 = 37.
    static int cellAt(int column, int row) { return row * kBoardColumns + column; }
    static uint8_t cell(int column, int row) { return editedLevel().grid[cellAt(column, row)]; }
    // Ten pixels inside the cell, so dividing by kCellSize gives the index back; serves columns
    // and rows alike.
    static int px(int index) { return index * kCellSize + 10; }
};

TEST_F(EditorTools, BrushLaysTrackWhenTheStrokeStartsOffTrack) {
    editedLevel().grid[cellAt(3, 2)] = CellWagon;  // an item lies on track already and stays
    editedLevel().grid[cellAt(4, 2)] = CellTrack;  // plain track stays track
    stroke({{px(2), px(2)}, {px(3), px(2)}, {px(4), px(2)}});
    EXPECT_EQ(cell(2, 2), CellTrack);
    EXPECT_EQ(cell(3, 2), CellWagon);
    EXPECT_EQ(cell(4, 2), CellTrack);
}

// The first cell sets the mode for the whole stroke: plain track there means clear, so the item at
// (3, 2) goes too and the empty (4, 2) is not turned into track.
TEST_F(EditorTools, BrushClearsWhenTheStrokeStartsOnPlainTrack) {
    editedLevel().grid[cellAt(2, 2)] = CellTrack;
    editedLevel().grid[cellAt(3, 2)] = CellSpeed;
    stroke({{px(2), px(2)}, {px(3), px(2)}, {px(4), px(2)}});
    EXPECT_EQ(cell(2, 2), CellEmpty);
    EXPECT_EQ(cell(3, 2), CellEmpty);
    EXPECT_EQ(cell(4, 2), CellEmpty);
}

TEST_F(EditorTools, ItemAndStartToolsSetTheCellUnderThePointer) {
    struct Case {
        int key;
        int cellValue;
    };
    const Case items[] = {
        {SDLK_z, CellWagon}, {SDLK_e, CellStretch}, {SDLK_r, CellCompact}, {SDLK_t, CellSpeed}, {SDLK_y, CellLife}};
    for (const Case& c : items) {
        handleEditorKey(c.key);
        // The same cell each time, so each item also has to replace the one before it.
        stroke({{px(5), px(6)}});
        EXPECT_EQ(cell(5, 6), c.cellValue) << "key " << c.key;
    }
    struct Start {
        int key;
        int direction;
    };
    const Start starts[] = {{SDLK_LEFT, DirLeft}, {SDLK_RIGHT, DirRight}, {SDLK_UP, DirUp}, {SDLK_DOWN, DirDown}};
    for (const Start& s : starts) {
        handleEditorKey(s.key);
        // Off the edges, where all four directions are allowed.
        stroke({{px(15), px(13)}});
        EXPECT_EQ(editedLevel().startColumn, 15);
        EXPECT_EQ(editedLevel().startRow, 13);
        EXPECT_EQ(editedLevel().startDirection, s.direction);
    }
}

// A start on the board's edge facing out would put the engine off the
// board, and no levels file may hold one: the press does nothing there.
// Facing along or into the board, the edge is a start like any other.
TEST_F(EditorTools, AStartFacingOffTheBoardIsNotPlaced) {
    const struct {
        int key;
        int column, row;
        bool placed;
    } cases[] = {{SDLK_LEFT, 0, 5, false},  {SDLK_RIGHT, 16, 5, false}, {SDLK_UP, 5, 0, false},
                 {SDLK_DOWN, 5, 14, false}, {SDLK_RIGHT, 0, 5, true},   {SDLK_UP, 16, 14, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column * 100 + c.row);
        // A known start before each case, on a column and row no case uses, so a refused press
        // shows as (8, 7) unchanged.
        editedLevel().startColumn = 8;
        editedLevel().startRow = 7;
        handleEditorKey(c.key);
        stroke({{px(c.column), px(c.row)}});
        EXPECT_EQ(editedLevel().startColumn, c.placed ? c.column : 8);
        EXPECT_EQ(editedLevel().startRow, c.placed ? c.row : 7);
    }
}

TEST_F(EditorTools, PressesOffTheBoardDoNothing) {
    handleEditorKey(SDLK_z);
    // One column past the last (16), then one row past the last (14). Column 17 of row 1 would
    // index 34, which is column 0 of row 2, so the whole grid is checked for a stray wagon.
    stroke({{17 * kCellSize, px(1)}, {px(1), 15 * kCellSize}});
    for (uint8_t value : editedLevel().grid) EXPECT_EQ(value, CellEmpty);
}

TEST_F(EditorTools, DecorationPickUpTakesTheLaterOfOverlappingOnes) {
    LevelRecord& level = editedLevel();
    level.decorationCount = 3;
    level.decorations[0] = {1, 200, 200};
    level.decorations[1] = {2, 230, 200};  // drawn at (240, 240) and (276, 240): both near (210, 200)
    level.decorations[2] = {3, 600, 600};
    // This key also steps the current kind from 0 to 1, so the kind 2 expected at the end can only
    // come from the decoration picked up.
    handleEditorKey(SDLK_p);  // decoration tool
    stroke({{210, 200}, {300, 320}});
    ASSERT_EQ(level.decorationCount, 3);
    EXPECT_EQ(level.decorations[0].kind, 1);
    EXPECT_EQ(level.decorations[1].kind, 3);  // the gap closed
    EXPECT_EQ(level.decorations[2].kind, 2);  // moved to the end and dragged
    // Decorations are stored in their own units, not pixels (200 is drawn at 240), so the pointer
    // position has to be converted.
    EXPECT_EQ(level.decorations[2].x, decorationUnitsAt(300));
    EXPECT_EQ(level.decorations[2].y, decorationUnitsAt(320));
    EXPECT_EQ(levelEditor.decorationKind, 2);
}

TEST_F(EditorTools, DecorationDroppedRightOfTheBoardIsDeleted) {
    LevelRecord& level = editedLevel();
    level.decorationCount = 2;
    level.decorations[0] = {4, 100, 100};
    level.decorations[1] = {5, 500, 500};
    handleEditorKey(SDLK_p);
    // Built by hand, since stroke() would derive the column from the last point; here the release
    // column is set on its own, and it decides the deletion.
    EditorStroke s;
    s.buttonDown = true;
    s.pointerColumn = 2;
    applyEditorTool(level, s, 110, 100);
    applyEditorTool(level, s, 800, 100);
    s.pointerColumn = 18;  // released right of the board
    releaseEditorButton(level, s);
    ASSERT_EQ(level.decorationCount, 1);
    EXPECT_EQ(level.decorations[0].kind, 5);
}

TEST_F(EditorTools, APressFarFromEveryDecorationAddsOneOfTheCurrentKind) {
    handleEditorKey(SDLK_p);
    // The second press steps the kind from 1 to 2, the kind the new decoration must have.
    handleEditorKey(SDLK_p);
    stroke({{400, 300}});
    ASSERT_EQ(editedLevel().decorationCount, 1);
    EXPECT_EQ(editedLevel().decorations[0].kind, 2);
    EXPECT_EQ(editedLevel().decorations[0].x, decorationUnitsAt(400));
}

TEST_F(EditorTools, ThirtyThirdDecorationIsRefusedAndTheRestOfThePressDoesNothing) {
    LevelRecord& level = editedLevel();
    level.decorationCount = kMaxDecorations;
    for (int i = 0; i < kMaxDecorations; ++i) level.decorations[i] = {0, 10 + i, 700};
    handleEditorKey(SDLK_p);
    // Far from the row at 700, so the press asks for a new decoration. The second point would drag
    // the last entry if the refused press had taken hold of it; its x must stay 10 + 31 = 41.
    stroke({{400, 100}, {420, 120}});
    EXPECT_EQ(level.decorationCount, kMaxDecorations);
    EXPECT_EQ(level.decorations[kMaxDecorations - 1].x, 10 + kMaxDecorations - 1);
}

TEST_F(EditorTools, DecorationKindsWrapBothWays) {
    // One press both selects the decoration tool and steps the kind back, from 0 round to 11.
    handleEditorKey(SDLK_o);
    EXPECT_EQ(levelEditor.tool, ToolDecoration);
    EXPECT_EQ(levelEditor.decorationKind, kDecorationKinds - 1);
    handleEditorKey(SDLK_p);
    EXPECT_EQ(levelEditor.decorationKind, 0);
}

TEST_F(EditorTools, PageUpAppendsOnlyAfterANonEmptyLastLevel) {
    levelEditor.currentLevel = 2;
    handleEditorKey(SDLK_PAGEUP);  // the last level is empty: nothing
    EXPECT_EQ(levelEditor.currentLevel, 2);
    EXPECT_EQ(levelSet.count, 3);
    // Track in the last level is what now allows another to be appended.
    editedLevel().grid[0] = CellTrack;
    levelSet.levels[3].grid[5] = CellTrack;  // stale content of the next slot
    levelSet.levels[3].startColumn = 1;
    handleEditorKey(SDLK_PAGEUP);
    EXPECT_EQ(levelEditor.currentLevel, 3);
    EXPECT_EQ(levelSet.count, 4);
    EXPECT_EQ(levelSet.levels[3].grid[5], CellEmpty);
    EXPECT_EQ(levelSet.levels[3].startColumn, kDefaultStartColumn);
    EXPECT_EQ(levelSet.levels[3].startRow, kDefaultStartRow);
}

TEST_F(EditorTools, PageUpAndDownStopAtTheEnds) {
    levelEditor.currentLevel = 0;
    handleEditorKey(SDLK_PAGEDOWN);
    EXPECT_EQ(levelEditor.currentLevel, 0);
    handleEditorKey(SDLK_PAGEUP);
    // Moving among the counted levels works though all are empty; emptiness matters only when a
    // level would be appended.
    handleEditorKey(SDLK_PAGEUP);
    EXPECT_EQ(levelEditor.currentLevel, 2);
}

TEST_F(EditorTools, NeitherInsertNorPageUpGrowsTheSetPast256) {
    levelSet.count = kMaxLevels;
    levelEditor.currentLevel = kMaxLevels - 1;
    // The last level is not empty, so only the size limit can stop the append.
    editedLevel().grid[0] = CellTrack;
    handleEditorKey(SDLK_PAGEUP);
    EXPECT_EQ(levelSet.count, kMaxLevels);
    EXPECT_EQ(levelEditor.currentLevel, kMaxLevels - 1);
    levelEditor.currentLevel = 10;
    handleEditorKey(SDLK_INSERT);
    EXPECT_EQ(levelSet.count, kMaxLevels);
}

TEST_F(EditorTools, InsertAndDeleteAtAndPastTheCount) {
    levelSet.levels[1].grid[7] = CellWagon;
    levelEditor.currentLevel = 1;
    // Insert moves the current level and those after it up one slot and leaves an empty one in
    // place, so the wagon goes from level 1 to 2; delete moves it back.
    handleEditorKey(SDLK_INSERT);
    EXPECT_EQ(levelSet.count, 4);
    EXPECT_EQ(levelSet.levels[1].grid[7], CellEmpty);
    EXPECT_EQ(levelSet.levels[2].grid[7], CellWagon);
    handleEditorKey(SDLK_DELETE);
    EXPECT_EQ(levelSet.count, 3);
    EXPECT_EQ(levelSet.levels[1].grid[7], CellWagon);
    levelEditor.currentLevel = 3;  // past the count
    handleEditorKey(SDLK_INSERT);
    handleEditorKey(SDLK_DELETE);
    EXPECT_EQ(levelSet.count, 3);
    // Deleting the last level leaves the editor on the slot past the end.
    levelEditor.currentLevel = 2;
    handleEditorKey(SDLK_DELETE);
    EXPECT_EQ(levelSet.count, 2);
    EXPECT_EQ(levelEditor.currentLevel, 2);
}

TEST_F(EditorTools, SavingDropsAnEmptyLastLevelUnlessItIsBeingEdited) {
    // Levels 0 and 1 hold track, so level 2 is the only one that can be dropped.
    levelSet.levels[0].grid[0] = CellTrack;
    levelSet.levels[1].grid[0] = CellTrack;
    levelEditor.currentLevel = 2;  // editing the empty last level: kept
    dropEmptyLastLevel();
    EXPECT_EQ(levelSet.count, 3);
    levelEditor.currentLevel = 0;
    dropEmptyLastLevel();
    EXPECT_EQ(levelSet.count, 2);
    dropEmptyLastLevel();  // level 1 holds track: kept
    EXPECT_EQ(levelSet.count, 2);
}

TEST_F(EditorTools, ClearKeepsTheStartDirection) {
    // Set before the clear, which must empty the grid yet leave this alone.
    editedLevel().startDirection = DirDown;
    editedLevel().grid[3] = CellTrack;
    handleEditorKey(SDLK_c);
    EXPECT_EQ(editedLevel().grid[3], CellEmpty);
    EXPECT_EQ(editedLevel().startDirection, DirDown);
}

}  // namespace
