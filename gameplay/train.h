// gameplay/train.h -- the engine and its cars: the path of cells the nose has
// entered, the motion along it, the cars' poses on it and their drawing.
#pragma once

#include <cstdint>

#include "gameplay/board_geometry.h"
#include "gameplay/level_format.h"

struct DrawList;
struct PlayState;

// Room for a wagon on every cell of the board, the engine and the starting car.
constexpr int kCarCapacity = kBoardCells + 2;
constexpr float kStraightLength = kCellSize;
constexpr double kCurveLength = 31.416;  // the path length of a curved cell
constexpr float kStartNoseDistance = 95.52f;
constexpr float kUndrawnPoint = -10;
constexpr float kPuffFrames = 50;
// The gap between cars, and its bounds under the compact and stretch effects.
constexpr float kNormalSpacing = 13;
constexpr float kLeastSpacing = 4;
constexpr float kMostSpacing = 27;
constexpr int kWagonLength = 48;  // the longest car
// When the path is full the oldest entries go, keeping the rest.
constexpr int kPathDropCount = 50;
// The path keeps, after a drop, every cell under the longest train: a car of
// every slot at its longest and most spread out, on cells of the shortest
// path (curves), and the cells under the nose and the tail.
constexpr int kPathCapacity =
    static_cast<int>(kCarCapacity * (kWagonLength + kMostSpacing) / kCurveLength) + 4 + kPathDropCount;

struct PathEntry {
    int32_t cell;
    float endDistance;  // path distance at which the train leaves the cell
    uint8_t entrySide;  // Direction
    uint8_t exitSide;   // Direction
};

struct CarPose {
    int32_t frontX, frontY, rearX, rearY;  // board pixels, as the last step left them
    float puff;                            // 0..50, the puff shown when added
};

struct Train {
    int32_t compactUntil, stretchUntil, speedUntil;  // play time, ms
    int32_t head;
    int32_t nextCell, nextEntrySide;
    int32_t stopUntil;  // tick time; -1 while the train runs
    uint8_t levelComplete;
    float noseDistance;
    PathEntry path[kPathCapacity];
    int32_t carCount;
    int32_t carKinds[kCarCapacity];
    CarPose carPoses[kCarCapacity];
};

struct BoardPoint {
    int32_t x, y;
};

// True for a cell whose path goes straight through it.
bool isStraight(int entrySide, int exitSide);

// The engine and the starting car standing on cell facing direction, the
// cells behind and ahead on the path.
void layTrain(Train& train, int cell, int direction);
// layTrain on the running game, with the spacing back to its start.
void placeTrain(int cell, int direction);
void advanceTrain(int dt, int playTime);
BoardPoint positionAt(float distance);
// Where each car stands after the step's advance (which the next crash test
// reads), and the puffs of new wagons a step further on.
void poseCars(int dt);
// dx, dy: the whole train drawn that far off its places (a crash's jolt).
void drawTrain(const PlayState& game, DrawList& list, int dx = 0, int dy = 0);
// The ghost train: the cars only, seen through at opacity (of kFullOpacity),
// without couplings or puffs.
void drawGhostTrain(const PlayState& ghost, DrawList& list, int opacity);
void addWagon();
// The sprite frame of a car at heading h (degrees, [0, 360)) whose centre is
// (mx, my) in board pixels.
int carFrame(double heading, int mx, int my);
