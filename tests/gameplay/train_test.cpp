// tests/gameplay/train_test.cpp -- placing the train, moving its nose along
// the path, path distances into board points, car headings and frames, the
// dropping of old path entries, wagons and the dead end.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "gameplay/items.h"
#include "gameplay/play_feedback.h"
#include "tests/gameplay/headless.h"

namespace {

// A ring round the board's middle: rows 3 and 11, columns 2 and 14.
const std::vector<std::string> kRing = {"",
                                        "",
                                        "",
                                        "..#############",
                                        "..#...........#",
                                        "..#...........#",
                                        "..#...........#",
                                        "..#...........#",
                                        "..#...........#",
                                        "..#...........#",
                                        "..#...........#",
                                        "..#############"};
// Cells are numbered row by row, so an index is row * kBoardColumns + column, here row 11, column
// 6. Adding or subtracting 1 steps along the row.
constexpr int kRingStart = 11 * kBoardColumns + 6;  // on the bottom row, facing right

// Moves the nose by exactly dist pixels of path in one advance, then poses
// the cars as the step does, for the next crash test.
void advanceBy(double dist, int playTime = 0) {
    playState.speed = dist * 1000;
    playState.baseSpeed = playState.speed;
    advanceTrain(1, playTime);
    poseCars(0);
}

class TrainTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::prepareScreen();
        headless::setBoard(kRing);
        headless::setPreferences(DirUp, DirDown, DirLeft, DirRight);
        playState.heldArrows = 0;
        playState.clockMs = 1000;
        playState.lives = 3;
        placeTrain(kRingStart, DirRight);
        poseCars(0);
    }
};

TEST_F(TrainTest, PlacementLaysThreeStraightCellsAndTwoCars) {
    placeTrain(kRingStart, DirRight);
    const Train& t = playState.train;
    EXPECT_EQ(t.head, 2);
    EXPECT_FLOAT_EQ(t.noseDistance, 95.52f);
    const int cells[3] = {kRingStart - 1, kRingStart, kRingStart + 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t.path[i].cell, cells[i]);
        EXPECT_EQ(t.path[i].endDistance, 48.0f * (i + 1));
        EXPECT_EQ(t.path[i].entrySide, DirLeft);
        EXPECT_EQ(t.path[i].exitSide, DirRight);
    }
    EXPECT_EQ(t.carCount, 2);
    EXPECT_EQ(t.carKinds[0], 0);
    EXPECT_EQ(t.carKinds[1], 1);
    EXPECT_EQ(t.carPoses[1].frontX, -10);
    EXPECT_EQ(t.carPoses[0].puff, 50);
    EXPECT_EQ(t.carPoses[2].puff, 0);
    EXPECT_EQ(t.nextCell, -1);
    EXPECT_EQ(t.stopUntil, -1);
    EXPECT_EQ(t.compactUntil | t.stretchUntil | t.speedUntil, 0);
    EXPECT_EQ(playState.wagonSpacing, 13.0f);
}

TEST_F(TrainTest, TheNoseEntersTheSecondCellAheadOnlyBeyond48Point48) {
    // 95.52 + 48.47 = 143.99 is still short of the third entry's end at 144. The next 0.02 passes
    // it, so a fourth entry is appended, ending at 144 + 48 = 192.
    advanceBy(48.47);
    EXPECT_EQ(playState.train.head, 2);
    advanceBy(0.02);
    ASSERT_EQ(playState.train.head, 3);
    EXPECT_EQ(playState.train.path[3].cell, kRingStart + 2);
    EXPECT_FLOAT_EQ(playState.train.path[3].endDistance, 192.0f);
}

TEST_F(TrainTest, ANoseExactlyAtTheEndOfItsCellStaysInIt) {
    // 143.5 and 0.5 are exact in floating point, so the nose lands on 144 without rounding. A new
    // entry needs the nose past the end, not on it.
    playState.train.noseDistance = 143.5f;
    advanceBy(0.5);
    EXPECT_EQ(playState.train.noseDistance, 144.0f);
    EXPECT_EQ(playState.train.head, 2);
    advanceBy(0.5);
    EXPECT_EQ(playState.train.head, 3);
}

