// tools/movies/movie_crash.cpp -- the lost-game movie: the train takes the
// curve far too fast, runs straight off the track and its cars tumble over
// the felt; the engine ends up spinning under a ring of dizzy stars.
#include <QPainter>
#include <cmath>
#include <memory>

#include "tools/art/pages_scenery.h"
#include "tools/art/paint_common.h"
#include "tools/movies/movie_props.h"
#include "tools/movies/movie_scenes.h"
#include "tools/movies/movie_stage.h"

namespace {

constexpr double kSeconds = 5.2;
constexpr double kSpeed = 330.0;  // far too fast for the curve
constexpr double kTrackY = 470;
constexpr double kCurveStartX = 560;  // where the track bends away and the train does not
constexpr int kWagons = 4;
constexpr int kWorldWidth = 1100, kWorldHeight = 820;
constexpr double kSlide = 1.1;  // seconds a car slides and tumbles after leaving
constexpr double kStartNoseX = 40;

constexpr double kStarRadius = 8;

struct CrashSet {
    QImage world;
    PropImage star;
    TrackPath track;  // straight, the way the train really goes
};

// Where car i is when the nose is at `nose`, and how it is turned: on the
// straight before the curve, then sliding off with a spin and a hop.
struct CarPose {
    QPointF at;
    double heading;
    double hop;  // 0 on the felt, up to 1 at the top of a tumble
};

CarPose carPose(int car, double t) {
    const double leaveS = kCurveStartX - kStartNoseX + car * kCarSpacing;  // nose travel when this car leaves
    const double leaveT = leaveS / kSpeed;
    const double s = kSpeed * t - car * kCarSpacing;
    if (t <= leaveT) return CarPose{QPointF(kStartNoseX + s, kTrackY), 0.0, 0.0};
    const double dt = std::min(t - leaveT, kSlide);
    // Each car slides on, slowing, and veers a little its own way.
    const double travel = kSpeed * dt - kSpeed / (2 * kSlide) * dt * dt;
    const double veer = (car % 2 ? 1 : -1) * (0.35 + 0.12 * car) * (car == 0 ? 0.6 : 1.0);
    // Later cars are pushed into the earlier ones: shorter slides.
    const double reach = travel * (1.0 - 0.12 * car);
    const QPointF from(kCurveStartX, kTrackY);
    const QPointF at = from + QPointF(std::cos(veer) * reach, std::sin(veer) * reach);
    const double spin = (car % 2 ? 1 : -1) * (200 + 90 * car) * (dt / kSlide) * (2 - dt / kSlide) / 2;
    const double hop = dt < 0.55 ? std::sin(dt / 0.55 * 3.14159265358979) : 0.0;
    return CarPose{at, veer * 180 / 3.14159265358979 + spin, hop};
}

std::shared_ptr<CrashSet> buildSet() {
    auto set = std::make_shared<CrashSet>();
    set->star =
        paintProp(32, [](QPainter& p, const QPointF& c) { paintStar(p, c, kStarRadius, 0, paint::kLacquerYellow); });
    TrackTurtle straight(QPointF(-300, kTrackY), 0);
    straight.straight(3000);
    set->track = makeTrackPath(straight.path, false);
    set->world = paintFeltWorld(kWorldWidth, kWorldHeight, 41u);
    QPainter p(&set->world);
    p.setRenderHint(QPainter::Antialiasing);
    TrackTurtle laid(QPointF(-300, kTrackY), 0);
    laid.straight(kCurveStartX + 300);
    laid.turn(96, -90);
    laid.straight(400);
    p.setClipRect(QRectF(40, 40, kWorldWidth - 80, kWorldHeight - 80));
    pages::paintTrackAlong(p, laid.path);
    p.setClipping(false);
    paintTrees(p, {{200, 240}, {330, 180}, {900, 250}, {980, 660}, {240, 680}, {460, 700}}, 120u);
    paintFlowers(p, QPointF(860, 560), 34, 12u);
    pages::paintToyBlock(p, QPointF(880, 420), 28, 15, paint::kLacquerBlue);
    pages::paintToySignal(p, QPointF(470, 430));
    return set;
}

void paintCrash(const CrashSet& set, QPainter& p, double t) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The camera follows, then stops to watch; a small shake at the impact.
    const double impact = (kCurveStartX - kStartNoseX) / kSpeed;
    const double shake = t > impact && t < impact + 0.5 ? 5.0 * std::sin(t * 90) * (impact + 0.5 - t) * 2 : 0.0;
    const double followX = std::min(kStartNoseX + kSpeed * t, kCurveStartX + 120);
    Camera camera{QPointF(mixValue(360, followX, smoothStep(ramp(t, 0, 1.2))) + shake, kTrackY + 20), 1.3};
    camera.zoom = mixValue(1.3, 1.5, smoothStep(ramp(t, impact + 1.2, kSeconds)));
    p.setTransform(cameraTransform(camera));
    p.drawImage(0, 0, set.world);

