// gameplay/train.cpp -- moving the train along its path, turning path
// distances into board points, and drawing cars, couplings and puffs.
#include "gameplay/train.h"

#include <cmath>

#include "audio/sound_manager.h"
#include "gameplay/board.h"
#include "gameplay/board_geometry.h"
#include "gameplay/items.h"
#include "gameplay/level_format.h"
#include "gameplay/play_state.h"
#include "graphics/blit.h"
#include "graphics/draw_list.h"
#include "graphics/sprite_ids.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kPuffMs = 750;
// A remaining distance of exactly 0 would put the point on the next cell.
constexpr float kExitNudge = 0.048f;

constexpr int kEngineKind = 0;
constexpr int kStartingCarKind = 1;
constexpr int kWagonKinds = 4;  // kinds 2..5

// Distances along the path from the car's own nose: front and rear are the two points looked up to
// pose it, length is the room it takes. For the starting car they lie 11 and 33 back, so its
// middle is 22, half of 44. couplingRadius runs from the middle to either coupling.
struct CarShape {
    float front, rear, length, couplingRadius;
};
constexpr CarShape kStartingCarShape = {11, 33, 44, 18};
constexpr CarShape kCarShape = {11, 37, kWagonLength, 20};
static_assert(kStartingCarShape.length <= kWagonLength);

// Straight frames come in four runs of 40 (0 to 159), one for each direction; the 160 after them
// (160 to 319) divide the full circle for a turning car.
constexpr int kFramesPerRun = 40;
constexpr int kFrameUp = 0, kFrameDown = 40, kFrameLeft = 80, kFrameRight = 120;
constexpr int kFrameTurned = 160, kTurnedFrames = 160;

float cellLength(const PathEntry& entry) {
    return isStraight(entry.entrySide, entry.exitSide) ? kStraightLength : static_cast<float>(kCurveLength);
}

}  // namespace

bool isStraight(int entrySide, int exitSide) {
    // The range is tested first so that an entry side outside the four directions never indexes
    // the table.
    return entrySide >= DirLeft && entrySide <= DirDown && exitSide == kOppositeDirection[entrySide];
}

void layTrain(Train& train, int a, int d) {
    // Timers at 0 are over, while -1 in stopUntil means the train is not stopping and -1 in
    // nextCell that the next junction is still to be looked up.
    train.compactUntil = train.stretchUntil = train.speedUntil = 0;
    train.head = 0;
    train.nextCell = -1;
    train.nextEntrySide = 0;
    train.stopUntil = -1;
    train.levelComplete = 0;
    // Every slot's puff is set to its beginning here, and addWagon relies on that: a wagon coupled
    // later puffs from frame 0. The two cars the train starts with are set to the finished value
    // below, so they show none.
    for (CarPose& pose : train.carPoses) pose.puff = 0;
    train.noseDistance = kStartNoseDistance;
    const uint8_t back = static_cast<uint8_t>(kOppositeDirection[d]);
    const uint8_t ahead = static_cast<uint8_t>(d);
    const int step = kDirectionStep[d];
    // The history starts with three straight cells, the one behind, the start and the one ahead,
    // so the cars have path beneath them. endDistance is cumulative from the start of the oldest
    // cell.
    train.path[0] = {a - step, kStraightLength, back, ahead};
    train.path[1] = {a, 2 * kStraightLength, back, ahead};
    train.path[2] = {a + step, 3 * kStraightLength, back, ahead};
    train.head = 2;
    train.carCount = 2;
    train.carKinds[0] = kEngineKind;
    train.carKinds[1] = kStartingCarKind;
    for (int i = 0; i < 2; ++i) {
        CarPose& pose = train.carPoses[i];
        pose.puff = kPuffFrames;
        pose.frontX = pose.frontY = pose.rearX = pose.rearY = static_cast<int32_t>(kUndrawnPoint);
    }
}

