// tools/movies/movie_opening.cpp -- the opening movie: the toy train rolls
// onto the board through a little village, the camera draws back and the
// title drops in on its wooden sign.
#include <QPainter>
#include <cmath>
#include <memory>

#include "tools/art/pages_scenery.h"
#include "tools/art/paint_common.h"
#include "tools/movies/movie_props.h"
#include "tools/movies/movie_scenes.h"
#include "tools/movies/movie_stage.h"

namespace {

constexpr double kSeconds = 10.0;
constexpr double kSpeed = 130.0;  // px a second
constexpr double kTitleAt = 5.6;
constexpr int kWorldWidth = 1300;
constexpr int kWorldHeight = 980;

struct OpeningSet {
    QImage world;
    QImage title;
    TrackPath track;
};

std::shared_ptr<OpeningSet> buildSet() {
    auto set = std::make_shared<OpeningSet>();
    // A lead-in from the next table joins a loop round the village.
    constexpr double kLeft = 300, kRight = 1040, kTop = 230, kBottom = 780, kRadius = 96;
    TrackTurtle route(QPointF(-260, kBottom), 0);
    route.straight(kLeft + kRadius + 260 + (kRight - kLeft - 2 * kRadius));
    for (int i = 0; i < 4; ++i) {
        route.turn(kRadius, -90);
        route.straight((i % 2 ? kRight - kLeft : kBottom - kTop) - 2 * kRadius);
    }
    set->track = makeTrackPath(route.path, false);
    TrackTurtle loop(QPointF(kLeft + kRadius, kBottom), 0);
    for (int i = 0; i < 4; ++i) {
        loop.straight((i % 2 ? kBottom - kTop : kRight - kLeft) - 2 * kRadius);
        loop.turn(kRadius, -90);
    }
    QPainterPath lead;
    lead.moveTo(-260, kBottom);
    lead.lineTo(kLeft + kRadius + 40, kBottom);

    set->title = titleSignImage(560, QStringLiteral("Ferrowick"));
    set->world = paintFeltWorld(kWorldWidth, kWorldHeight, 11u);
    QPainter p(&set->world);
    p.setRenderHint(QPainter::Antialiasing);
    paintPond(p, QRectF(800, 560, 150, 96), 0.0);
    // The track runs off the board on the left, as if from the next table.
    p.setClipRect(QRectF(40, 40, kWorldWidth - 80, kWorldHeight - 80));
    pages::paintTrackAlong(p, lead);
    pages::paintTrackAlong(p, loop.path);
    p.setClipping(false);
    // The village inside the loop, woods and flowers round it.
    pages::paintToyHouse(p, QPointF(480, 600), 84, 62, paint::kLacquerRed, 1u);
    pages::paintToyHouse(p, QPointF(590, 640), 70, 56, paint::kLacquerBlue, 2u);
    pages::paintToyHouse(p, QPointF(500, 480), 64, 52, paint::kLacquerGreen, 3u);
    pages::paintToyHouse(p, QPointF(700, 560), 76, 58, paint::kLacquerYellow, 4u);
    pages::paintToyBlock(p, QPointF(640, 470), 28, 12, paint::kLacquerRed);
    pages::paintToyBlock(p, QPointF(670, 490), 22, 40, paint::kLacquerBlue);
    pages::paintToySignal(p, QPointF(240, 740));
    paintFlowers(p, QPointF(420, 700), 30, 1u);
    paintFlowers(p, QPointF(760, 680), 26, 2u);
    paintFlowers(p, QPointF(180, 880), 34, 3u);
    paintFlowers(p, QPointF(1150, 500), 30, 4u);
    paintTrees(p, {{110, 110},  {180, 170},  {250, 100},  {120, 260},  {420, 120},  {560, 110}, {980, 110},
                   {1080, 170}, {1170, 110}, {1180, 300}, {1170, 760}, {1100, 880}, {300, 900}, {560, 890},
                   {840, 900},  {130, 520},  {200, 620},  {880, 360},  {400, 360},  {960, 470}},
               20u);
    return set;
}

Camera cameraAt(double t) {
    const Camera close{QPointF(260, 700), 1.6};
    const Camera wide{QPointF(650, 560), 0.82};
    const double k = smoothStep(ramp(t, 2.8, 7.8));
    return Camera{mixPoint(close.centre, wide.centre, k), mixValue(close.zoom, wide.zoom, k)};
}

// The engine starts just off the board, so it rolls on within a second.
constexpr double kStartNose = 150.0;
double noseAt(double t) { return kStartNose + kSpeed * t; }

void paintOpening(const OpeningSet& set, QPainter& p, double t) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setTransform(cameraTransform(cameraAt(t)));
    p.drawImage(0, 0, set.world);
    const Train train{4, 1.0};
    paintTrainOnTrack(p, set.track, noseAt(t), train);
    paintSteam(p, set.track, noseAt, t, 0.34);
    p.resetTransform();

    // The title drops in from above and settles with a little bounce.
    if (t >= kTitleAt) {
        const double k = (t - kTitleAt) / 0.9;
        const double fall = k < 1.0 ? 1.0 - std::pow(1.0 - k, 3.0) : 1.0;
        const double bounce = k < 1.0 ? 0.0 : std::sin((k - 1.0) * 7.0) * std::exp(-(k - 1.0) * 5.0) * 18.0;
        const double y = mixValue(-160.0, 170.0, fall) - bounce;
        p.drawImage(QPointF((kMovieWidth - set.title.width()) / 2.0, y - set.title.height() / 2.0), set.title);
    }
}

}  // namespace

MovieScene openingScene(const MovieEffects& effects) {
    MovieScene scene;
    scene.fileName = "railway.mov";
    scene.container = MovieContainer::QuickTime;
    scene.seconds = kSeconds;
    scene.prepare = [] {
        auto set = buildSet();
        return ScenePainter([set](QPainter& p, double t) { paintOpening(*set, p, t); });
    };
    scene.sound = [&effects] {
        Soundtrack s = newSoundtrack(kSeconds);
        addChuffs(s, 0.2, kSeconds, 60.0 / 150.0, 0.22, 5u);
        for (double at = 0.9; at < kSeconds; at += 48.0 / kSpeed) addClack(s, at, 0.12, 9u);
        // A calm music-box phrase in C major, the bass under it, then the
        // chime of a finished level as the title lands.
        // It ends on the tonic before the picture does, so nothing is cut.
        const std::vector<TuneStep> melody = {{72, 1}, {76, 1}, {79, 1}, {84, 1}, {83, 0.5}, {79, 0.5},
                                              {76, 1}, {77, 1}, {81, 1}, {79, 2}, {74, 1},   {72, 2}};
        addTune(s, 0.4, 96, melody, 0.30, Voice::MusicBox);
        const std::vector<TuneStep> bass = {{48, 2}, {43, 2}, {45, 2}, {41, 2}, {48, 2}, {43, 1}, {48, 2}};
        addTune(s, 0.4, 96, bass, 0.20, Voice::Bass);
        mixEffect(s, kTitleAt + 0.9, effects.effect[FxLevelEnd], 0.8);
        return s;
    };
    return scene;
}
