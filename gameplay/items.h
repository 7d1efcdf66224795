// gameplay/items.h -- what the nose picks up at cell centres, the timed
// effects of the items, collisions with the train's own cars, and the effect
// indicators of the side panel.
#pragma once

#include <cstdint>

#include "gameplay/train.h"

struct DrawList;
struct PlayState;

constexpr int kStopMs = 3000;            // the train stands after a crash or the last wagon
constexpr int kEffectMs = 10000;         // stretch, compact and speed
constexpr int kCollisionSquared = 1024;  // 32 pixels
constexpr double kSpacingRate = 0.8;
constexpr double kSpeedStepMs = 40;  // one pixel per second more every 40 ms
constexpr double kMostSpeedFactor = 2;

constexpr int kWagonPoints = 5;
constexpr int kStretchPoints = 20;
constexpr int kSpeedPoints = 30;

void checkCellCentre(float dist, int playTime);
void updateEffects(int dt, int playTime);
void drawEffectIndicators(const PlayState& game, DrawList& list);