void placeTrain(int cell, int direction) {
    layTrain(playState.train, cell, direction);
    // The spacing is kept in playState and not in the train, so layTrain alone would leave the old
    // one standing.
    playState.wagonSpacing = kNormalSpacing;
}

void advanceTrain(int dt, int playTime) {
    Train& train = playState.train;
    float dist = static_cast<float>(dt * playState.speed / 1000);
    // The first cell is tested with the whole distance before the nose moves; each cell entered
    // later is tested in the loop with what is left.
    checkCellCentre(dist, playTime);
    updateEffects(dt, playTime);
    for (;;) {
        const float end = train.path[train.head].endDistance;
        // A nose exactly on the end stays in this cell, and the exit is chosen only when it must
        // go further.
        if (!(train.noseDistance + dist > end)) {
            train.noseDistance += dist;
            break;
        }
        // The part up to the cell's end is used up and the rest carries on: with an end of 100, a
        // nose at 95 and dist 8, 3 is left for the next cell. One call can cross several cells
        // this way.
        dist -= end - train.noseDistance;
        train.noseDistance = end;
        // Held as a copy because the history may be shifted and a new entry written before its
        // last use.
        const PathEntry old = train.path[train.head];
        const int d = chooseExit(old.cell, old.exitSide);
        if (d == kNoExit) {
            // The way on ends at a buffer (or the board's edge): the train
            // runs into it, which costs a life like any other crash -- unless
            // the train is already stopping in this frame (the last wagon or
            // a crash), which like the crash test counts nothing more.
            if (train.stopUntil == -1) {
                playEffect(EffectCrash);
                playState.lives -= 1;
                train.stopUntil = playState.clockMs + kStopMs;
            }
            // The nose stays at the cell's end and the distance left over is dropped.
            break;
        }
        // A full history loses its oldest kPathDropCount entries. Distances are absolute, so the
        // entries kept and noseDistance need no change; only head moves.
        if (train.head == kPathCapacity - 1) {
            for (int k = kPathDropCount; k < kPathCapacity; ++k) train.path[k - kPathDropCount] = train.path[k];
            train.head = kPathCapacity - 1 - kPathDropCount;
        }
        train.head += 1;
        PathEntry& entry = train.path[train.head];
        entry.cell = old.cell + kDirectionStep[old.exitSide];
        // Leaving one cell by its right side means entering the next by its left.
        entry.entrySide = static_cast<uint8_t>(kOppositeDirection[old.exitSide]);
        entry.exitSide = static_cast<uint8_t>(d);
        entry.endDistance = static_cast<float>(
            old.endDistance + (isStraight(entry.entrySide, entry.exitSide) ? kStraightLength : kCurveLength));
        findNextJunction(entry.cell, entry.exitSide);
        checkCellCentre(dist, playTime);
    }
    // Covers a train that has not crossed into a new cell since nextCell was cleared, as after
    // layTrain.
    if (train.nextCell == -1) findNextJunction(train.path[train.head].cell, train.path[train.head].exitSide);
}

