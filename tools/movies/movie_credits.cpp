// tools/movies/movie_credits.cpp -- the credits movie: a walnut panel over
// the train going quietly round its loop. The lines themselves, in the
// player's language, are scrolled over it by the game (tools/credits writes
// them, graphics/credits_layout.h says where).
#include <QPainter>
#include <cmath>
#include <memory>

#include "graphics/credits_layout.h"
#include "tools/art/pages_common.h"
#include "tools/art/pages_scenery.h"
#include "tools/art/paint_common.h"
#include "tools/movies/movie_props.h"
#include "tools/movies/movie_scenes.h"
#include "tools/movies/movie_stage.h"

namespace {

// The one length behind the scene: the camera drift, the chuffs and the bound of the music loop
// all follow it, so a change in the layout header retimes picture and sound together.
constexpr double kSeconds = kCreditsSeconds;
// World pixels a second. The loop is 2 x 480 + 2 x 360 of straights plus a full circle of radius
// 120, about 2434 px, so a lap takes roughly 35 seconds.
constexpr double kSpeed = 70.0;
constexpr int kWorldWidth = 1200, kWorldHeight = 900;
// The panel where the game scrolls the lines, from the game's pixels to the
// movie's.
constexpr double kToMovie = static_cast<double>(kMovieWidth) / 1024.0;
// One factor scales both axes, so the square panel stays square.
const QRectF kPanel(kCreditsPanelX * kToMovie, kCreditsPanelY * kToMovie, kCreditsPanelSize * kToMovie,
                    kCreditsPanelSize * kToMovie);

// Both the cached panel image and the clip of the edge fades use this outline, so they cannot
// drift apart.
QPainterPath panelPath() {
    QPainterPath panel;
    panel.addRoundedRect(kPanel, kCreditsPanelRadius * kToMovie, kCreditsPanelRadius * kToMovie);
    return panel;
}

// Built once, then only read while frames are painted.
struct CreditsSet {
    QImage world;
    QImage panel;   // the walnut panel with its shadow and rim, screen sized
    TrackPath track;
};

std::shared_ptr<CreditsSet> buildSet() {
    auto set = std::make_shared<CreditsSet>();
    TrackTurtle loop(QPointF(360, 760), 0);
    for (int i = 0; i < 2; ++i) {
        loop.straight(480);
        loop.turn(120, -90);
        loop.straight(360);
        loop.turn(120, -90);
    }
    // The four straights and four quarter turns lead back to (360, 760), so the path is closed
    // (true), unlike the open routes of the crash and opening movies.
    set->track = makeTrackPath(loop.path, true);
    set->world = paintFeltWorld(kWorldWidth, kWorldHeight, 51u);
    {
        QPainter p(&set->world);
        p.setRenderHint(QPainter::Antialiasing);
        pages::paintTrackAlong(p, loop.path);
        pages::paintToyHouse(p, QPointF(520, 400), 90, 66, paint::kLacquerRed, 21u);
        pages::paintToyHouse(p, QPointF(650, 450), 76, 60, paint::kLacquerBlue, 22u);
        pages::paintToyHouse(p, QPointF(760, 380), 80, 62, paint::kLacquerGreen, 23u);
        paintPond(p, QRectF(560, 520, 170, 90), 0.0);
        paintTrees(p,
                   {{130, 140},
                    {240, 110},
                    {1060, 150},
                    {980, 110},
                    {120, 820},
                    {1070, 800},
                    {470, 300},
                    {880, 560},
                    {420, 560},
                    {860, 300}},
                   130u);
        paintFlowers(p, QPointF(300, 470), 30, 13u);
        paintFlowers(p, QPointF(950, 460), 30, 14u);
    }
    set->panel = QImage(kMovieWidth, kMovieHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without this fill, rubbish would show around the panel.
    set->panel.fill(Qt::transparent);
    {
        QPainter p(&set->panel);
        p.setRenderHint(QPainter::Antialiasing);
        // See-through enough to keep the scene alive behind the names.
        const QPainterPath panel = panelPath();
        // Painted from the bottom up: shadow, see-through body, then the rim over the body's edge.
        paint::paintSoftShadow(p, panel, QPointF(6, 8), 6.0, 0.35);
        p.fillPath(panel, QColor(52, 32, 18, 196));
        p.strokePath(panel, QPen(paint::withAlpha(paint::kBeechBody, 0.9), 6.0));
        paint::strokeWalnut(p, panel, 1.5);
    }
    return set;
}

void paintCredits(const CreditsSet& set, QPainter& p, double t) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // One whole sine wave over the movie: the camera centre swings between x 580 and 700 and is
    // back at 640 on the last frame, where it began.
    const double drift = std::sin(t * 2 * 3.14159265358979 / kSeconds);
    p.setTransform(cameraTransform(Camera{QPointF(640 + 60 * drift, 480), 0.78}));
    p.drawImage(0, 0, set.world);
    // Train and steam take their position from this same function, which keeps the puffs tied to
    // the engine's motion.
    auto noseAt = [](double u) { return kSpeed * u; };
    paintTrainOnTrack(p, set.track, noseAt(t), Train{4, 1.0});
    paintSteam(p, set.track, noseAt, t, 0.6);
    // The panel is in screen pixels; under the camera transform it would pan and shrink with the
    // world.
    p.resetTransform();

    p.drawImage(0, 0, set.panel);
    const QPainterPath panel = panelPath();

    // Two 50 px strips, darkest at the panel's top and bottom edges and clear towards its middle.
    // The game draws the lines later, so the strips lie behind the text.
    for (const auto& [top, down] : {std::pair{kPanel.top(), true}, std::pair{kPanel.bottom() - 50, false}}) {
        QLinearGradient fade(0, top, 0, top + 50);
        fade.setColorAt(down ? 0 : 1, QColor(52, 32, 18, 230));
        fade.setColorAt(down ? 1 : 0, QColor(52, 32, 18, 0));
        p.save();
        // The strips are plain rectangles; the clip keeps them inside the rounded corners, and
        // restore() lifts it before the next strip.
        p.setClipPath(panel);
        p.fillRect(QRectF(kPanel.left(), top, kPanel.width(), 50), fade);
        p.restore();
    }
}

}  // namespace

