// tests/editor/editor_history_test.cpp -- undo and redo of every kind of
// edit, a whole press as one step, and a ring that keeps at least 100 steps.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/editor_history.h"
#include "editor/editor_tools.h"
#include "gameplay/level_set.h"
#include "graphics/sprite_bank.h"

namespace {

// Checks the editor's undo history by driving the real editor functions on the global levelSet and
// levelEditor and comparing the state before and after. A snapshot pairs the serialized level set
// with the number of the edited level, since an undo has to bring back both. A press runs through
// pressEditorButton, applyEditorTool at each point and releaseEditorButton, in that order, while
// keys go to handleEditorKey; undoEdit and redoEdit then walk the recorded steps until they return
// false. The fixture resets the shared globals and empties the history before each of its tests.
struct Snapshot {
    std::vector<uint8_t> image;
    int current;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot() { return {serializeLevels(levelSet), levelEditor.currentLevel}; }

// Starts with three levels, each with one track cell at its own place and one decoration of its
// own kind, so a level that lands in the wrong slot changes the serialized image. Level 1 is the
// edited one, which leaves a neighbour on either side for inserts, deletes and moves.
class EditorHistory : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < kMaxLevels; ++i) clearLevel(i);
        levelSet.count = 3;
        for (int k = 0; k < 3; ++k) {
            levelSet.levels[k].grid[40 + k] = CellTrack;
            levelSet.levels[k].decorationCount = 1;
            levelSet.levels[k].decorations[0] = {k, 100, 100};  // drawn at (120, 120)
        }
        levelEditor = LevelEditor{};
        levelEditor.tool = ToolTrack;
        levelEditor.currentLevel = 1;
        // Comes after the levels are filled, so that no undo can reach back past this starting
        // state.
        clearEditorHistory();
        if (spriteBank.sprites.size() < 66) spriteBank.sprites.resize(66);
        spriteBank[SpriteDecorations].frameCount = 16;
    }
    void TearDown() override { spriteBank[SpriteDecorations].frameCount = 0; }

    // One press of the button held over the points, as the editor's loop
    // runs it: a frame at each point, then the release.
    static void press(std::initializer_list<std::pair<int, int>> points) {
        EditorStroke s;
        pressEditorButton(s);
        for (auto [x, y] : points) {
            // The release goes by the column left here by the last point: a press that ends at x
            // 900 is let go right of the board.
            s.pointerColumn = x / kCellSize;
            applyEditorTool(editedLevel(), s, x, y);
        }
        releaseEditorButton(editedLevel(), s);
    }
    static void tool(int key) { handleEditorKey(key); }
};

struct EditCase {
    std::string name;
    std::function<void()> edit;
    // Brings the set or the edited level into the state a case needs. It runs ahead of the first
    // snapshot, so its changes are not taken for part of the edit.
    std::function<void()> prepare = [] {};
};

