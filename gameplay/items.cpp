// gameplay/items.cpp -- pickups at cell centres, the stretch, compact and speed
// effects, the crash test against the train's own cars, and the indicators.
#include "gameplay/items.h"

#include "audio/sound_manager.h"
#include "gameplay/level_format.h"
#include "gameplay/play_state.h"
#include "graphics/draw_list.h"
#include "graphics/sprite_ids.h"

namespace {

constexpr int kIndicatorY = 295;
constexpr int kCompactIndicatorX = 940;
constexpr int kStretchIndicatorX = 935;
constexpr int kSpeedIndicatorX = 985;
constexpr int kSpeedIndicatorLead = 7;
constexpr int kIndicatorFrames = 50;
constexpr int kIndicatorFramesPerSecond = 48;

bool wagonsLeft() {
    for (int32_t cell : playState.board.cells)
        if (cell == CellWagon) return true;
    return false;
}

// Which way an effect moves a value toward its target.
enum class Toward { Up, Down };

constexpr Toward opposite(Toward way) { return way == Toward::Up ? Toward::Down : Toward::Up; }

// One step of a value toward its target, never past it; a value already at
// or beyond the target on that side stays as it is.
template <typename T>
void stepToward(T& value, T target, double step, Toward way) {
    if (way == Toward::Up) {
        if (!(value < target)) return;
        value = static_cast<T>(value + step);
        if (value > target) value = target;
    } else {
        if (!(value > target)) return;
        value = static_cast<T>(value - step);
        if (value < target) value = target;
    }
}

// The wagon spacing under the two effects: while an effect lasts the
// spacing moves its way to the effect's bound, afterwards back to normal.
// Drawing together moves by the gather step, spreading out by the spread.
struct SpacingMove {
    int32_t Train::*until;
    float target;
    Toward way;
};
constexpr SpacingMove kSpacingMoves[] = {
    {&Train::compactUntil, kLeastSpacing, Toward::Down},
    {&Train::stretchUntil, kMostSpacing, Toward::Up},
};

int squaredDistance(int x1, int y1, int x2, int y2) {
    const int dx = x1 - x2, dy = y1 - y2;
    return dx * dx + dy * dy;
}

}  // namespace

void checkCellCentre(float dist, int playTime) {
    Train& train = playState.train;
    const int k = train.head;
    if (k < 1) return;
    const float centre = (train.path[k - 1].endDistance + train.path[k].endDistance) * 0.5f;
    if (!(train.noseDistance <= centre && centre <= train.noseDistance + dist)) return;
    const int cell = train.path[k].cell;
    if (cell < 0 || cell >= kBoardCells) return;
    int32_t& value = playState.board.cells[cell];
    const int now = playState.clockMs;
    switch (value) {
    case CellWagon:
        playEffect(EffectWagon);
        value = CellTrack;
        playState.score += kWagonPoints;
        addWagon();
        if (!wagonsLeft()) {
            train.levelComplete = 1;
            train.stopUntil = now + kStopMs;
            playEffect(EffectLevelEnd);
        }
        break;
    case CellStretch:
        playEffect(EffectStretch);
        value = CellTrack;
        playState.score += kStretchPoints;
        if (playTime < train.compactUntil)
            train.compactUntil = playTime - 1;
        else
            train.stretchUntil = playTime + kEffectMs;
        break;
    case CellCompact:
        playEffect(EffectCompact);
        value = CellTrack;
        if (playTime < train.stretchUntil)
            train.stretchUntil = playTime - 1;
        else
            train.compactUntil = playTime + kEffectMs;
        break;
    case CellSpeed:
        playEffect(EffectSpeed);
        value = CellTrack;
        playState.score += kSpeedPoints;
        train.speedUntil = playTime + kEffectMs;
        break;
    case CellLife:
        playEffect(EffectLife);
        value = CellTrack;
        playState.lives += 1;
        break;
    default: break;
    }
    if (train.carCount <= 1) return;
    const CarPose& engine = train.carPoses[0];
    for (int i = 1; i < train.carCount && i < kCarCapacity && train.stopUntil < now; ++i) {
        const CarPose& car = train.carPoses[i];
        if (squaredDistance(engine.frontX, engine.frontY, car.frontX, car.frontY) < kCollisionSquared ||
            squaredDistance(engine.frontX, engine.frontY, car.rearX, car.rearY) <= kCollisionSquared) {
            playEffect(EffectCrash);
            playState.lives -= 1;
            train.stopUntil = now + kStopMs;
        }
    }
}

void updateEffects(int dt, int playTime) {
    const Train& train = playState.train;
    const double n = train.carCount;
    const double speed = playState.speed;
    float& spacing = playState.wagonSpacing;
    // Drawing together shares the shortening among the gaps, spreading out
    // among the cars; both at the same pace of the train.
    const double gather = n > 1 ? kSpacingRate * speed * dt / ((n - 1) * 1000) : 0;
    const double spread = kSpacingRate * speed * dt / (n * 1000);
    for (const SpacingMove& move : kSpacingMoves) {
        const bool on = playTime < train.*move.until;
        const Toward way = on ? move.way : opposite(move.way);
        stepToward(spacing, on ? move.target : kNormalSpacing, way == Toward::Up ? spread : gather, way);
    }
    const bool fast = playTime < train.speedUntil;
    stepToward(playState.speed, fast ? kMostSpeedFactor * playState.baseSpeed : playState.baseSpeed, dt / kSpeedStepMs,
               fast ? Toward::Up : Toward::Down);
}

void drawEffectIndicators(const PlayState& game, DrawList& list) {
    const int t = game.playTime * kIndicatorFramesPerSecond / 1000;
    const float spacing = game.wagonSpacing;
    if (spacing < kNormalSpacing)
        pushFrame(list, SpriteItemCompact, t % kIndicatorFrames, kCompactIndicatorX, kIndicatorY);
    if (spacing > kNormalSpacing)
        pushFrame(list, SpriteItemStretch, t % kIndicatorFrames, kStretchIndicatorX, kIndicatorY);
    if (game.speed > game.baseSpeed)
        pushFrame(list, SpriteItemSpeed, (t + kSpeedIndicatorLead) % kIndicatorFrames, kSpeedIndicatorX, kIndicatorY);
}