TEST_F(TrainTest, CurvesAreShorterThanStraights) {
    // Run to the corner at column 14, row 11: a curve from the left side up.
    advanceBy(48.48 + 48 * 6 + 1);
    // The move takes the nose from 95.52 to 433. The straights of columns 8 to 13 carry the path
    // from 144 to 432, so the nose is 1 pixel into the corner, and a single advance has appended
    // seven entries.
    const Train& t = playState.train;
    const PathEntry& corner = t.path[t.head];
    EXPECT_EQ(corner.cell, 11 * kBoardColumns + 14);
    EXPECT_EQ(corner.entrySide, DirLeft);
    EXPECT_EQ(corner.exitSide, DirUp);
    // endDistance is a running total, so a cell's own length is its entry's value minus the one
    // before. The tolerance absorbs float rounding in that sum.
    EXPECT_NEAR(corner.endDistance - t.path[t.head - 1].endDistance, 31.416, 1e-3);
}

// positionAt on one cell (column 5, row 3: L 240, T 144, R 288, B 192) with
// the given sides, at c pixels before its exit.
struct PointCase {
    int entry, exit;
    float c;
    int x, y;
};

// Points are counted back from the exit: left to right with c 10 gives x 288 - 10 = 278, right to
// left gives 240 + 10 = 250. At c 0 the first gives 287, not 288, so the exit is still a pixel of
// this cell. On a curve, c 31.416 leads back to the middle of the entry side.
TEST_F(TrainTest, PositionsOnStraightsAndCurves) {
    const PointCase cases[] = {
        {DirLeft, DirRight, 10, 278, 168},      {DirLeft, DirRight, 0, 287, 168},
        {DirRight, DirLeft, 10, 250, 168},      {DirUp, DirDown, 10, 264, 182},
        {DirDown, DirUp, 10, 264, 154},         {DirLeft, DirRight, 48, 240, 168},
        {DirLeft, DirUp, 31.416f, 240, 168},    {DirLeft, DirUp, 0.048f, 263, 144},
        {DirLeft, DirUp, 0, 263, 144},          {DirLeft, DirUp, 15.708f, 256, 160},
        {DirLeft, DirDown, 0.048f, 263, 191},   {DirRight, DirUp, 0.048f, 264, 144},
        {DirRight, DirDown, 31.416f, 288, 168}, {DirUp, DirLeft, 0.048f, 240, 167},
        {DirUp, DirRight, 31.416f, 264, 144},   {DirDown, DirLeft, 0.048f, 240, 168},
        {DirDown, DirRight, 31.416f, 264, 192},
    };
    Train& t = playState.train;
    for (const PointCase& c : cases) {
        t.head = 1;
        // Handwritten entries make the case independent of the ring. Entry 0 ends at 100 and entry
        // 1 at 200, so the distances tried, 152 to 200, all fall in entry 1.
        t.path[0] = {3 * kBoardColumns + 4, 100, 0, 0};
        t.path[1] = {3 * kBoardColumns + 5, 200, static_cast<uint8_t>(c.entry), static_cast<uint8_t>(c.exit)};
        const BoardPoint p = positionAt(200 - c.c);
        EXPECT_EQ(p.x, c.x) << c.entry << "->" << c.exit << " c " << c.c;
        EXPECT_EQ(p.y, c.y) << c.entry << "->" << c.exit << " c " << c.c;
    }
}

TEST_F(TrainTest, ADistanceBeforeTheOldestEntryStandsAtItsStart) {
    const BoardPoint start = positionAt(0.5f);
    // The oldest entry begins at distance 0, so -500 lies before the recorded path. It is held at
    // that entry's edge, x 240, rather than extended backwards.
    const BoardPoint far = positionAt(-500);
    EXPECT_EQ(far.x, 48 * 5);  // the entry side of the cell behind the start
    EXPECT_EQ(far.y, start.y);
}