namespace {

// The point at path distance x, searching back from entry j, which is left
// on the entry found: cars further back start their search there.
BoardPoint pointOnPath(const Train& train, int& j, float x) {
    while (j > 0 && x < train.path[j - 1].endDistance) --j;
    const PathEntry& entry = train.path[j];
    // What remains from the point to the cell's exit. At 0 a train going right would stand at R,
    // the next cell's first column; with the nudge, R - 0.048 truncates to R - 1.
    float c = entry.endDistance - x;
    if (c == 0) c = kExitNudge;
    // Before the oldest entry the history has been dropped: such a car stands
    // at that entry's start rather than somewhere off its cell.
    const float length = cellLength(entry);
    if (c > length) c = length;
    // Cells are numbered row by row, so the remainder gives the column and the quotient the row.
    const int L = kCellSize * (entry.cell % kBoardColumns);
    const int T = kCellSize * (entry.cell / kBoardColumns);
    const int R = L + kCellSize, B = T + kCellSize;
    double px = 0, py = 0;
    if (isStraight(entry.entrySide, entry.exitSide)) {
        switch (entry.exitSide) {
        case DirRight:
            px = R - c;
            py = T + kHalfCell;
            break;
        case DirLeft:
            px = L + c;
            py = T + kHalfCell;
            break;
        case DirDown:
            px = L + kHalfCell;
            py = B - c;
            break;
        default:
            px = L + kHalfCell;
            py = T + c;
            break;
        }
    } else {
        // A float c of 31.416 lies a hair above the double length; the angle
        // stops at the entry side's middle rather than passing it.
        double theta = c * (kPi / 2) / kCurveLength;
        if (theta > kPi / 2) theta = kPi / 2;
        // A curve is a quarter circle of radius kHalfCell around the corner its two sides share.
        // The angle is 90 degrees at the entry and 0 at the exit: from left to up, it runs from
        // the left side's middle (L, T + kHalfCell) to the top's (L + kHalfCell, T).
        const double cs = kHalfCell * std::cos(theta), sn = kHalfCell * std::sin(theta);
        const bool fromLeft = entry.entrySide == DirLeft, fromRight = entry.entrySide == DirRight;
        if (fromLeft || fromRight) {
            px = fromLeft ? L + cs : R - cs;
            py = entry.exitSide == DirUp ? T + sn : B - sn;
        } else {
            px = entry.exitSide == DirLeft ? L + sn : R - sn;
            py = entry.entrySide == DirUp ? T + cs : B - cs;
        }
    }
    return {static_cast<int32_t>(px), static_cast<int32_t>(py)};
}

}  // namespace

BoardPoint positionAt(float x) {
    int j = playState.train.head;
    return pointOnPath(playState.train, j, x);
}

int carFrame(double h, int mx, int my) {
    const int code = static_cast<int>(h);
    if (code == 0) return (my + 20) % kFramesPerRun + kFrameUp;
    if (code == 180) return (my + 20) % kFramesPerRun + kFrameDown;
    if (code == 90) return (mx + 20) % kFramesPerRun + kFrameLeft;
    if (code == 270) return (mx + 20) % kFramesPerRun + kFrameRight;
    int turned = static_cast<int>(h * kTurnedFrames / 360);
    // A heading of 360 would land one past the last frame; it is the same as 0.
    if (turned >= kTurnedFrames) turned = 0;
    return kFrameTurned + turned;
}

void poseCars(int dt) {
    Train& train = playState.train;
    float a = 0;
    // One search index serves all the cars, moving only back along the path. Each distance looked
    // up must therefore be no greater than the one before it.
    int j = train.head;
    const int cars = train.carCount < kCarCapacity ? train.carCount : kCarCapacity;
    for (int i = 0; i < cars; ++i) {
        const CarShape& shape = train.carKinds[i] == kStartingCarKind ? kStartingCarShape : kCarShape;
        CarPose& pose = train.carPoses[i];
        const BoardPoint front = pointOnPath(train, j, train.noseDistance - (a + shape.front));
        const BoardPoint rear = pointOnPath(train, j, train.noseDistance - (a + shape.rear));
        pose.frontX = front.x;
        pose.frontY = front.y;
        pose.rearX = rear.x;
        pose.rearY = rear.y;
        // Runs from 0 to kPuffFrames in kPuffMs, so a dt of 75 adds a tenth of the frames; at
        // kPuffFrames the puff is over.
        if (pose.puff < kPuffFrames) pose.puff += static_cast<float>(dt) * kPuffFrames / kPuffMs;
        a += shape.length + playState.wagonSpacing;
    }
}