TEST_F(EditorHistory, EveryKindOfEditIsOneStepBackAndForth) {
    const EditCase cases[] = {
        {"track stroke",
         [] {
             press({{24, 24}, {72, 24}, {120, 24}, {168, 24}});
         }},
        {"clearing stroke",
         [] {
             // (360, 120) lies in column 7 of row 2, which is cell 2 * 17 + 7 = 41, where SetUp
             // put this level's track.
             press({{360, 120}, {408, 120}});
         }},  // starts on level 1's track
        {"wagon",
         [] {
             tool(SDLK_z);
             press({{300, 300}});
         }},
        {"life",
         [] {
             tool(SDLK_y);
             press({{300, 300}, {348, 300}});
         }},
        {"start",
         [] {
             tool(SDLK_DOWN);
             press({{500, 500}});
         }},
        {"new decoration",
         [] {
             tool(SDLK_p);
             press({{600, 400}, {610, 410}});
         }},
        {"drag",
         [] {
             tool(SDLK_p);
             press({{120, 120}, {300, 200}, {400, 250}});
         }},
        {"drop off the board",
         [] {
             tool(SDLK_p);
             press({{120, 120}, {900, 120}});
         }},
        {"clear", [] { tool(SDLK_c); }},
        {"insert", [] { tool(SDLK_INSERT); }},
        {"delete", [] { tool(SDLK_DELETE); }},
        {"delete the last", [] { tool(SDLK_DELETE); }, [] { levelEditor.currentLevel = 2; }},
        {"append", [] { tool(SDLK_PAGEUP); }, [] { levelEditor.currentLevel = 2; }},
        {"drop the empty last", [] { dropEmptyLastLevel(); }, [] { levelSet.levels[2] = LevelRecord{}; }},
    };
    for (const EditCase& c : cases) {
        // The framework sets the fixture up once for the whole test, so each case calls SetUp
        // again to get the same levels and an empty history.
        SetUp();
        c.prepare();
        const Snapshot before = snapshot();
        const int stepsBefore = undoableSteps();
        c.edit();
        const Snapshot after = snapshot();
        // If the edit changed nothing, the comparison after the undo would pass without proving
        // anything.
        ASSERT_NE(after.image, before.image) << c.name;
        EXPECT_EQ(undoableSteps(), stepsBefore + 1) << c.name;
        ASSERT_TRUE(undoEdit()) << c.name;
        EXPECT_EQ(snapshot().image, before.image) << c.name;
        // Append, for example, moves from level 2 to a new level 3, so its undo must return to
        // level 2 as well as remove the new one.
        EXPECT_EQ(levelEditor.currentLevel, before.current) << c.name;
        ASSERT_TRUE(redoEdit()) << c.name;
        EXPECT_EQ(snapshot(), after) << c.name;
        EXPECT_FALSE(redoEdit()) << c.name;
    }
}

TEST_F(EditorHistory, AMixedSessionUndoesToTheStartAndRedoesToTheEnd) {
    const Snapshot start = snapshot();
    press({{24, 24}, {72, 24}});
    tool(SDLK_INSERT);
    tool(SDLK_z);
    press({{24, 72}});
    tool(SDLK_PAGEUP);
    tool(SDLK_c);
    tool(SDLK_p);
    press({{400, 400}});
    tool(SDLK_DELETE);
    tool(SDLK_PAGEUP);  // the last level holds track: a new one follows it
    const Snapshot end = snapshot();
    int undone = 0;
    while (undoEdit()) ++undone;
    // The seven are the stroke, insert, wagon, clear, decoration, delete and append. Picking a
    // tool and the first Page Up, which only moves from level 1 to 2, leave no step.
    EXPECT_EQ(undone, 7);
    EXPECT_EQ(snapshot().image, start.image);
    EXPECT_EQ(levelEditor.currentLevel, start.current);
    while (redoEdit()) {}
    EXPECT_EQ(snapshot().image, end.image);
}

TEST_F(EditorHistory, PressesThatChangeNothingLeaveNoStep) {
    tool(SDLK_z);
    press({{300, 300}});
    press({{300, 300}});  // the cell is a wagon already
    EXPECT_EQ(undoableSteps(), 1);
    levelEditor.currentLevel = 2;
    levelSet.count = 3;
    tool(SDLK_PAGEDOWN);  // moving between levels is no edit
    tool(SDLK_INSERT);
    levelEditor.currentLevel = 7;  // past the count: insert does nothing
    tool(SDLK_INSERT);
    tool(SDLK_DELETE);
    // One step for the first wagon and one for the insert at level 1, which grew the set to 4;
    // level 7 is still past that count.
    EXPECT_EQ(undoableSteps(), 2);
}

TEST_F(EditorHistory, ANewEditDropsWhatCouldBeRedone) {
    tool(SDLK_z);
    press({{300, 300}});
    press({{400, 300}});
    ASSERT_TRUE(undoEdit());
    EXPECT_EQ(redoableSteps(), 1);
    press({{500, 300}});
    EXPECT_EQ(redoableSteps(), 0);
    EXPECT_FALSE(redoEdit());
    // This is the cell under (400, 300), column 8 of row 6: the undone wagon must stay gone after
    // the new edit.
    EXPECT_EQ(editedLevel().grid[6 * kBoardColumns + 8], CellEmpty);
}

