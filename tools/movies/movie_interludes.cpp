// tools/movies/movie_interludes.cpp -- the six interludes between levels,
// each a tiny story: over the bridge, a parcel at the station, through the
// tunnel, lights for the village at night, a snowman's hat, the fair.
#include <QPainter>
#include <cmath>
#include <memory>

#include "tools/art/pages_scenery.h"
#include "tools/art/paint_common.h"
#include "tools/movies/movie_props.h"
#include "tools/movies/movie_scenes.h"
#include "tools/movies/movie_stage.h"

namespace {

// Builds the six interludes, each in a function that returns a MovieScene with a prepare and a
// sound function. prepare paints the still world, an overlay where one is needed and the moving
// props once into an InterludeSet, then returns a painter that works out each picture from the
// time t alone. Picture and sound reckon with the same speeds and times, so effects fall together
// with what is seen. On the straight tracks, which begin at x = -300, a distance along the track
// is the x position plus 300; the fair runs on a closed loop instead.
constexpr int kWorldWidth = 1100;
constexpr int kWorldHeight = 820;
constexpr double kPi = 3.14159265358979323846;
constexpr double kStarRadius = 16;

// What every interlude holds: its painted world, what lies over the train,
// and the track the train runs on.
struct InterludeSet {
    QImage world;
    QImage overlay;  // optional: drawn over the train (a hill, a bridge deck)
    TrackPath track;
    // Painters pick the pieces by index, so the order of the push_back calls in a build function
    // must match the indices used in its painter.
    std::vector<PropImage> props;  // the moving pieces, painted once
};

// A straight track across the whole world at height y.
TrackPath acrossAt(double y) {
    // Starts 300 before the world's left edge and ends 300 past its right one, 1700 long in all,
    // which leaves track for the wagons behind a nose near the left edge. The noseAt functions of
    // the straight scenes add 300 to x for this reason.
    TrackTurtle t(QPointF(-300, y), 0);
    t.straight(kWorldWidth + 600);
    return makeTrackPath(t.path, false);
}

// Keeps the track 40 away from the edges of the world image: a path from acrossAt runs from -300
// to 1400, but paint lands only between 40 and 1060. Save and restore drop the clip again, so
// later painting is not cut.
void paintTrackClipped(QPainter& p, const QPainterPath& path) {
    p.save();
    p.setClipRect(QRectF(40, 40, kWorldWidth - 80, kWorldHeight - 80));
    pages::paintTrackAlong(p, path);
    p.restore();
}

// As large as the world, so an overlay drawn at 0, 0 under the same camera lies exactly over it.
// The fill is needed because a new QImage has undefined pixels.
QImage transparentWorld() {
    QImage image(kWorldWidth, kWorldHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Must come before anything placed in world coordinates. setTransform replaces the painter's
// former transform and does not add to it.
void beginFrame(QPainter& p, const Camera& camera) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setTransform(cameraTransform(camera));
}

// Centre and zoom share one eased fraction, so they change in step while k goes from 0 to 1.
Camera glide(const QPointF& from, const QPointF& to, double zoomFrom, double zoomTo, double k) {
    return Camera{mixPoint(from, to, smoothStep(k)), mixValue(zoomFrom, zoomTo, smoothStep(k))};
}

// The common soundtrack of a train at a steady pace: puffs and rail joints.
void trainNoise(Soundtrack& s, double from, double to, double speed, uint32_t seed) {
    // The puffs come closer together at speed, within limits: 60 / 150 gives 0.4 seconds, 60 / 200
    // gives 0.3, and a speed of 70 would be held at 0.6.
    addChuffs(s, from, to, std::clamp(60.0 / speed, 0.22, 0.6), 0.22, seed);
    // One clack for each 48 units of travel, so one every 0.32 seconds at a speed of 150. The
    // speed must be above zero, or the steps would not lead towards the end.
    for (double at = from + 0.3; at < to; at += 48.0 / speed) addClack(s, at, 0.12, seed + 1);
}

// --- movie1: over the bridge, a boat below toots as the train passes ---

constexpr double kBridgeSeconds = 5.0;
constexpr double kBridgeSpeed = 150.0;
constexpr double kRiverX = 560, kRiverWidth = 170, kBridgeY = 420;

// The picture is stacked: river and banks in the world, then glints and boat, then the bridge from
// the overlay, then the train. This order lets the boat pass under the deck while the train runs
// on top. build and noseAt are captured by value because prepare and sound are called after this
// function has returned.
MovieScene bridgeScene(const MovieEffects&) {
    auto build = [] {
        auto set = std::make_shared<InterludeSet>();
        set->track = acrossAt(kBridgeY);
        set->world = paintFeltWorld(kWorldWidth, kWorldHeight, 31u);
        {
            QPainter p(&set->world);
            p.setRenderHint(QPainter::Antialiasing);
            paintRiver(p, kRiverX, kRiverWidth, 40, kWorldHeight - 40, 0.0);
            paintTrees(p, {{200, 180}, {300, 130}, {860, 170}, {960, 250}, {240, 640}, {880, 640}, {980, 560}}, 40u);
            paintFlowers(p, QPointF(380, 600), 30, 3u);
            paintFlowers(p, QPointF(760, 250), 26, 4u);
            pages::paintToySignal(p, QPointF(330, 380));
        }
        set->props.push_back(paintProp(90, [](QPainter& p, const QPointF& c) { paintBoat(p, c, 0.0); }));
        set->overlay = transparentWorld();
        {
            QPainter p(&set->overlay);
            p.setRenderHint(QPainter::Antialiasing);
            // 115 to each side of the river's middle, so the deck spans x = 445 to 675, 30 past
            // each bank. The track pieces painted onto the world stop at the same two points.
            const double half = kRiverWidth / 2 + 30;
            paintBridge(p, QPointF(kRiverX - half, kBridgeY), QPointF(kRiverX + half, kBridgeY), 54);
            QPainterPath deckTrack;
            deckTrack.moveTo(kRiverX - half, kBridgeY);
            deckTrack.lineTo(kRiverX + half, kBridgeY);
            pages::paintTrackAlong(p, deckTrack);
        }
        // The track off the bridge, painted onto the world (the deck has its own).
        {
            QPainter p(&set->world);
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath left, right;
            left.moveTo(-300, kBridgeY);
            left.lineTo(kRiverX - kRiverWidth / 2 - 30, kBridgeY);
            right.moveTo(kRiverX + kRiverWidth / 2 + 30, kBridgeY);
            right.lineTo(kWorldWidth + 300, kBridgeY);
            paintTrackClipped(p, left);
            paintTrackClipped(p, right);
        }
        return set;
    };
    // The nose goes from x = 120 to x = 870 in the five seconds.
    auto noseAt = [](double t) { return 300.0 + 120.0 + kBridgeSpeed * t; };  // x = 120 at the start
    MovieScene scene;
    scene.fileName = "movie1.divx";
    scene.seconds = kBridgeSeconds;
    scene.prepare = [build, noseAt] {
        auto set = build();
        return ScenePainter([set, noseAt](QPainter& p, double t) {
            beginFrame(p, glide(QPointF(400, 430), QPointF(690, 410), 1.25, 1.15, t / kBridgeSeconds));
            p.drawImage(0, 0, set->world);
            paintWaterGlints(p, QRectF(kRiverX - kRiverWidth / 2 + 16, 40, kRiverWidth - 32, kWorldHeight - 80), t, 5u);
            // The boat sails down from y = 180 to 640 and reaches the bridge at 420 after about
            // 2.6 seconds, when the nose is at x = 510 and already over the water. The sine adds a
            // slow bob.
            const QPointF boat(kRiverX - 20, mixValue(180, 640, t / kBridgeSeconds) + 2.5 * std::sin(t * 2.4));
            drawProp(p, set->props[0], boat, 4 * std::sin(t * 1.7));
            p.drawImage(0, 0, set->overlay);
            // Cars on the deck are drawn over it; the boat stays below.
            paintTrainOnTrack(p, set->track, noseAt(t), Train{3, 1.0});
            paintSteam(p, set->track, noseAt, t, 0.36);
        });
    };
    scene.sound = [noseAt] {
        Soundtrack s = newSoundtrack(kBridgeSeconds);
        trainNoise(s, 0.0, kBridgeSeconds, kBridgeSpeed, 11u);
        // The boat's toot when the engine is over the water.
        const double over = (kRiverX + 300 - noseAt(0)) / kBridgeSpeed;
        // Here over is (560 + 300 - 420) / 150 = 2.93 seconds, when the nose is at the river's
        // middle; the two toots start at 2.83 and 3.28.
        addWhistle(s, over - 0.1, 0.35, 520, 540, 0.18);
        addWhistle(s, over + 0.35, 0.5, 520, 500, 0.18);
        const std::vector<TuneStep> tune = {{79, 0.5}, {76, 0.5}, {72, 1},   {74, 0.5}, {76, 0.5},
                                            {79, 1},   {81, 0.5}, {79, 0.5}, {76, 1},   {72, 2}};
        addTune(s, 0.3, 104, tune, 0.22, Voice::MusicBox);
        return s;
    };
    return scene;
}

// --- movie2: the train stops at the station and a parcel hops aboard ---

constexpr double kStationSeconds = 5.6;
constexpr double kStationY = 470;
constexpr double kStopX = 600;  // the engine's nose when it stands
// Running in, braking and waiting take 4.2 seconds together, which leaves 1.4 seconds of the movie
// for pulling away.
constexpr double kRunIn = 1.2, kBrake = 1.6, kWait = 1.4;
constexpr double kInSpeed = 200.0;

// Places the nose in four phases that join without a jump. The start is worked back from the stop:
// braking covers 200 × 1.6 / 2 = 160 and the run-in 240, so the nose starts at x = 200 and brakes
// from 440. At the end of braking 440 + 320 - 160 gives 600, with the speed down to zero. After
// the wait it gathers speed from rest and is at about 855 when the movie ends.
double stationNoseX(double t) {
    const double brakeDistance = kInSpeed * kBrake / 2;
    const double startX = kStopX - brakeDistance - kInSpeed * kRunIn;
    if (t < kRunIn) return startX + kInSpeed * t;
    const double b = t - kRunIn;
    if (b < kBrake) return startX + kInSpeed * kRunIn + kInSpeed * b - kInSpeed / (2 * kBrake) * b * b;
    const double w = b - kBrake - kWait;
    if (w < 0) return kStopX;
    return kStopX + 0.5 * 260.0 * w * w;
}

// The parcel is one prop with three states, waiting, hopping and riding, chosen from t alone. Its
// times are built from the run-in and brake times, so picture and sound both follow when those
// change. The sound function keeps a reference to effects, which must still exist when it is
// called.
MovieScene stationScene(const MovieEffects& effects) {
    auto build = [] {
        auto set = std::make_shared<InterludeSet>();
        set->track = acrossAt(kStationY);
        set->world = paintFeltWorld(kWorldWidth, kWorldHeight, 32u);
        {
            QPainter p(&set->world);
            p.setRenderHint(QPainter::Antialiasing);
            paintTrackClipped(p, set->track.path);
            paintPlatform(p, QRectF(340, 398, 400, 56));
            pages::paintToyHouse(p, QPointF(540, 320), 180, 100, paint::kLacquerRed, 7u);
            pages::paintToyBlock(p, QPointF(400, 330), 26, 8, paint::kLacquerBlue);
            pages::paintToySignal(p, QPointF(820, 440));
            paintTrees(p, {{180, 200}, {260, 280}, {860, 230}, {960, 310}, {220, 640}, {520, 650}, {820, 620}}, 50u);
            paintFlowers(p, QPointF(700, 330), 24, 5u);
            paintFlowers(p, QPointF(380, 620), 30, 6u);
        }
        set->props.push_back(paintProp(
            48, [](QPainter& p, const QPointF& c) { pages::paintToyBlock(p, c, 20, 0, paint::kLacquerYellow); }));
        return set;
    };
    // The parcel waits on the platform, hops into the last wagon and rides on.
    const int wagons = 3;
    // The hop lasts from 3.05 to 3.65 seconds. It has to fit into the stop, from 2.8 to 4.2,
    // because parcelHome lies beside the place where the last wagon stands.
    const double hopStart = kRunIn + kBrake + 0.25, hopTime = 0.6;
    const QPointF parcelHome(kStopX - wagons * kCarSpacing, 420);
    auto noseAt = [](double t) { return stationNoseX(t) + 300.0; };
    MovieScene scene;
    scene.fileName = "movie2.divx";
    scene.seconds = kStationSeconds;
    scene.prepare = [build, noseAt, hopStart, hopTime, parcelHome, wagons] {
        auto set = build();
        return ScenePainter([set, noseAt, hopStart, hopTime, parcelHome, wagons](QPainter& p, double t) {
            beginFrame(p, glide(QPointF(470, 430), QPointF(540, 420), 1.2, 1.5, t / 3.5));
            p.drawImage(0, 0, set->world);
            paintTrainOnTrack(p, set->track, noseAt(t), Train{wagons, 1.0});
            const double k = (t - hopStart) / hopTime;
            // Worked out afresh for each picture, so the parcel moves with the wagon once the
            // train leaves.
            const QPointF wagon = trackPoint(set->track, noseAt(t) - wagons * kCarSpacing);
            if (k < 0) {
                drawProp(p, set->props[0], parcelHome);
            } else if (k < 1) {
                // A little arc: the parcel grows as it rises towards the camera.
                const QPointF at = mixPoint(parcelHome, wagon, k);
                // The sine is 0 at both ends and 1 halfway, so the parcel leaves and lands at its
                // normal size without a jump. Its turn ends at 90, the angle it keeps while
                // riding.
                const double lift = std::sin(k * kPi);
                drawProp(p, set->props[0], at - QPointF(0, 26 * lift), 90 * k, 1 + 0.35 * lift);
            } else {
                drawProp(p, set->props[0], wagon, 90);
            }
            paintSteam(p, set->track, noseAt, t, t < kRunIn + kBrake ? 0.4 : 0.7);
        });
    };
    scene.sound = [&effects, hopStart, hopTime] {
        Soundtrack s = newSoundtrack(kStationSeconds);
        // Ends at 2.32 seconds, before the standstill at 2.8, since trainNoise knows only one
        // steady speed.
        trainNoise(s, 0.0, kRunIn + kBrake * 0.7, kInSpeed, 21u);
        addWhistle(s, kRunIn + 0.2, kBrake - 0.3, 1800, 1500, 0.05);  // the brakes' squeal
        mixEffect(s, hopStart, effects.effect[FxWagon], 0.8);
        mixEffect(s, hopStart + hopTime, effects.effect[FxClick], 0.8);
        addWhistle(s, kRunIn + kBrake + kWait - 0.4, 0.25, 2200, 2300, 0.12);  // the guard's whistle
        addWhistle(s, kRunIn + kBrake + kWait - 0.1, 0.25, 2200, 2300, 0.12);
        // The puffs return at 4.2 seconds, the moment stationNoseX starts to move again.
        addChuffs(s, kRunIn + kBrake + kWait, kStationSeconds, 0.4, 0.22, 23u);
        const std::vector<TuneStep> bell = {{84, 0.5}, {79, 0.5}, {76, 0.5}, {72, 1.5}};
        addTune(s, kRunIn + kBrake, 110, bell, 0.25, Voice::MusicBox);
        return s;
    };
    return scene;
}

// --- movie3: into the tunnel and out again ---

constexpr double kTunnelSeconds = 5.0;
constexpr double kTunnelY = 420;
constexpr double kTunnelLeft = 430, kTunnelRight = 690;
constexpr double kTunnelSpeed = 170.0;

// The hill lies in the overlay and is painted last, over train and steam. Both therefore vanish at
// its edge and come out on the other side without a test of where they are.
MovieScene tunnelScene(const MovieEffects&) {
    auto build = [] {
        auto set = std::make_shared<InterludeSet>();
        set->track = acrossAt(kTunnelY);
        set->world = paintFeltWorld(kWorldWidth, kWorldHeight, 33u);
        {
            QPainter p(&set->world);
            p.setRenderHint(QPainter::Antialiasing);
            paintTrackClipped(p, set->track.path);
            paintTrees(p, {{200, 220}, {300, 600}, {880, 220}, {960, 600}, {180, 520}, {840, 660}}, 60u);
            paintFlowers(p, QPointF(300, 300), 28, 8u);
            paintPond(p, QRectF(760, 520, 150, 90), 0.0);
        }
        set->overlay = transparentWorld();
        {
            QPainter p(&set->overlay);
            // The hill spans x = 430 to 690 and y = 270 to 570, centred on the track. The sound
            // function reckons with the same left and right edges.
            paintTunnelHill(p, QRectF(kTunnelLeft, kTunnelY - 150, kTunnelRight - kTunnelLeft, 300), kTunnelY, 9u);
            paintTrees(p, {{520, 330}, {600, 500}}, 70u);
        }
        return set;
    };
    // The nose goes from x = 100 to x = 950, so it enters and leaves the hill within the movie.
    auto noseAt = [](double t) { return 300.0 + 100.0 + kTunnelSpeed * t; };
    MovieScene scene;
    scene.fileName = "movie3.divx";
    scene.seconds = kTunnelSeconds;
    scene.prepare = [build, noseAt] {
        auto set = build();
        return ScenePainter([set, noseAt](QPainter& p, double t) {
            beginFrame(p, glide(QPointF(430, 420), QPointF(690, 420), 1.1, 1.1, t / kTunnelSeconds));
            p.drawImage(0, 0, set->world);
            paintTrainOnTrack(p, set->track, noseAt(t), Train{4, 1.0});
            paintSteam(p, set->track, noseAt, t, 0.3);
            p.drawImage(0, 0, set->overlay);
        });
    };
    scene.sound = [noseAt] {
        Soundtrack s = newSoundtrack(kTunnelSeconds);
        // Inside the hill the puffs sound close and dull.
        const double in = (kTunnelLeft + 300 - noseAt(0)) / kTunnelSpeed;
        // The nose goes in at (430 + 300 - 400) / 170 = 1.94 seconds. Coming out waits for the
        // last wagon, hence the added spacings; their 4 must follow the wagon count given to
        // paintTrainOnTrack.
        const double out = (kTunnelRight + 300 + 4 * kCarSpacing - noseAt(0)) / kTunnelSpeed;
        addChuffs(s, 0.0, in, 0.3, 0.22, 31u);
        addChuffs(s, in, out, 0.3, 0.28, 32u, true);
        addChuffs(s, out, kTunnelSeconds, 0.3, 0.22, 33u);
        addWhistle(s, in - 0.45, 0.5, 880, 900, 0.16);
        const std::vector<TuneStep> tune = {{69, 0.5}, {72, 0.5}, {76, 1},   {74, 0.5}, {72, 0.5},
                                            {69, 1},   {0, 1},    {72, 0.5}, {76, 0.5}, {81, 2}};
        addTune(s, 0.2, 112, tune, 0.2, Voice::Marimba);
        return s;
    };
    return scene;
}

// --- movie4: at night the passing train lights the village's windows ---

constexpr double kNightSeconds = 5.6;
constexpr double kNightY = 440;
constexpr double kNightSpeed = 140.0;
struct NightHouse {
    QPointF centre;
    double w, h;
    QRgb roof;
};
// The list is read four times, for the houses, the holes in the dark, the warm light and the
// chimes, so moving a house here keeps all four together.
const NightHouse kNightHouses[] = {{{300, 350}, 80, 60, paint::kLacquerRed},
                                   {{470, 540}, 74, 58, paint::kLacquerBlue},
                                   {{640, 350}, 86, 62, paint::kLacquerGreen},
                                   {{800, 540}, 70, 56, paint::kLacquerYellow}};

// Night is made by laying a dark image over the finished day picture, with holes cut into it where
// light falls. The warm light is added on top afterwards, as the dark would dim it. Moon and stars
// come last and in screen pixels, so they stand still while the camera moves.
MovieScene nightScene(const MovieEffects& effects) {
    auto build = [] {
        auto set = std::make_shared<InterludeSet>();
        set->track = acrossAt(kNightY);
        set->world = paintFeltWorld(kWorldWidth, kWorldHeight, 34u);
        {
            QPainter p(&set->world);
            p.setRenderHint(QPainter::Antialiasing);
            paintTrackClipped(p, set->track.path);
            uint32_t seed = 80;
            for (const NightHouse& h : kNightHouses) pages::paintToyHouse(p, h.centre, h.w, h.h, h.roof, seed++);
            paintTrees(p, {{180, 230}, {420, 250}, {900, 260}, {200, 640}, {620, 660}, {960, 640}}, 90u);
        }
        set->props.push_back(paintProp(220, [](QPainter& p, const QPointF& c) { paintMoon(p, c, 34); }));
        set->props.push_back(paintProp(
            48, [](QPainter& p, const QPointF& c) { paintStar(p, c, kStarRadius, 0, paint::kLacquerYellow); }));
        return set;
    };
    auto noseAt = [](double t) { return 300.0 + 60.0 + kNightSpeed * t; };
    MovieScene scene;
    scene.fileName = "movie4.divx";
    scene.seconds = kNightSeconds;
    scene.prepare = [build, noseAt] {
        auto set = build();
        return ScenePainter([set, noseAt](QPainter& p, double t) {
            const Camera camera = glide(QPointF(440, 440), QPointF(660, 440), 1.05, 1.05, t / kNightSeconds);
            beginFrame(p, camera);
            p.drawImage(0, 0, set->world);
            paintTrainOnTrack(p, set->track, noseAt(t), Train{3, 1.0});
            // The dark image has the size of the screen, so the painter goes back to screen
            // pixels. view is kept to map world points onto it and to return to the world later.
            p.resetTransform();
            const QTransform view = cameraTransform(camera);

            // The dark of the room, with holes where light falls.
            QImage dark(kMovieWidth, kMovieHeight, QImage::Format_ARGB32_Premultiplied);
            dark.fill(QColor(8, 14, 44, 205));
            {
                QPainter d(&dark);
                d.setRenderHint(QPainter::Antialiasing);
                // This mode ignores the brush's colour and takes darkness away by its alpha. In
                // the middle of the beam an alpha of 230 leaves 205 × (1 - 230 / 255), about 20;
                // the 120 behind the nose leaves about 108.
                d.setCompositionMode(QPainter::CompositionMode_DestinationOut);
                d.setPen(Qt::NoPen);
                const double nose = noseAt(t);
                const QPointF lamp = view.map(trackPoint(set->track, nose));
                // Centred 90 ahead of the nose. Lengths are multiplied by the zoom because this
                // painter has no camera transform of its own.
                QRadialGradient beam(lamp + QPointF(90 * camera.zoom, 0), 150 * camera.zoom);
                beam.setColorAt(0, QColor(0, 0, 0, 230));
                beam.setColorAt(1, QColor(0, 0, 0, 0));
                d.setBrush(beam);
                // The ellipse is wider than the gradient, 160 against 150, so the light has faded
                // out at both ends, while the height of 90 narrows the round light to a beam.
                d.drawEllipse(lamp + QPointF(90 * camera.zoom, 0), 160 * camera.zoom, 90 * camera.zoom);
                QRadialGradient around(lamp - QPointF(60 * camera.zoom, 0), 130 * camera.zoom);
                around.setColorAt(0, QColor(0, 0, 0, 120));
                around.setColorAt(1, QColor(0, 0, 0, 0));
                d.setBrush(around);
                d.drawEllipse(lamp - QPointF(60 * camera.zoom, 0), 130 * camera.zoom, 130 * camera.zoom);
                for (const NightHouse& h : kNightHouses) {
                    if (nose - 300.0 < h.centre.x()) continue;
                    // Fades in over 60 units of travel, about 0.43 seconds: with the nose at x =
                    // 330 the house at 300 has on = 0.5 and an alpha of 100.
                    const double on = std::min(1.0, (nose - 300.0 - h.centre.x()) / 60.0);
                    const QPointF c = view.map(h.centre);
                    QRadialGradient glow(c, 90 * camera.zoom);
                    glow.setColorAt(0, QColor(0, 0, 0, static_cast<int>(200 * on)));
                    glow.setColorAt(1, QColor(0, 0, 0, 0));
                    d.setBrush(glow);
                    d.drawEllipse(c, 90 * camera.zoom, 90 * camera.zoom);
                }
            }
            p.drawImage(0, 0, dark);
            // Warm lamplight in the lit windows, a moon and twinkling stars.
            p.setTransform(view);
            for (const NightHouse& h : kNightHouses) {
                // The same fade as for the hole, here held at 0 for houses not yet reached. The
                // house at 800 is passed at 5.29 seconds and is still growing brighter when the
                // movie ends.
                const double on = std::clamp((noseAt(t) - 300.0 - h.centre.x()) / 60.0, 0.0, 1.0);
                if (on <= 0) continue;
                QRadialGradient warm(h.centre, h.w * 0.8);
                warm.setColorAt(0, QColor(255, 200, 90, static_cast<int>(110 * on)));
                warm.setColorAt(1, QColor(255, 200, 90, 0));
                p.setPen(Qt::NoPen);
                p.setBrush(warm);
                p.drawEllipse(h.centre, h.w * 0.8, h.w * 0.8);
            }
            p.resetTransform();
            drawProp(p, set->props[0], QPointF(680, 90));
            const QPointF stars[] = {{80, 60}, {200, 130}, {330, 50}, {470, 110}, {560, 40}, {760, 200}, {120, 250}};
            int i = 0;
            for (const QPointF& s : stars) {
                // Runs between 0.2 and 1; the shift of 1.7 from star to star keeps them from
                // twinkling together.
                const double twinkle = 0.6 + 0.4 * std::sin(t * 3.0 + i * 1.7);
                // The star was painted with a radius of 16 and is only scaled down, to 9, 12 or 15
                // in turn.
                drawProp(p, set->props[1], s, i * 11.0, (9 + (i % 3) * 3) / kStarRadius, twinkle);
                ++i;
            }
        });
    };
    scene.sound = [&effects, noseAt] {
        Soundtrack s = newSoundtrack(kNightSeconds);
        addChuffs(s, 0.0, kNightSeconds, 0.42, 0.16, 41u);
        // A soft chime as each house lights up, a lullaby over it.
        for (const NightHouse& h : kNightHouses) {
            // The nose reaches the houses at 1.71, 2.93, 4.14 and 5.29 seconds. The test after
            // this leaves out the chime of a house that the train does not pass during the movie.
            const double at = (h.centre.x() + 300.0 - noseAt(0)) / kNightSpeed;
            if (at > 0 && at < kNightSeconds) mixEffect(s, at, effects.effect[FxLife], 0.35);
        }
        const std::vector<TuneStep> lullaby = {{76, 1.5}, {79, 0.5}, {76, 1}, {72, 1},
                                               {74, 1.5}, {76, 0.5}, {74, 1}, {67, 2}};
        addTune(s, 0.3, 84, lullaby, 0.24, Voice::MusicBox);
        const std::vector<TuneStep> bass = {{48, 4}, {43, 4}};
        addTune(s, 0.3, 84, bass, 0.14, Voice::Bass);
        return s;
    };
    return scene;
}

// --- movie5: in the snow the engine's puff blows a snowman's hat away ---

constexpr double kSnowSeconds = 5.2;
constexpr double kSnowY = 430;
constexpr double kSnowSpeed = 130.0;
const QPointF kSnowman(560, 350);

// Two balls, the large one first and the smaller one over it, shifted up and to the left. The hat
// is left out here, because it is a prop that has to fly off.
void paintSnowman(QPainter& p, const QPointF& c) {
    for (const auto& [offset, r] : {std::pair{QPointF(6, 8), 30.0}, std::pair{QPointF(-4, -6), 20.0}}) {
        QPainterPath ball;
        ball.addEllipse(c + offset, r, r);
        paint::paintSoftShadow(p, ball);
        // The bright spot sits above and to the left of the ball's middle, which makes the flat
        // circle look round.
        QRadialGradient g(c + offset - QPointF(r * 0.3, r * 0.3), r * 1.2);
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, QColor(200, 212, 230));
        p.fillPath(ball, g);
        paint::strokeWalnut(p, ball, 1.2);
    }
    QPainterPath nose;
    nose.moveTo(c + QPointF(-4, -10));
    nose.lineTo(c + QPointF(-4, -2));
    nose.lineTo(c + QPointF(-18, -8));
    nose.closeSubpath();
    p.fillPath(nose, QColor(236, 128, 40));
}

// Moves, turns and scales the painter and then draws round the origin, so c stays the hat's middle
// at any angle and size. Crown and band are painted after the brim because they lie on top of it.
void paintHat(QPainter& p, const QPointF& c, double scale, double angle) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.scale(scale, scale);
    QPainterPath brim, crown;
    brim.addEllipse(QPointF(0, 0), 17, 17);
    crown.addEllipse(QPointF(0, 0), 10, 10);
    paint::paintSoftShadow(p, brim);
    p.fillPath(brim, QColor::fromRgb(paint::kChimneyBlack));
    paint::paintLacquered(p, crown, paint::kChimneyBlack, 2.0);
    p.fillRect(QRectF(-10, -2, 20, 4), QColor::fromRgb(paint::kLacquerRed));
    paint::strokeWalnut(p, brim, 1.0);
    p.restore();
}