// Headings within the whole degree of 0, 90, 180 or 270 use the runs starting at 0, 80, 40 and
// 120, plus (coordinate + 20) % 40, with y for 0 and 180 and x for the others: 270 with x 19 gives
// 120 + 39 = 159. The other cases fit 160 + heading * 160 / 360, rounded down: 45 gives 180.
TEST(CarFrames, HeadingCodesPickTheRunOrTheTurnedFrames) {
    const struct {
        double heading;
        int mx, my, frame;
    } cases[] = {
        {0, 0, 30, 10},      {0, 0, 20, 0},      {180, 0, 30, 50}, {90, 45, 0, 105},
        {270, 45, 0, 145},   {270, 19, 0, 159},  {45, 0, 0, 180},  {90.5, 100, 100, 80},
        {91, 100, 100, 200}, {359.9, 0, 0, 319}, {0.9, 0, 5, 25},  {179.99, 0, 0, 239},
    };
    for (const auto& c : cases) EXPECT_EQ(carFrame(c.heading, c.mx, c.my), c.frame) << c.heading;
}

TEST_F(TrainTest, ACarMovingRightAdvancesOneFramePerPixel) {
    std::set<int> seen;
    int previous = -1;
    int previousX = 0;
    for (int step = 0; step < 90; ++step) {
        drawLists[0].count = 0;
        drawTrain(playState, drawLists[0]);
        const DrawEntry* engine = nullptr;
        for (int i = 0; i < drawLists[0].count; ++i)
            if (drawLists[0].entries[i].sprite == SpriteEngine) engine = &drawLists[0].entries[i];
        ASSERT_NE(engine, nullptr);
        ASSERT_GE(engine->frame, 120);
        ASSERT_LE(engine->frame, 159);
        if (previous >= 0) {
            const int moved = engine->x - previousX;
            EXPECT_EQ(engine->frame, 120 + (previous - 120 + moved) % 40);
        }
        seen.insert(engine->frame);
        previous = engine->frame;
        previousX = engine->x;
        advanceBy(1);
        if (playState.train.path[playState.train.head].cell % kBoardColumns >= 13) break;
    }
    EXPECT_EQ(seen.size(), 40u);
    drawLists[0].count = 0;
}

TEST_F(TrainTest, HeadingsFollowTheTrackRoundTheRing) {
    // Once round the ring, the engine's frame always matches its direction
    // of travel on straights: right 120.., up 0.., left 80.., down 40...
    int straightsChecked = 0;
    for (int step = 0; step < 1400; ++step) {
        advanceBy(2);
        drawLists[0].count = 0;
        drawTrain(playState, drawLists[0]);
        const Train& t = playState.train;
        const PathEntry& e = t.path[t.head];
        const CarPose& pose = t.carPoses[0];
        const bool straightCar = pose.frontX == pose.rearX || pose.frontY == pose.rearY;
        if (!straightCar || !isStraight(e.entrySide, e.exitSide)) continue;
        const int frame = drawLists[0].entries[0].frame;
        const int run = e.exitSide == DirRight ? 120 : e.exitSide == DirUp ? 0 : e.exitSide == DirLeft ? 80 : 40;
        EXPECT_GE(frame, run) << "cell " << e.cell;
        EXPECT_LT(frame, run + 40) << "cell " << e.cell;
        ++straightsChecked;
    }
    EXPECT_GT(straightsChecked, 500);
    drawLists[0].count = 0;
}

