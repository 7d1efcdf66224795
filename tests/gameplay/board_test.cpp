// tests/gameplay/board_test.cpp -- board geometry, the preference list, the
// turn rules at junctions, the look-ahead, tiles, hints and item frames.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "tests/gameplay/headless.h"

namespace {

using Prefs = std::array<int, 4>;

// Copying the list into a std::array lets a case compare all four places in order with one
// EXPECT_EQ.
Prefs prefs() {
    return {playState.preferences[0], playState.preferences[1], playState.preferences[2], playState.preferences[3]};
}

// Rows are 17 cells wide, so 16 ends the first row and 17 begins the second. Their indexes are
// consecutive, yet a step from one to the other must give -1. 238 and 254 are the ends of the last
// row, and 127 (7 * 17 + 8) has neighbours 17 below and above it in index.
TEST(Board, NeighboursStopAtTheEdgesAndNeverWrap) {
    const struct {
        int cell, direction, neighbour;
    } cases[] = {
        {16, DirRight, -1}, {17, DirLeft, -1}, {16, DirLeft, 15},   {17, DirRight, 18},  {0, DirUp, -1},
        {0, DirLeft, -1},   {16, DirDown, 33}, {254, DirDown, -1},  {254, DirRight, -1}, {238, DirLeft, -1},
        {238, DirUp, 221},  {127, DirUp, 110}, {127, DirDown, 144},
    };
    for (const auto& c : cases)
        EXPECT_EQ(neighbourCell(c.cell, c.direction), c.neighbour) << c.cell << " towards " << c.direction;
}

TEST(Board, TrackAtTheEndOfOneRowDoesNotJoinTheNextRow) {
    // The two pieces fill cells 16 and 17, side by side in the array but at opposite edges of the
    // board. A check by index plus or minus one would join them and give each a mask other than 0.
    headless::setBoard({"................#", "#................"});
    EXPECT_EQ(tileMask(playState.board.cells, 16), 0);
    EXPECT_EQ(tileMask(playState.board.cells, 17), 0);
    EXPECT_FALSE(trackAhead(playState.board.cells, 16, DirRight));
    EXPECT_FALSE(trackAhead(playState.board.cells, 17, DirLeft));
}

// The two directions that are neither pressed nor opposite keep their relative order in the
// middle. Pressing the direction already in front still matters: up, down, left, right becomes up,
// left, right, down.
TEST(Preferences, PressMovesTheDirectionFirstAndItsOppositeLast) {
    const struct {
        Prefs before;
        int press;
        Prefs after;
    } cases[] = {
        {{DirUp, DirDown, DirLeft, DirRight}, DirLeft, {DirLeft, DirUp, DirDown, DirRight}},
        {{DirUp, DirDown, DirLeft, DirRight}, DirDown, {DirDown, DirLeft, DirRight, DirUp}},
        {{DirUp, DirDown, DirLeft, DirRight}, DirUp, {DirUp, DirLeft, DirRight, DirDown}},
        {{DirUp, DirDown, DirLeft, DirRight}, DirRight, {DirRight, DirUp, DirDown, DirLeft}},
        {{DirLeft, DirRight, DirUp, DirDown}, DirRight, {DirRight, DirUp, DirDown, DirLeft}},
    };
    for (const auto& c : cases) {
        headless::setPreferences(c.before[0], c.before[1], c.before[2], c.before[3]);
        pressDirection(c.press);
        EXPECT_EQ(prefs(), c.after) << "press " << c.press;
    }
}

TEST(Preferences, ArrivalMovesOnlyItsDirectionAndOnlyWithNoArrowHeld) {
    const struct {
        Prefs before;
        int arrival;
        int held;
        Prefs after;
    } cases[] = {
        {{DirUp, DirDown, DirLeft, DirRight}, DirLeft, 0, {DirLeft, DirUp, DirDown, DirRight}},
        // The opposite stays where it is: down is not sent to the back.
        {{DirDown, DirLeft, DirRight, DirUp}, DirUp, 0, {DirUp, DirDown, DirLeft, DirRight}},
        {{DirRight, DirUp, DirDown, DirLeft}, DirDown, 0, {DirDown, DirRight, DirUp, DirLeft}},
        {{DirUp, DirDown, DirLeft, DirRight}, DirUp, 0, {DirUp, DirDown, DirLeft, DirRight}},
        {{DirUp, DirDown, DirLeft, DirRight}, DirLeft, HeldDown, {DirUp, DirDown, DirLeft, DirRight}},
    };
    for (const auto& c : cases) {
        headless::setPreferences(c.before[0], c.before[1], c.before[2], c.before[3]);
        // Any arrow held, not just one matching the arrival, freezes the list: the last case
        // arrives left with down held and expects no change.
        playState.heldArrows = c.held;
        preferArrival(c.arrival);
        EXPECT_EQ(prefs(), c.after) << "arrival " << c.arrival << " held " << c.held;
    }
    // playState is shared by the tests, and the last case leaves down held, so it is cleared here.
    playState.heldArrows = 0;
}

// A line along row 7 from the left into a junction at column 8; what
// continues from there differs by case.
TEST(TurnRules, AJunctionGoesStraightUnlessAnArrowIsHeld) {
    // Row 7 runs on through column 8 to the right edge, with a branch down and nothing above. The
    // three ways from the junction are therefore left, right and down.
    const std::vector<std::string> tee = {"",          "",          "",         "", "", "", "", "..###############",
                                          "........#", "........#", "........#"};
    // Here row 7 ends at column 8, with track above and below it, so a train coming from the left
    // has to turn.
    const std::vector<std::string> noStraight = {"", "",          "",          "",          "",
                                                 "", "........#", "..#######", "........#", "........#"};
    const int before = 7 * kBoardColumns + 7;  // the head cell, leaving right into the junction
    const struct {
        const std::vector<std::string>* board;
        int held;  // arrow held as a preference press, or -1
        int exit;
    } cases[] = {
        {&tee, -1, DirRight},     {&tee, DirDown, DirDown},
        {&tee, DirUp, DirRight},  // up leads nowhere: the next preference that does
        {&noStraight, -1, DirUp}, {&noStraight, DirDown, DirDown},
    };
    for (const auto& c : cases) {
        headless::setBoard(*c.board);
        // Up leads and right comes last, so going right on the first board with no arrow held
        // shows that straight on outranks the list. Where there is no straight on, the list
        // decides and gives up.
        headless::setPreferences(DirUp, DirDown, DirLeft, DirRight);
        playState.heldArrows = 0;
        // A junction already known is kept by findNextJunction, so the one from the case before
        // must be forgotten first.
        playState.train.nextCell = -1;
        if (c.held >= 0) {
            // The held arrow is up in every such case, even when down is pressed. It only marks
            // that something is held; the exit comes from the list. Pressing up gives up, left,
            // right, down: up has no track, left is the way back, so right is taken.
            playState.heldArrows = HeldUp;
            pressDirection(c.held);
        }
        // Starts at column 4 and has to walk along plain track to the junction at column 8.
        // Heading right, the train enters that cell by its left side.
        findNextJunction(before - 3, DirRight);
        EXPECT_EQ(playState.train.nextCell, before + 1);
        EXPECT_EQ(playState.train.nextEntrySide, DirLeft);
        EXPECT_EQ(chooseExit(before, DirRight), c.exit) << "held " << c.held;
    }
    playState.heldArrows = 0;
}

TEST(TurnRules, NoWayOnButBackIsADeadEnd) {
    headless::setBoard({"", "", "", "", "", "", "", "..#####"});
    headless::setPreferences(DirUp, DirDown, DirLeft, DirRight);
    // chooseExit judges the cell ahead of the one given: from column 5 heading right that is
    // column 6, the end of the line, whose only joined neighbour is the one just left.
    EXPECT_EQ(chooseExit(7 * kBoardColumns + 5, DirRight), kNoExit);
    // Leaving the board is no way on either.
    headless::setBoard({"", "", "", "", "", "", "", "...............##"});
    EXPECT_EQ(chooseExit(7 * kBoardColumns + 16, DirRight), kNoExit);
}

TEST(LookAhead, StopsAtJunctionsDeadEndsAndOnALoopWithoutJunction) {
    // A closed ring: the walk gives up after its step limit and returns.
    headless::setBoard({"", "", "", "....#####", "....#...#", "....#####"});
    playState.train.nextCell = -1;
    findNextJunction(3 * kBoardColumns + 5, DirRight);
    // Only some track cell is asked for, since on a ring the cell where the walk stops depends on
    // its step limit.
    EXPECT_NE(playState.train.nextCell, -1);
    EXPECT_GE(playState.board.cells[playState.train.nextCell], CellTrack);

    // Round a corner to a dead end.
    headless::setBoard({"", "", "", "....####", ".......#", ".......#"});
    playState.train.nextCell = -1;
    findNextJunction(3 * kBoardColumns + 4, DirRight);
    // From row 3, column 4 the line turns down at column 7 and ends in row 5. The last move is
    // downwards, so the entry side is up.
    EXPECT_EQ(playState.train.nextCell, 5 * kBoardColumns + 7);
    EXPECT_EQ(playState.train.nextEntrySide, DirUp);

    // Known and not reached yet: nothing is recomputed.
    playState.train.nextCell = 200;
    // Cell 200 is not on this line, so a fresh walk could not return it; finding it unchanged
    // shows that the call returned early.
    findNextJunction(3 * kBoardColumns + 4, DirRight);
    EXPECT_EQ(playState.train.nextCell, 200);
}

TEST(Tiles, MaskPicksTheTileFrame) {
    // The mask adds 1 for track to the right, 2 left, 4 below and 8 above. A corner right and down
    // is 1 + 4 = 5. Frame -1 means no tile, as for a piece with fewer than two neighbours.
    const struct {
        std::vector<std::string> rows;
        int mask, playFrame;
    } cases[] = {
        {{"", ".###"}, 3, 0},              // horizontal straight
        {{"..#", "..#", "..#"}, 12, 7},    // vertical straight
        {{"..#", ".###", "..#"}, 15, 10},  // crossing
        {{"", "..##", "..#"}, 5, 1},       // corner right and down
        {{"", "..#"}, 0, -1},              // a lone piece
        {{"", "..##"}, 1, -1},             // a line's end
        {{"..#", ".##", ""}, 10, 5},       // corner up and left
        {{"", ".W#", "..L"}, 6, 2},        // items count as track
    };
    for (const auto& c : cases) {
        headless::setBoard(c.rows);
        const int cell = kBoardColumns + 2;
        EXPECT_EQ(tileMask(playState.board.cells, cell), c.mask) << c.rows[1];
        EXPECT_EQ(kPlayTileFrames[c.mask], c.playFrame);
        // The same board as plain bytes must give the same mask, and trackTileFrame must reach the
        // same frame from it as the table does.
        uint8_t grid[kBoardCells];
        for (int i = 0; i < kBoardCells; ++i) grid[i] = static_cast<uint8_t>(playState.board.cells[i]);
        EXPECT_EQ(tileMask(grid, cell), c.mask);
        EXPECT_EQ(trackTileFrame(grid, cell), c.playFrame);
    }
}

// Each entry side has three frames, in the order left, up, right, down. Within a group the exits
// follow clockwise from the entry side: entering from the left, up is 0, right 1 and down 2. The
// entry side itself is skipped, so left, right, up, down gives right, frame 1.
TEST(Hint, FrameFollowsTheEntrySideAndTheFirstUsableDirection) {
    // A crossing at column 8, row 7.
    headless::setBoard({"", "", "", "", "", "", "........#", ".......###", "........#"});
    const int crossing = 7 * kBoardColumns + 8;
    const struct {
        int entry;
        Prefs order;
        int frame;
    } cases[] = {
        {DirLeft, {DirUp, DirDown, DirLeft, DirRight}, 0},  {DirLeft, {DirDown, DirUp, DirLeft, DirRight}, 2},
        {DirLeft, {DirLeft, DirRight, DirUp, DirDown}, 1},  {DirRight, {DirUp, DirDown, DirLeft, DirRight}, 8},
        {DirRight, {DirRight, DirLeft, DirUp, DirDown}, 7}, {DirRight, {DirDown, DirUp, DirLeft, DirRight}, 6},
        {DirUp, {DirRight, DirDown, DirLeft, DirUp}, 3},    {DirUp, {DirUp, DirDown, DirLeft, DirRight}, 4},
        {DirUp, {DirLeft, DirDown, DirUp, DirRight}, 5},    {DirDown, {DirDown, DirLeft, DirUp, DirRight}, 9},
        {DirDown, {DirUp, DirDown, DirLeft, DirRight}, 10}, {DirDown, {DirRight, DirDown, DirLeft, DirUp}, 11},
    };
    playState.train.nextCell = crossing;
    for (const auto& c : cases) {
        playState.train.nextEntrySide = c.entry;
        headless::setPreferences(c.order[0], c.order[1], c.order[2], c.order[3]);
        EXPECT_EQ(hintFrame(playState), c.frame) << "entry " << c.entry;
    }
    playState.train.nextCell = -1;
    // With no junction known the frame is 0, although the entry side and list left by the last
    // case would give 11.
    EXPECT_EQ(hintFrame(playState), 0);
}

TEST(Click, CyclesClockwiseThroughTheJunctionsUsableExits) {
    // A T at column 8, row 7, entered from the left: up is no way on.
    headless::setBoard({"", "", "", "", "", "", "", "..###############", "........#", "........#"});
    playState.train.nextCell = 7 * kBoardColumns + 8;
    playState.train.nextEntrySide = DirLeft;
    headless::setPreferences(DirRight, DirUp, DirDown, DirLeft);
    cyclePreference();
    EXPECT_EQ(playState.preferences[0], DirDown);
    cyclePreference();  // after down comes left: the way back, then up: no track
    EXPECT_EQ(playState.preferences[0], DirRight);
    // With no junction ahead there are no exits to cycle through, so a click leaves the list
    // alone.
    playState.train.nextCell = -1;
    cyclePreference();
    EXPECT_EQ(playState.preferences[0], DirRight);
}

// The frame is the time in milliseconds * 48 / 1000, rounded down, plus 7 for each cell index,
// modulo 50. Cell 1 at 1000 ms gives 48 + 7 = 55, so 5; cell 3 at 20 ms gives 0 + 21.
TEST(Items, AnimationFramesRunAt48ASecondEachCellSevenAhead) {
    EXPECT_EQ(itemFrame(0, 1000), 48);
    EXPECT_EQ(itemFrame(1, 1000), 5);
    EXPECT_EQ(itemFrame(0, 0), 0);
    EXPECT_EQ(itemFrame(3, 20), 21);
    headless::prepareScreen();
    headless::setBoard({"WL#S", "CF"});
    DrawList& list = drawLists[0];
    // drawItems adds to the list, so the count below is right only if it starts empty.
    list.count = 0;
    playState.playTime = 1000;
    drawItems(playState, list);
    // Five entries for six pieces: plain track draws no item. The assertion ends the test before
    // the loop could read entries that were not written.
    ASSERT_EQ(list.count, 5);
    // Cells are 48 pixels apart and the board begins 48 in from the left and top, so column 3 lies
    // at 48 + 3 * 48 = 192. The second row starts at cell 17: 48 + 17 * 7 = 167, which is frame
    // 17.
    const struct {
        int sprite, frame, x, y;
    } expected[] = {{SpriteItemWagon, 48, 48, 48},
                    {SpriteItemLife, 5, 96, 48},
                    {SpriteItemStretch, 19, 192, 48},
                    {SpriteItemCompact, 17, 48, 96},
                    {SpriteItemSpeed, 24, 96, 96}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(list.entries[i].sprite, expected[i].sprite) << i;
        EXPECT_EQ(list.entries[i].frame, expected[i].frame) << i;
        EXPECT_EQ(list.entries[i].x, expected[i].x) << i;
        EXPECT_EQ(list.entries[i].y, expected[i].y) << i;
    }
    list.count = 0;
}

TEST(LevelStart, ExtraLivesSurviveOneStartInFiveEasyAndOneInFifteenHard) {
    ASSERT_TRUE(headless::putLevel(0, headless::levelText("start 8 0 right", {"L################"})));
    const struct {
        int difficulty;
        double share;
    } cases[] = {{0, 1.0 / 5}, {1, 1.0 / 9}, {2, 1.0 / 15}};
    for (const auto& c : cases) {
        playState.difficulty = c.difficulty;
        // A fixed seed for each difficulty makes the draws, and so the counted share, the same on
        // every run.
        playState.rng = seedPcg32(7, 54);
        int kept = 0;
        const int starts = 6000;
        for (int i = 0; i < starts; ++i) {
            // Each load puts the level's life back before drawing again, while the generator runs
            // on from the previous start.
            loadBoard(0);
            kept += playState.board.cells[0] == CellLife ? 1 : 0;
            // A life that is not kept must become plain track; an empty cell would break the line.
            ASSERT_TRUE(playState.board.cells[0] == CellLife || playState.board.cells[0] == CellTrack);
        }
        // At 6000 starts the easy share means about 1200 lives kept, and 0.02 allows 120 either
        // way. That is still narrow enough to tell 1/9 (0.111) from 1/15 (0.067).
        EXPECT_NEAR(static_cast<double>(kept) / starts, c.share, 0.02) << "difficulty " << c.difficulty;
    }
}

}  // namespace