// The hat is one prop with three states, sitting, flying and riding, chosen from the time since
// blowAt. It is drawn after the train so that it lands on top of the wagon. The flakes come last,
// in screen pixels, and so do not follow the camera.
MovieScene snowScene(const MovieEffects& effects) {
    auto build = [] {
        auto set = std::make_shared<InterludeSet>();
        set->track = acrossAt(kSnowY);
        set->world = QImage(kWorldWidth, kWorldHeight, QImage::Format_RGB32);
        {
            QPainter p(&set->world);
            p.setRenderHint(QPainter::Antialiasing);
            p.drawImage(0, 0, paint::feltTexture(kWorldWidth, kWorldHeight, 35u, 0xFFE6EDF5));
            paintTrackClipped(p, set->track.path);
            const QPointF trees[] = {{170, 220}, {290, 170}, {420, 240}, {760, 220}, {900, 180},
                                     {990, 300}, {200, 620}, {380, 660}, {700, 640}, {880, 600}};
            uint32_t seed = 100;
            for (const QPointF& c : trees) {
                // The seed also sets the size: 100 gives 62, 101 gives 72, 102 gives 52. Tree and
                // snow cap get the same size and seed so that they belong together.
                const double size = 52 + (seed % 3) * 10;
                pages::paintToyTree(p, c, size, seed);
                paintSnowCap(p, c, size, seed);
                ++seed;
            }
            pages::paintToyHouse(p, QPointF(620, 560), 90, 64, paint::kLacquerRed, 9u);
            paintSnowCap(p, QPointF(620, 560), 90, 3u);
            paintSnowman(p, kSnowman);
        }
        set->props.push_back(paintProp(64, [](QPainter& p, const QPointF& c) { paintHat(p, c, 1.0, 0.0); }));
        return set;
    };
    // The nose starts at x = 200 and reaches the snowman's x of 560 after 360 / 130 = 2.77
    // seconds, which is the value of blowAt.
    auto noseAt = [](double t) { return 300.0 + 200.0 + kSnowSpeed * t; };
    // The hat flies off when the chimney passes the snowman.
    const double blowAt = (kSnowman.x() + 300.0 - noseAt(0)) / kSnowSpeed;
    MovieScene scene;
    scene.fileName = "movie5.divx";
    scene.seconds = kSnowSeconds;
    scene.prepare = [build, noseAt, blowAt] {
        auto set = build();
        return ScenePainter([set, noseAt, blowAt](QPainter& p, double t) {
            const Camera camera = glide(QPointF(460, 420), QPointF(640, 410), 1.2, 1.2, t / kSnowSeconds);
            beginFrame(p, camera);
            p.drawImage(0, 0, set->world);
            paintTrainOnTrack(p, set->track, noseAt(t), Train{3, 1.0});
            // The hat tumbles up and lands on the last wagon, which carries it off.
            const QPointF head = kSnowman + QPointF(-4, -8);
            // Below 0 the hat sits, from 0 to 1 it flies for 0.9 seconds, and after that it rides.
            // The landing sound adds the same 0.9 to blowAt, so the two must be changed together.
            const double k = (t - blowAt) / 0.9;
            // The wagon moves on while the hat is in the air; aiming at its present place in each
            // picture makes the flight end exactly on it.
            const QPointF wagon = trackPoint(set->track, noseAt(t) - 3 * kCarSpacing);
            if (k < 0) {
                drawProp(p, set->props[0], head);
            } else if (k < 1) {
                const double lift = std::sin(k * kPi);
                // One and a half turns on the way, with the hat up to 40 above the straight line
                // and half as large again at the top.
                drawProp(p, set->props[0], mixPoint(head, wagon, k) - QPointF(0, 40 * lift), 540 * k, 1.0 + 0.5 * lift);
            } else {
                drawProp(p, set->props[0], wagon);
            }
            paintSteam(p, set->track, noseAt, t, 0.36);
            p.resetTransform();
            // Flakes fall in front of everything, swaying.
            for (int i = 0; i < 90; ++i) {
                // The noise is asked with the flake's number and not the time, so a flake keeps
                // its speed, column and size from picture to picture. The second argument gives
                // each of these its own value.
                const double speed = 40 + 50 * paint::noise01(i, 1, 7u);
                const double x = paint::noise01(i, 2, 7u) * kMovieWidth + 14 * std::sin(t * 1.6 + i);
                // The remainder keeps y between 10 above the picture and 10 below it, so a flake
                // jumps back to the top beyond the visible edge.
                const double y = std::fmod(paint::noise01(i, 3, 7u) * kMovieHeight + t * speed, kMovieHeight + 20) - 10;
                paintSnowflake(p, QPointF(x, y), 2.5 + 3.0 * paint::noise01(i, 4, 7u));
            }
        });
    };
    scene.sound = [&effects, blowAt] {
        Soundtrack s = newSoundtrack(kSnowSeconds);
        addChuffs(s, 0.0, kSnowSeconds, 0.38, 0.2, 51u, true);  // snow muffles everything
        mixEffect(s, blowAt, effects.effect[FxStretch], 0.7);
        addWhistle(s, blowAt + 0.05, 0.8, 500, 1100, 0.1);
        mixEffect(s, blowAt + 0.9, effects.effect[FxWagon], 0.7);
        const std::vector<TuneStep> tune = {{76, 0.5}, {76, 0.5}, {76, 1},    {76, 0.5},  {76, 0.5}, {76, 1},
                                            {76, 0.5}, {79, 0.5}, {72, 0.75}, {74, 0.25}, {76, 2}};
        addTune(s, 0.2, 120, tune, 0.22, Voice::MusicBox);
        return s;
    };
    return scene;
}