TEST_F(TrainTest, AFullPathDropsItsOldestFiftyEntriesAndTheCarsStayPut) {
    for (int i = 0; i < 3; ++i) addWagon();
    Train& t = playState.train;
    while (t.head < kPathCapacity - 1) advanceBy(10);
    // Bring the nose to just before the end of the 256th entry.
    advanceBy(t.path[t.head].endDistance - t.noseDistance - 0.25f);
    ASSERT_EQ(t.head, kPathCapacity - 1);
    const PathEntry fiftieth = t.path[kPathDropCount];
    poseCars(0);
    CarPose before[5];
    for (int i = 0; i < 5; ++i) before[i] = t.carPoses[i];
    advanceBy(0.5);
    EXPECT_EQ(t.head, kPathCapacity - kPathDropCount);
    EXPECT_EQ(t.path[0].cell, fiftieth.cell);
    EXPECT_EQ(t.path[0].endDistance, fiftieth.endDistance);
    poseCars(0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(t.carPoses[i].frontX, before[i].frontX, 1) << i;
        EXPECT_NEAR(t.carPoses[i].frontY, before[i].frontY, 1) << i;
        EXPECT_NEAR(t.carPoses[i].rearX, before[i].rearX, 1) << i;
        EXPECT_NEAR(t.carPoses[i].rearY, before[i].rearY, 1) << i;
    }
    drawLists[0].count = 0;
}

TEST_F(TrainTest, NeighbouringWagonsNeverShareAKindAndTheSlotsHoldAWagonForEveryCell) {
    std::set<int> afterStartingCar;
    for (int trial = 0; trial < 60; ++trial) {
        playState.rng = seedPcg32(static_cast<uint64_t>(trial), 54);
        placeTrain(kRingStart, DirRight);
        addWagon();
        afterStartingCar.insert(playState.train.carKinds[2]);
    }
    EXPECT_EQ(afterStartingCar, (std::set<int>{2, 3, 4, 5}));
    playState.rng = seedPcg32(3, 54);
    placeTrain(kRingStart, DirRight);
    for (int i = 0; i < 2 * kBoardCells; ++i) addWagon();
    const Train& t = playState.train;
    EXPECT_EQ(t.carCount, kCarCapacity);
    for (int i = 3; i < t.carCount; ++i) {
        ASSERT_GE(t.carKinds[i], 2);
        ASSERT_LE(t.carKinds[i], 5);
        ASSERT_NE(t.carKinds[i], t.carKinds[i - 1]) << i;
    }
}

TEST_F(TrainTest, ADeadEndStopsTheTrainThereAsACrash) {
    headless::setBoard({"", "", "", "", "", "", "", "..#########"});
    placeTrain(7 * kBoardColumns + 4, DirRight);
    poseCars(0);
    for (int i = 0; i < 100 && playState.train.stopUntil == -1; ++i) advanceBy(5);
    const Train& t = playState.train;
    EXPECT_EQ(t.stopUntil, playState.clockMs + 3000);
    EXPECT_EQ(playState.lives, 2);
    EXPECT_EQ(t.path[t.head].cell, 7 * kBoardColumns + 9);
    EXPECT_EQ(t.noseDistance, t.path[t.head].endDistance);
}

// The buffer at the end of the line is hit in the same advance as something
// that has already stopped the train: the last wagon coupled just before it,
// or a crash into the train's own car. Neither costs a second life.
TEST_F(TrainTest, ABufferHitByAStoppingTrainCostsNoFurtherLife) {
    const struct {
        const char* row;
        bool touchOwnCar;
        int lives;
        uint8_t complete;
    } cases[] = {
        {"..#####W#", false, 3, 1},
        {"..#######", true, 2, 0},
    };
    const int bufferApproach = 7 * kBoardColumns + 7;
    for (const auto& c : cases) {
        headless::setBoard({"", "", "", "", "", "", "", c.row});
        playState.lives = 3;
        placeTrain(7 * kBoardColumns + 4, DirRight);
        poseCars(0);
        Train& t = playState.train;
        for (int i = 0; i < 100 && t.path[t.head].cell != bufferApproach; ++i) advanceBy(5);
        ASSERT_EQ(t.path[t.head].cell, bufferApproach) << c.row;
        ASSERT_EQ(t.stopUntil, -1) << c.row;
        if (c.touchOwnCar) {
            t.carPoses[1].frontX = t.carPoses[0].frontX + 3;
            t.carPoses[1].frontY = t.carPoses[0].frontY;
        }
        advanceBy(48);  // over the cell's centre and on into the buffer
        EXPECT_EQ(t.stopUntil, playState.clockMs + 3000) << c.row;
        EXPECT_EQ(playState.lives, c.lives) << c.row;
        EXPECT_EQ(t.levelComplete, c.complete) << c.row;
    }
}

