// gameplay/train.h -- the engine and its cars: the path of cells the nose has
// entered, the motion along it, and the drawing of every car.
#pragma once

#include <cstdint>

#include "gameplay/board_geometry.h"

struct DrawList;

constexpr int kPathCapacity = 256;
constexpr int kCarCapacity = 256;
constexpr float kStraightLength = kCellSize;
constexpr double kCurveLength = 31.416;  // the path length of a curved cell
constexpr float kStartNoseDistance = 95.52f;
// When the path is full the oldest entries go, keeping the rest.
constexpr int kPathDropCount = 50;
constexpr float kUndrawnPoint = -10;
constexpr float kPuffFrames = 50;

struct PathEntry {
    int32_t cell;
    float endDistance;  // path distance at which the train leaves the cell
    uint8_t entrySide;  // Direction
    uint8_t exitSide;   // Direction
};

struct CarPose {
    int32_t frontX, frontY, rearX, rearY;  // board pixels as last drawn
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
    float frameMs;
};

struct BoardPoint {
    int32_t x, y;
};

// True for a cell whose path goes straight through it.
bool isStraight(int entrySide, int exitSide);

void placeTrain(int cell, int direction);
void advanceTrain(int dt, int playTime);
BoardPoint positionAt(float distance);
void drawTrain(DrawList& list);
// Stores where each car lies as drawTrain does, drawing nothing: what the
// crash test reads, for runs that nobody watches.
void poseTrain();
void addWagon();
// The sprite frame of a car at heading h (degrees, [0, 360)) whose centre is
// (mx, my) in board pixels.
int carFrame(double heading, int mx, int my);