namespace {

// Each car by its pose; a full train with its couplings and puffs, or the
// ghost's cars alone, seen through.
void drawCars(const PlayState& game, DrawList& list, int dx, int dy, int opacity) {
    const bool ghost = opacity < kFullOpacity;
    const Train& train = game.train;
    int px = 0, py = 0;
    const int cars = train.carCount < kCarCapacity ? train.carCount : kCarCapacity;
    for (int i = 0; i < cars; ++i) {
        const CarShape& shape = train.carKinds[i] == kStartingCarKind ? kStartingCarShape : kCarShape;
        const CarPose& pose = train.carPoses[i];
        const BoardPoint front = {pose.frontX, pose.frontY};
        const BoardPoint rear = {pose.rearX, pose.rearY};
        double h;
        // Level cars get exactly 90 or 270, which carFrame needs for its straight frames. Two
        // points that coincide count as 90.
        if (front.y == rear.y) {
            h = front.x <= rear.x ? 90 : 270;
        } else {
            h = std::atan2(static_cast<double>(rear.x - front.x), static_cast<double>(rear.y - front.y)) * 180 / kPi;
            if (h < 0) h += 360;
            if (h >= 360) h -= 360;
        }
        const double phi = h * kPi / 180;
        const int mx = (front.x + rear.x) / 2, my = (front.y + rear.y) / 2;
        // The coupling joins this car's front to the rear point kept from the car before, so the
        // engine has none.
        if (i > 0 && !ghost)
            pushLine(list, kPlayBoardOrigin + dx + mx - static_cast<int>(shape.couplingRadius * std::sin(phi)),
                     kPlayBoardOrigin + dy + my - static_cast<int>(shape.couplingRadius * std::cos(phi)),
                     kPlayBoardOrigin + dx + px, kPlayBoardOrigin + dy + py);
        const int x = kPlayBoardOrigin + dx + mx, y = kPlayBoardOrigin + dy + my;
        if (ghost) {
            pushFrameFaded(list, train.carKinds[i], carFrame(h, mx, my), x, y, opacity);
        } else {
            pushFrame(list, train.carKinds[i], carFrame(h, mx, my), x, y);
            if (pose.puff < kPuffFrames) pushFrame(list, SpritePuff, static_cast<int>(pose.puff), x, y);
        }
        // Half a turn added to the heading gives the rear end, kept for the next car's coupling.
        px = mx - static_cast<int>(shape.couplingRadius * std::sin(kPi + phi));
        py = my - static_cast<int>(shape.couplingRadius * std::cos(kPi + phi));
    }
}

}  // namespace

void drawTrain(const PlayState& game, DrawList& list, int dx, int dy) { drawCars(game, list, dx, dy, kFullOpacity); }

void drawGhostTrain(const PlayState& ghost, DrawList& list, int opacity) {
    // drawCars tells a ghost by an opacity below full, so full is lowered by one; otherwise
    // couplings and puffs would be drawn too.
    drawCars(ghost, list, 0, 0, opacity < kFullOpacity ? opacity : kFullOpacity - 1);
}

void addWagon() {
    Train& train = playState.train;
    const int n = train.carCount;
    // Leaving before the draw means a full train takes no number from the game's generator.
    if (n >= kCarCapacity) return;  // the car slots are full: the wagon is scored only
    int kind = static_cast<int>(pcg32Below(playState.rng, kWagonKinds)) + SpriteWagonFirst;
    // Two neighbours never share a kind: a repeat moves on to the next, and the last wraps to the
    // first, so with 2..5 a second 5 becomes 2.
    if (kind == train.carKinds[n - 1]) kind = kind == SpriteWagonLast ? SpriteWagonFirst : kind + 1;
    train.carKinds[n] = kind;
    CarPose& pose = train.carPoses[n];
    // The wagon has no place until poseCars next runs and gives it one.
    pose.frontX = pose.frontY = pose.rearX = pose.rearY = static_cast<int32_t>(kUndrawnPoint);
    train.carCount = n + 1;
}