// The longest train a level can give, a wagon from every cell, run round
// the ring for many times the cells of the board: every car still stands on
// the path where its distance puts it, none piled on the oldest cell kept,
// and every car, coupling and puff of it is recorded to be erased.
TEST_F(TrainTest, ATrainOfAWagonForEveryCellIsPosedAndDrawnWhole) {
    while (playState.train.carCount < kCarCapacity) addWagon();
    Train& t = playState.train;
    ASSERT_EQ(t.carCount, kBoardCells + 2);
    // The crash test of a train longer than its ring is not the point here.
    for (int i = 0; i < 4000; ++i) {
        t.stopUntil = -1;
        advanceBy(40);
    }
    ASSERT_GT(t.noseDistance, 3000 * kCellSize);
    playState.wagonSpacing = kMostSpacing;
    poseCars(0);
    // The tail's rear lies within the history kept: its oldest entry starts
    // behind it.
    const float tail = t.noseDistance - (44 + kMostSpacing) - (t.carCount - 2) * (kWagonLength + kMostSpacing) - 37;
    const float oldestStart =
        t.path[0].endDistance -
        (isStraight(t.path[0].entrySide, t.path[0].exitSide) ? kStraightLength : static_cast<float>(kCurveLength));
    EXPECT_LE(oldestStart, tail);
    const CarPose& last = t.carPoses[t.carCount - 1];
    const BoardPoint rear = positionAt(tail);
    EXPECT_EQ(last.rearX, rear.x);
    EXPECT_EQ(last.rearY, rear.y);
    for (int i = 2; i < t.carCount; ++i) {
        const CarPose& a = t.carPoses[i - 1];
        const CarPose& b = t.carPoses[i];
        ASSERT_FALSE(a.frontX == b.frontX && a.frontY == b.frontY) << "car " << i << " stands on car " << i - 1;
    }
    // A puff on every other wagon, as if just coupled.
    int puffs = 0;
    for (int i = 0; i < t.carCount; ++i) t.carPoses[i].puff = kPuffFrames;
    for (int i = 2; i < t.carCount; i += 2, ++puffs) t.carPoses[i].puff = 10;
    DrawList& list = drawLists[0];
    list.count = 0;
    drawTrain(playState, list);
    EXPECT_EQ(list.count, t.carCount + (t.carCount - 1) + puffs);
    list.count = 0;
}

// The same train on a board holding an item on every cell: the whole frame,
// panel and prompt included, fits the page's record.
TEST_F(TrainTest, AFrameOfTheLongestTrainOnAFullBoardIsRecordedWhole) {
    while (playState.train.carCount < kCarCapacity) addWagon();
    for (int i = 0; i < 3000; ++i) {
        playState.train.stopUntil = -1;
        advanceBy(40);
    }
    poseCars(0);
    for (int i = 0; i < playState.train.carCount; ++i) playState.train.carPoses[i].puff = 1;
    for (int32_t& cell : playState.board.cells) cell = CellWagon;
    playState.paused = 1;
    playState.level = 0;  // the lesson sign under the prompt too
    playState.hintOn = 1;
    playState.wagonSpacing = kLeastSpacing;
    playState.speed = playState.baseSpeed + 1;
    DrawList& list = drawLists[0];
    list.count = 0;
    drawPlayFrame(playState, list);
    const int cars = playState.train.carCount;
    const int hint = playState.train.nextCell >= 0 ? 1 : 0;
    EXPECT_EQ(list.count, 3 * cars - 1 + kBoardCells + hint + 2 + 2);
    EXPECT_LT(list.count, kDrawListCapacity + 1);
    list.count = 0;
}