    // Tail first, the engine last so it lies on top.
    for (int car = kWagons; car >= 0; --car) {
        const CarPose pose = carPose(car, t);
        paintCar(p, car, pose.at, pose.heading, 1.0 + 0.4 * pose.hop);
    }
    auto noseAt = [](double u) {
        return 300.0 + kStartNoseX + kSpeed * std::min(u, (kCurveStartX - kStartNoseX) / kSpeed);
    };
    if (t < impact) paintSteam(p, set.track, noseAt, t, 0.15);
    // The dust cloud of the impact, and dizzy stars once the engine stops.
    if (t > impact && t < impact + 1.2) {
        const double k = (t - impact) / 1.2;
        for (int i = 0; i < 6; ++i) {
            const double a = i * 1.05;
            const QPointF c = QPointF(kCurveStartX + 60, kTrackY) + QPointF(std::cos(a), std::sin(a)) * 50 * k;
            paintPuff(p, c, 18 + 26 * k, 0.8 * (1 - k));
        }
    }
    const CarPose engine = carPose(0, t);
    const double dizzy = t - impact - kSlide;
    if (dizzy > 0) {
        const double fade = std::min(1.0, dizzy * 3);
        for (int i = 0; i < 5; ++i) {
            const double a = dizzy * 4.0 + i * 2 * 3.14159265358979 / 5;
            const QPointF c = engine.at + QPointF(std::cos(a) * 36, std::sin(a) * 14 - 26);
            drawProp(p, set.star, c, dizzy * 200 + i * 30, 1.0, fade);
        }
    }
}

}  // namespace

MovieScene crashScene(const MovieEffects& effects) {
    MovieScene scene;
    scene.fileName = "crash.divx";
    scene.seconds = kSeconds;
    scene.prepare = [] {
        auto set = buildSet();
        return ScenePainter([set](QPainter& p, double t) { paintCrash(*set, p, t); });
    };
    scene.sound = [&effects] {
        const double impact = (kCurveStartX - kStartNoseX) / kSpeed;
        Soundtrack s = newSoundtrack(kSeconds);
        mixEffect(s, 0.0, effects.effect[FxSpeed], 0.7);
        addChuffs(s, 0.0, impact, 0.14, 0.24, 71u);
        for (double at = 0.05; at < impact; at += 48.0 / kSpeed) addClack(s, at, 0.14, 72u);
        mixEffect(s, impact, effects.effect[FxCrash], 1.0);
        for (int car = 1; car <= kWagons; ++car) addClack(s, impact + 0.12 * car + 0.25, 0.3, 73u + car);
        // The comic part: a falling slide whistle and a sad little "wah wah".
        addWhistle(s, impact + 0.1, 0.9, 1400, 300, 0.14);
        const std::vector<TuneStep> wah = {{67, 1}, {66, 1}, {65, 1}, {64, 3}};
        addTune(s, impact + kSlide + 0.2, 100, wah, 0.3, Voice::Marimba);
        mixEffect(s, kSeconds - 1.0, effects.effect[FxLose], 0.6);
        return s;
    };
    return scene;
}