MovieScene creditsScene(const MovieEffects&) {
    MovieScene scene;
    scene.fileName = "credits.mov";
    scene.container = MovieContainer::QuickTime;
    scene.seconds = kSeconds;
    scene.prepare = [] {
        auto set = buildSet();
        // The painter holds the shared pointer, so the images outlive prepare.
        return ScenePainter([set](QPainter& p, double t) { paintCredits(*set, p, t); });
    };
    scene.sound = [] {
        Soundtrack s = newSoundtrack(kSeconds);
        addChuffs(s, 0.0, kSeconds, 0.7, 0.08, 81u);
        // A calm music-box tune in two halves, repeated, over a slow bass.
        const std::vector<TuneStep> a = {{72, 1}, {76, 1}, {79, 1}, {76, 1}, {77, 1}, {81, 1}, {79, 2},
                                         {76, 1}, {74, 1}, {72, 1}, {74, 1}, {76, 3}, {0, 1}};
        const std::vector<TuneStep> b = {{81, 1}, {79, 1}, {77, 1}, {76, 1}, {74, 1}, {77, 1}, {76, 2},
                                         {72, 1}, {74, 1}, {76, 1}, {71, 1}, {72, 3}, {0, 1}};
        // Each bass line adds up to 16 beats, as does each melody half, so the voices stay
        // aligned; keep the sums equal when editing notes.
        const std::vector<TuneStep> bass = {{48, 4}, {53, 2}, {48, 2}, {43, 4}, {48, 4}};
        const std::vector<TuneStep> bassB = {{53, 4}, {48, 4}, {43, 4}, {48, 4}};
        double at = 0.5;
        while (at < kSeconds - 12) {
            addTune(s, at, 84, bass, 0.16, Voice::Bass);
            // Only the melody's return value moves `at` on; the bass starts at the same time and
            // its end is ignored.
            at = addTune(s, at, 84, a, 0.26, Voice::MusicBox);
            addTune(s, at, 84, bassB, 0.16, Voice::Bass);
            at = addTune(s, at, 84, b, 0.26, Voice::MusicBox);
        }
        // `at` is now where the last melody half ended, so the closing note and its bass start
        // there together.
        addNote(s, at, 72, 2.0, 0.26, Voice::MusicBox);
        addNote(s, at, 48, 2.0, 0.16, Voice::Bass);
        return s;
    };
    return scene;
}