// While the game waits, the first three levels show the idea each teaches
// under the panel's prompt (frames 1 to 3 of the full-screen prompt's
// picture); later levels and the running game show none.
TEST_F(TrainTest, TheFirstLevelsShowTheirLessonUnderThePromptWhileWaiting) {
    const struct {
        int level, paused, lessonFrame;  // -1: no lesson drawn
    } cases[] = {{0, 1, 1}, {1, 1, 2}, {2, 1, 3}, {3, 1, -1}, {31, 1, -1}, {0, 0, -1}, {2, 0, -1}};
    for (const auto& c : cases) {
        playState.level = c.level;
        playState.paused = c.paused;
        DrawList& list = drawLists[0];
        list.count = 0;
        drawPlayFrame(playState, list);
        int found = -1, lessons = 0, prompts = 0;
        for (int i = 0; i < list.count; ++i) {
            const DrawEntry& e = list.entries[i];
            if (e.sprite == SpriteTextPlaySigns && e.frame == PlaySignPrompt) ++prompts;
            if (e.sprite != SpriteTextPressKey) continue;
            ++lessons;
            found = e.frame;
        }
        EXPECT_EQ(found, c.lessonFrame) << "level " << c.level + 1 << (c.paused ? " waiting" : " running");
        EXPECT_EQ(lessons, c.lessonFrame > 0 ? 1 : 0) << "level " << c.level + 1;
        EXPECT_EQ(prompts, c.paused ? 1 : 0) << "level " << c.level + 1;
        list.count = 0;
    }
}

// The crash's card tells the spare lives left, 0 included; the crash that
// had none left says the game is over instead of a second 0.
TEST_F(TrainTest, TheLastCrashsCardSaysTheGameIsOver) {
    const struct {
        int lives;
        bool gameOver;
    } cases[] = {{2, false}, {0, false}, {-1, true}};
    for (const auto& c : cases) {
        playState.lives = c.lives;
        playState.train.levelComplete = false;
        playState.train.stopUntil = playState.clockMs + kStopMs - 1000;  // the card is up
        ASSERT_EQ(feedbackOf(playState), FeedbackKind::Crash);
        DrawList& list = drawLists[0];
        list.count = 0;
        drawFeedback(playState, list);
        int livesLeft = 0, gameOver = 0, digits = 0, digit = -1;
        for (int i = 0; i < list.count; ++i) {
            const DrawEntry& e = list.entries[i];
            if (e.sprite == SpriteTextPlaySigns && e.frame == PlaySignLivesLeft) ++livesLeft;
            if (e.sprite == SpriteTextPlaySigns && e.frame == PlaySignGameOver) ++gameOver;
            if (e.sprite == SpriteDigits) ++digits, digit = e.frame;
        }
        EXPECT_EQ(gameOver, c.gameOver ? 1 : 0) << c.lives;
        EXPECT_EQ(livesLeft, c.gameOver ? 0 : 1) << c.lives;
        EXPECT_EQ(digits, c.gameOver ? 0 : 1) << c.lives;
        if (!c.gameOver) {
            EXPECT_EQ(digit, c.lives);
        }
        list.count = 0;
    }
    playState.train.stopUntil = -1;
}

// The hint points the way on while the train runs or waits to start; while
// it stands after a crash or a completed level there is none to show.
TEST_F(TrainTest, TheHintIsHiddenWhileTheTrainStands) {
    playState.hintOn = 1;
    playState.train.nextCell = kRingStart + 3;  // as if a junction waited there
    const struct {
        int32_t stopUntil;
        int hints;
    } cases[] = {{-1, 1}, {playState.clockMs + 3000, 0}, {playState.clockMs, 0}};
    for (const auto& c : cases) {
        playState.train.stopUntil = c.stopUntil;
        DrawList& list = drawLists[0];
        list.count = 0;
        drawPlayFrame(playState, list);
        int hints = 0;
        for (int i = 0; i < list.count; ++i) hints += list.entries[i].sprite == SpriteHintArrows ? 1 : 0;
        EXPECT_EQ(hints, c.hints) << c.stopUntil;
        list.count = 0;
    }
    playState.train.stopUntil = -1;
}

}  // namespace