TEST_F(EditorHistory, TheRingKeepsTheLatestStepsAndAtLeastAHundred) {
    ASSERT_GE(kEditorHistorySteps, 100);
    tool(SDLK_UP);
    const int edits = kEditorHistorySteps + 30;
    // images[i] is the set after i edits and images[0] the set before the first, so after n undos
    // the set must equal images[edits - n].
    std::vector<std::vector<uint8_t>> images;
    images.push_back(serializeLevels(levelSet));
    for (int i = 1; i <= edits; ++i) {
        // The start moves to another cell each time.
        const int cell = i % kBoardCells;
        press({{(cell % kBoardColumns) * kCellSize + 5, (cell / kBoardColumns) * kCellSize + 5}});
        images.push_back(serializeLevels(levelSet));
    }
    EXPECT_EQ(undoableSteps(), kEditorHistorySteps);
    int undone = 0;
    while (undoEdit()) {
        ++undone;
        ASSERT_EQ(serializeLevels(levelSet), images[edits - undone]) << undone;
    }
    // With a ring of 100 steps, say, 130 edits are made and undo stops at images[30], as the 30
    // oldest steps have made room for later ones.
    EXPECT_EQ(undone, kEditorHistorySteps);
    while (redoEdit()) {}
    EXPECT_EQ(serializeLevels(levelSet), images[edits]);
}

TEST_F(EditorHistory, AKeyDuringAPressSplitsItAroundTheKey) {
    EditorStroke s;
    pressEditorButton(s);
    applyEditorTool(editedLevel(), s, 24, 24);
    // The press is closed before the key and reopened after it, so the track on level 1 and the
    // track on level 2 become two steps, each undone by itself.
    closeEditorPress(s);
    handleEditorKey(SDLK_PAGEUP);  // on to level 2, the button still down
    reopenEditorPress(s);
    applyEditorTool(editedLevel(), s, 72, 24);
    releaseEditorButton(editedLevel(), s);
    EXPECT_EQ(undoableSteps(), 2);
    EXPECT_EQ(levelSet.levels[1].grid[0], CellTrack);
    EXPECT_EQ(levelSet.levels[2].grid[1], CellTrack);  // the stroke lays track on, as it began
    ASSERT_TRUE(undoEdit());
    EXPECT_EQ(levelSet.levels[2].grid[1], CellEmpty);
    // An undo goes to the level its step was made on: the first stays on level 2, the second
    // returns to level 1.
    EXPECT_EQ(levelEditor.currentLevel, 2);
    ASSERT_TRUE(undoEdit());
    EXPECT_EQ(levelSet.levels[1].grid[0], CellEmpty);
    EXPECT_EQ(levelEditor.currentLevel, 1);
}

TEST(EditorUndoKeys, CtrlZUndoesCtrlYAndCtrlShiftZRedo) {
    struct Case {
        int sym, mod, expected;
    };
    // Column -1 leaves the choice to the letter and the modifiers. Shift alone changes nothing,
    // and Ctrl+C stays the plain C key.
    const Case cases[] = {
        {SDLK_z, KMOD_LCTRL, kEditorKeyUndo}, {SDLK_z, KMOD_RCTRL, kEditorKeyUndo},
        {SDLK_y, KMOD_LCTRL, kEditorKeyRedo}, {SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, kEditorKeyRedo},
        {SDLK_z, KMOD_NONE, SDLK_z},  // plain Z is still the wagon tool
        {SDLK_z, KMOD_LSHIFT, SDLK_z},        {SDLK_y, KMOD_NONE, SDLK_y},
        {SDLK_c, KMOD_LCTRL, SDLK_c},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editorKeyOf(c.sym, 0, -1, c.mod), c.expected) << c.sym << " mod " << std::hex << c.mod;
}

}  // namespace
