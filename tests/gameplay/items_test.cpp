// tests/gameplay/items_test.cpp -- pickups at cell centres with their points
// and effects, the effects over time, the end of a level and the crash test.
#include <gtest/gtest.h>

#include "gameplay/items.h"
#include "tests/gameplay/headless.h"

namespace {

// The start is at column 4 of row 7 facing right; the cell ahead (column 5,
// centre at path distance 120) holds the item under test.
constexpr int kStart = 7 * kBoardColumns + 4;
// Two empty columns, then track through the start at column 4 and on past column 12. Index n of
// the string is board column n, so row[5] is the cell ahead of the train and row[12] is well out
// of its reach.
const std::string kLine = "..#############";

// Holds no state of its own: the tests work on the global playState. SetUp gives known lives,
// score, speed and clock, then lay must run before a check, since it builds the board, places the
// train on it and works out the car points that the crash test compares.
class ItemsTest : public ::testing::Test {
protected:
    // The clock of 5000 is what the stop times below are measured from, as in 5000 + kStopMs,
    // while item effects run on the play time passed to each call. Tests that loop over cases call
    // this again by hand, since gtest runs it once per test, not once per case.
    void SetUp() override {
        headless::prepareScreen();
        playState.clockMs = 5000;
        playState.lives = 3;
        playState.score = 0;
        playState.baseSpeed = playState.speed = 120;
        playState.heldArrows = 0;
        headless::setPreferences(DirUp, DirDown, DirLeft, DirRight);
    }
    // The seven empty strings put the given row on board row 7, where kStart lies. The board is
    // filled first, then the train placed, then its cars posed, because a test may read carPoses
    // straight after.
    void lay(const std::string& row) {
        headless::setBoard({"", "", "", "", "", "", "", row});
        placeTrain(kStart, DirRight);
        poseCars(0);
    }
    // A reference into the live board, so a read after checkCellCentre shows whether the item was
    // turned into plain track.
    int32_t& cellAhead() { return playState.board.cells[kStart + 1]; }
};

// A train is laid with two cars, so only the wagon case ends with three. C and L give no points,
// and W and L start no timed effect, which is why their timer is null.
TEST_F(ItemsTest, EveryItemIsTakenAtItsCentreWithItsPointsAndEffect) {
    const struct {
        char item;
        int score, lives, cars;
        int Train::*timer;  // the effect that starts, or null
    } cases[] = {
        {'W', 5, 3, 3, nullptr},
        {'S', 20, 3, 2, &Train::stretchUntil},
        {'C', 0, 3, 2, &Train::compactUntil},
        {'F', 30, 3, 2, &Train::speedUntil},
        {'L', 0, 4, 2, nullptr},
    };
    for (const auto& c : cases) {
        // Undoes the score and life the case before may have added.
        SetUp();
        std::string row = kLine;
        row[5] = c.item;
        row[12] = 'W';  // a wagon further on keeps the level going
        lay(row);
        checkCellCentre(24.0f, 700);  // 95.52 .. 119.52: not yet
        EXPECT_NE(cellAhead(), CellTrack) << c.item;
        checkCellCentre(24.48f, 700);  // reaches 120 exactly
        EXPECT_EQ(cellAhead(), CellTrack) << c.item;
        EXPECT_EQ(playState.score, c.score) << c.item;
        EXPECT_EQ(playState.lives, c.lives) << c.item;
        EXPECT_EQ(playState.train.carCount, c.cars) << c.item;
        if (c.timer != nullptr) {
            EXPECT_EQ(playState.train.*c.timer, 700 + kEffectMs) << c.item;
        }
        // No stop is due: taking an item is neither a crash nor, with a wagon left on the board,
        // the end of the level.
        EXPECT_EQ(playState.train.stopUntil, -1) << c.item;
        EXPECT_EQ(playState.train.levelComplete, 0) << c.item;
    }
}

// The nose starts beyond the centre of its own cell, so that centre is never passed. In 40 frames
// of 16 ms at 120 pixels a second it moves about 77 pixels, from 95.52 to 172.32, which is enough
// to take the wagon two cells on. The wagon left in the start cell also keeps the level from
// completing.
TEST_F(ItemsTest, AnItemInTheStartCellIsNeverTakenAtTheStart) {
    std::string row = kLine;
    row[4] = 'W';
    row[6] = 'W';
    lay(row);
    for (int frame = 0; frame < 40; ++frame) {
        advanceTrain(16, 16 * frame);
        poseCars(0);
    }
    EXPECT_EQ(playState.board.cells[kStart], CellWagon);
    EXPECT_EQ(playState.board.cells[kStart + 2], CellTrack);
}

TEST_F(ItemsTest, TheLastWagonCompletesTheLevelBeforeAnyCrashCounts) {
    std::string row = kLine;
    row[5] = 'W';
    lay(row);
    // The starting car's points as if the engine were about to touch it.
    CarPose& car = playState.train.carPoses[1];
    // Three pixels from the engine's nose is well inside the touching distance tested below, so
    // the same call meets both a last wagon and a crash. The lives staying at 3 show that
    // completion wins.
    car.frontX = playState.train.carPoses[0].frontX + 3;
    car.frontY = playState.train.carPoses[0].frontY;
    checkCellCentre(30.0f, 100);
    EXPECT_EQ(playState.train.levelComplete, 1);
    // Completion sets stopUntil just as a crash does; only levelComplete and the lives tell the
    // two apart.
    EXPECT_EQ(playState.train.stopUntil, 5000 + kStopMs);
    EXPECT_EQ(playState.lives, 3);
    EXPECT_EQ(playState.train.carCount, 3);
}

// The cases pin the limit to the pixel: a front point touches at 31 but not at 32, a rear point
// still at 32 but not at 33. The offset 23,23 is about 32.5 pixels away in a straight line, so it
// is no crash although each axis alone is under 32.
TEST_F(ItemsTest, TheEngineTouchingAnyOfItsCarsIsACrash) {
    const struct {
        int car;     // which car's point is moved
        bool front;  // its front point, else its rear point
        int dx, dy;  // from the engine's front point
        bool crash;
    } cases[] = {
        {1, true, 31, 0, true},  {1, true, 32, 0, false},  {1, false, 32, 0, true},  {1, false, 33, 0, false},
        {2, true, 10, 10, true}, {2, false, 0, -32, true}, {2, true, 23, 23, false}, {1, false, 0, 40, false},
    };
    for (const auto& c : cases) {
        SetUp();
        std::string row = kLine;
        // A wagon left on the board keeps the level unfinished, so that a stop can only mean a
        // crash.
        row[12] = 'W';
        lay(row);
        // Makes a third car, so that index 2 in the cases exists.
        addWagon();
        Train& t = playState.train;
        // Moves every car behind the engine far off, so the one point set next is the only one
        // that can touch it.
        for (int i = 1; i < t.carCount; ++i) t.carPoses[i] = {500, 500, 500, 500, kPuffFrames};
        const CarPose& engine = t.carPoses[0];
        CarPose& car = t.carPoses[c.car];
        (c.front ? car.frontX : car.rearX) = engine.frontX + c.dx;
        (c.front ? car.frontY : car.rearY) = engine.frontY + c.dy;
        checkCellCentre(30.0f, 100);
        EXPECT_EQ(t.stopUntil != -1, c.crash) << "car " << c.car << " at " << c.dx << "," << c.dy;
        EXPECT_EQ(playState.lives, c.crash ? 2 : 3);
    }
}

// Car 1 lies exactly on the engine's nose from the start, yet the first call finds nothing because
// it passes no centre. The second runs from 95.52 to 120.52, passes the centre at 120 and stops
// the train.
TEST_F(ItemsTest, TheCrashTestRunsOnlyWhenTheNosePassesACellCentre) {
    lay(kLine);
    Train& t = playState.train;
    t.carPoses[1].frontX = t.carPoses[0].frontX;
    t.carPoses[1].frontY = t.carPoses[0].frontY;
    checkCellCentre(10.0f, 0);  // 95.52 .. 105.52: no centre
    EXPECT_EQ(t.stopUntil, -1);
    checkCellCentre(25.0f, 0);
    EXPECT_EQ(t.stopUntil, 5000 + kStopMs);
}

// updateEffects over time from a given state.
class EffectsTest : public ItemsTest {
protected:
    // Adds dt before each update and keeps the total in the caller's playTime, so successive calls
    // carry on along one time line.
    void run(int frames, int dt, int& playTime) {
        for (int i = 0; i < frames; ++i) {
            playTime += dt;
            updateEffects(dt, playTime);
        }
    }
};

TEST_F(EffectsTest, CompactDrawsTogetherThenRelaxesBackTo13) {
    lay(kLine);
    addWagon();  // three cars
    int playTime = 0;
    playState.train.compactUntil = kEffectMs;
    updateEffects(16, 16);
    // 0.8 * 120 * 16 / (2 * 1000) off the gap at once
    EXPECT_FLOAT_EQ(playState.wagonSpacing, 13.0f - 0.768f);
    playTime = 16;
    // From 12.232 the gap needs about 11 frames at 0.768 each to close to 4, so the other frames
    // show that it holds at the least spacing. Play time ends at 3216, well before the effect
    // does.
    run(200, 16, playTime);
    EXPECT_FLOAT_EQ(playState.wagonSpacing, kLeastSpacing);
    // Ends the effect at the present moment, so the next update, 16 ms later, already relaxes the
    // gap.
    playState.train.compactUntil = playTime;
    updateEffects(16, playTime + 16);
    // Back out among the three cars: 0.8 * 120 * 16 / (3 * 1000)
    EXPECT_FLOAT_EQ(playState.wagonSpacing, 4.0f + 0.512f);
    run(400, 16, playTime);
    EXPECT_FLOAT_EQ(playState.wagonSpacing, kNormalSpacing);
}

// The opposite item cancels rather than replaces: compactUntil becomes 999, one millisecond before
// the pickup at 1000, and stretchUntil stays 0. The gap then opens from 6 to its normal width, and
// the highest value seen shows it never goes beyond that.
TEST_F(EffectsTest, StretchWhileCompactRunsOnlyEndsCompact) {
    std::string row = kLine;
    row[5] = 'S';
    row[12] = 'W';
    lay(row);
    playState.train.compactUntil = 9000;
    playState.wagonSpacing = 6;
    checkCellCentre(30.0f, 1000);
    EXPECT_EQ(playState.train.compactUntil, 999);
    EXPECT_EQ(playState.train.stretchUntil, 0);
    int playTime = 1000;
    float highest = 0;
    for (int i = 0; i < 1000; ++i) {
        playTime += 16;
        updateEffects(16, playTime);
        highest = std::max(highest, playState.wagonSpacing);
    }
    EXPECT_FLOAT_EQ(playState.wagonSpacing, kNormalSpacing);
    EXPECT_FLOAT_EQ(highest, kNormalSpacing);
}

// The mirror of the case above: a C taken at 1000 sets stretchUntil to 999 and starts no compact
// time.
TEST_F(EffectsTest, CompactWhileStretchRunsOnlyEndsStretch) {
    std::string row = kLine;
    row[5] = 'C';
    row[12] = 'W';
    lay(row);
    playState.train.stretchUntil = 9000;
    checkCellCentre(30.0f, 1000);
    EXPECT_EQ(playState.train.stretchUntil, 999);
    EXPECT_EQ(playState.train.compactUntil, 0);
}

TEST_F(EffectsTest, StretchReachesTheMostSpacingAndComesBack) {
    lay(kLine);
    int playTime = 0;
    playState.train.stretchUntil = 10000;
    // 600 frames of 16 ms reach play time 9600, so the stretch is still running when the greatest
    // spacing is checked.
    run(600, 16, playTime);
    EXPECT_FLOAT_EQ(playState.wagonSpacing, kMostSpacing);
    run(1000, 16, playTime);
    EXPECT_FLOAT_EQ(playState.wagonSpacing, kNormalSpacing);
}

TEST_F(EffectsTest, SpeedClimbsToTwiceTheBaseAndASecondPickupRestartsTheTime) {
    std::string row = kLine;
    row[5] = 'F';
    row[7] = 'F';
    row[12] = 'W';
    lay(row);
    checkCellCentre(30.0f, 1000);
    EXPECT_EQ(playState.train.speedUntil, 11000);
    int playTime = 1000;
    // Play time goes from 1000 to 5960, before the first effect's end at 11000.
    run(310, 16, playTime);  // about 5 s: 120 more pixels a second at most
    EXPECT_DOUBLE_EQ(playState.speed, 2 * playState.baseSpeed);
    // The second item, two cells on, at play time 5800.
    playState.train.noseDistance = 160;
    // The train has not moved, since run only updates effects, so its place on the path is written
    // by hand. Entry 3 and head are set together to make kStart + 3, the cell of the second F, the
    // one whose centre is passed next.
    playState.train.path[3] = {kStart + 3, 192, DirLeft, DirRight};
    playState.train.head = 3;
    checkCellCentre(30.0f, playTime);
    EXPECT_EQ(playState.train.speedUntil, playTime + kEffectMs);
    const int until = playState.train.speedUntil;
    // The second pickup lasts until 15960, so 624 frames lead to 15944. That is long past the
    // first end at 11000, so the speed still being doubled there shows the time was restarted.
    run((until - playTime) / 16 - 1, 16, playTime);  // to the last frame before it ends
    EXPECT_DOUBLE_EQ(playState.speed, 2 * playState.baseSpeed);
    run(400, 16, playTime);
    EXPECT_DOUBLE_EQ(playState.speed, playState.baseSpeed);
}

// The indicators follow the spacing and speed as they stand, not the effect timers, which these
// cases never set. A speed of 121, just above the base of 120, is enough to show one.
TEST_F(EffectsTest, IndicatorsShowTheRunningEffects) {
    const struct {
        float spacing;
        double speed;
        std::vector<int> sprites;
    } cases[] = {
        {13, 120, {}},
        {10, 120, {SpriteItemCompact}},
        {20, 120, {SpriteItemStretch}},
        {13, 121, {SpriteItemSpeed}},
        {4, 240, {SpriteItemCompact, SpriteItemSpeed}},
    };
    for (const auto& c : cases) {
        playState.wagonSpacing = c.spacing;
        playState.speed = c.speed;
        DrawList& list = drawLists[0];
        // The draw list is a shared global, so it is emptied before each case, and again
        // afterwards to leave nothing for other tests.
        list.count = 0;
        playState.playTime = 1000;
        drawEffectIndicators(playState, list);
        std::vector<int> drawn;
        for (int i = 0; i < list.count; ++i) drawn.push_back(list.entries[i].sprite);
        EXPECT_EQ(drawn, c.sprites) << c.spacing << " " << c.speed;
        if (c.speed > 120) {
            // The speed indicator comes last when two are shown. Its frame here is 55 wrapped at
            // 50, which is 5.
            EXPECT_EQ(list.entries[list.count - 1].frame, (48 + 7) % 50);
        }
        list.count = 0;
    }
}

}  // namespace