// --- movie6: round the carousel at the fair, and the balloons go up ---

constexpr double kFairSeconds = 5.6;
constexpr double kFairSpeed = 150.0;
constexpr double kCarouselRadius = 110;
constexpr double kBalloonRadius = 18;
constexpr int kBalloons = 7;
const QPointF kFairCentre(550, 430);

// The carousel is split in three: a shadow in the world, a canopy that turns, and a light that
// does not, so the light keeps its direction while the canopy spins under it. colours is static,
// so build can use it without capturing it, even after this function has returned.
MovieScene fairScene(const MovieEffects& effects) {
    static const QRgb colours[] = {paint::kLacquerRed, paint::kLacquerYellow, paint::kLacquerBlue, paint::kLacquerGreen,
                                   0xFFE77FB3};
    auto build = [] {
        auto set = std::make_shared<InterludeSet>();
        // The loop keeps well clear of the carousel it runs round.
        constexpr double kStraight = 170, kRadius = 120;
        // Four sides of 170 and four quarter turns of radius 120 close the loop round kFairCentre.
        // Along the sides the track's middle line is 85 + 120 = 205 from the centre, 95 clear of
        // the carousel's rim. One lap is about 1434 long.
        TrackTurtle loop(QPointF(kFairCentre.x() - kStraight / 2, kFairCentre.y() + kStraight / 2 + kRadius), 0);
        for (int i = 0; i < 4; ++i) {
            loop.straight(kStraight);
            loop.turn(kRadius, -90);
        }
        set->track = makeTrackPath(loop.path, true);
        set->world = paintFeltWorld(kWorldWidth, kWorldHeight, 36u);
        {
            QPainter p(&set->world);
            p.setRenderHint(QPainter::Antialiasing);
            pages::paintTrackAlong(p, loop.path);
            paintTrees(p, {{150, 200}, {950, 200}, {150, 690}, {960, 670}}, 110u);
            paintFlowers(p, QPointF(180, 440), 30, 9u);
            paintFlowers(p, QPointF(920, 440), 30, 10u);
            pages::paintToyBlock(p, QPointF(900, 560), 30, 20, paint::kLacquerBlue);
            pages::paintToyBlock(p, QPointF(930, 590), 26, 50, paint::kLacquerYellow);
            paintCarouselShadow(p, kFairCentre, kCarouselRadius);
        }
        // The diameter of 220 plus 8 pixels, so the rim is not cut off at the edge of the image.
        const int side = static_cast<int>(2 * kCarouselRadius) + 8;
        set->props.push_back(
            paintProp(side, [](QPainter& p, const QPointF& c) { paintCarouselCanopy(p, c, kCarouselRadius, 0.0); }));
        set->props.push_back(
            paintProp(side, [](QPainter& p, const QPointF& c) { paintCarouselLight(p, c, kCarouselRadius); }));
        // The balloons take the indices from 2 on, one for each colour, after the canopy at 0 and
        // the light at 1.
        for (QRgb colour : colours)
            set->props.push_back(
                paintProp(96, [colour](QPainter& p, const QPointF& c) { paintBalloon(p, c, kBalloonRadius, colour); }));
        return set;
    };
    MovieScene scene;
    scene.fileName = "movie6.divx";
    scene.seconds = kFairSeconds;
    scene.prepare = [build] {
        auto set = build();
        return ScenePainter([set](QPainter& p, double t) {
            const Camera camera = glide(QPointF(550, 440), QPointF(550, 420), 0.95, 1.1, t / kFairSeconds);
            beginFrame(p, camera);
            p.drawImage(0, 0, set->world);
            // Goes from 80 to 920 along a loop of about 1434, so the train does not finish a lap.
            auto noseAt = [](double u) { return 80.0 + kFairSpeed * u; };
            paintTrainOnTrack(p, set->track, noseAt(t), Train{4, 1.0});
            paintSteam(p, set->track, noseAt, t, 0.34);
            drawProp(p, set->props[0], kFairCentre, t * 40);
            drawProp(p, set->props[1], kFairCentre);
            paintBunting(p, QPointF(160, 160), QPointF(540, 175), 30, t);
            paintBunting(p, QPointF(560, 175), QPointF(940, 160), 30, t);
            p.resetTransform();
            // Then the balloons are let go and float up past the camera.
            for (int i = 0; i < kBalloons; ++i) {
                // The balloons go one after another, from 2.6 to 3.92 seconds. Until its release
                // up is 0, so a balloon only sways 8 pixels to each side of its home.
                const double release = 2.6 + i * 0.22;
                const double up = t > release ? (t - release) : 0.0;
                const QPointF home(110 + i * 22, 440 + (i % 2) * 16);
                // The rise gathers speed and comes to 210 pixels after one second. The last
                // balloon has 1.68 seconds, enough for about 524, which takes it from y = 440 past
                // the top of the picture. The remainder by 3 sends the balloons left, straight up
                // or right in turn.
                const QPointF at =
                    home + QPointF(40 * up * (i % 3 - 1) + 8 * std::sin(t * 2 + i), -150 * up * up - 60 * up);
                const double scale = 1 + 0.25 * up;
                // Drawn before the balloon, which then lies over it, and with the same scale so
                // that the two stay joined.
                paintBalloonString(p, at, kBalloonRadius * scale, std::sin(t * 2.2 + i));
                // The 5 is the number of colours, so balloons 5 and 6 use the first two again.
                drawProp(p, set->props[2 + static_cast<size_t>(i) % 5], at, 0, scale);
            }
        });
    };
    scene.sound = [&effects] {
        Soundtrack s = newSoundtrack(kFairSeconds);
        addChuffs(s, 0.0, kFairSeconds, 0.36, 0.14, 61u);
        // A carousel waltz on the music box, oom-pah-pah in the bass.
        const std::vector<TuneStep> waltz = {{72, 1}, {76, 1}, {79, 1}, {84, 2}, {83, 1}, {81, 1},
                                             {79, 1}, {77, 1}, {76, 2}, {74, 1}, {72, 3}};
        addTune(s, 0.1, 138, waltz, 0.26, Voice::MusicBox);
        std::vector<TuneStep> oompah;
        // Five bars of three beats match the 15 beats of the waltz. The first note of a bar
        // alternates between 48 and 43.
        for (int bar = 0; bar < 5; ++bar)
            for (int note : {bar % 2 ? 43 : 48, 55, 55}) oompah.push_back({note, 1});
        addTune(s, 0.1, 138, oompah, 0.14, Voice::Bass);
        // Repeats the release times of the painter, 2.6 plus 0.22 for each of the 7 balloons, so
        // both places have to be changed together.
        for (int i = 0; i < 7; ++i) mixEffect(s, 2.6 + i * 0.22, effects.effect[FxClick], 0.45);
        addWhistle(s, 2.6, 1.8, 600, 1400, 0.08);
        return s;
    };
    return scene;
}

}  // namespace

// Four of these scenes keep a reference to effects in their sound functions, so the caller must
// hold on to it until those have run.
std::vector<MovieScene> interludeScenes(const MovieEffects& effects) {
    std::vector<MovieScene> scenes;
    scenes.push_back(bridgeScene(effects));
    scenes.push_back(stationScene(effects));
    scenes.push_back(tunnelScene(effects));
    scenes.push_back(nightScene(effects));
    scenes.push_back(snowScene(effects));
    scenes.push_back(fairScene(effects));
    return scenes;
}
