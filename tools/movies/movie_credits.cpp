// tools/movies/movie_credits.cpp -- the credits: the team and the libraries
// and fonts the game is built on, with their licences, scrolling slowly on a
// walnut panel over the train going quietly round its loop.
#include <QPainter>
#include <cmath>
#include <memory>

#include "tools/art/pages_common.h"
#include "tools/art/pages_scenery.h"
#include "tools/art/paint_common.h"
#include "tools/movies/movie_props.h"
#include "tools/movies/movie_scenes.h"
#include "tools/movies/movie_stage.h"

namespace {

// Paints the credits movie in three layers: a felt world with a train on a closed loop, a fixed
// panel, and a tall strip of text that slides up inside the panel's outline. buildSet paints
// world, panel and strip once, before the first picture. paintCredits then places the camera, the
// train and the strip from the time t alone and keeps nothing between pictures. creditsScene ties
// this to the music through a MovieScene.
constexpr double kSeconds = 52.0;
constexpr double kSpeed = 70.0;
constexpr double kRestSeconds = 5.0;  // the last line stays still this long
constexpr int kWorldWidth = 1200, kWorldHeight = 900;
const QRectF kPanel(170, 70, 460, 460);

enum class Line { Title, Heading, Text, Small, Gap };
struct CreditLine {
    Line kind;
    const char* text;
};

// The libraries' licences as their packages' copyright files state them.
const CreditLine kCredits[] = {
    {Line::Title, "Ferrowick"},
    {Line::Small, "a wooden railway game"},
    {Line::Gap, ""},
    {Line::Heading, "Made by"},
    {Line::Text, "the Ferrowick team"},
    {Line::Gap, ""},
    {Line::Heading, "Game design and levels"},
    {Line::Text, "the Ferrowick team"},
    {Line::Heading, "Programming"},
    {Line::Text, "the Ferrowick team"},
    {Line::Heading, "Pictures and movies"},
    {Line::Text, "the Ferrowick team"},
    {Line::Heading, "Music and sounds"},
    {Line::Text, "the Ferrowick team"},
    {Line::Gap, ""},
    {Line::Heading, "Built with"},
    {Line::Text, "SDL 1.2"},
    {Line::Small, "GNU LGPL 2.1 or later"},
    {Line::Text, "SDL_mixer 1.2"},
    {Line::Small, "zlib licence"},
    {Line::Text, "libmikmod"},
    {Line::Small, "GNU LGPL 2 or later"},
    {Line::Text, "Qt 6"},
    {Line::Small, "GNU LGPL 3 or GNU GPL 2"},
    {Line::Text, "FFmpeg"},
    {Line::Small, "GNU LGPL 2.1 or later"},
    {Line::Small, "(GNU GPL 2 or later as packaged)"},
    {Line::Text, "GoogleTest"},
    {Line::Small, "BSD 3-clause licence"},
    {Line::Gap, ""},
    {Line::Heading, "Fonts"},
    {Line::Text, "Comfortaa"},
    {Line::Small, "SIL Open Font License 1.1"},
    {Line::Text, "Noto Sans"},
    {Line::Small, "SIL Open Font License 1.1"},
    {Line::Text, "WenQuanYi Micro Hei"},
    {Line::Small, "Apache 2.0 or GNU GPL 3"},
    {Line::Small, "with the font exception"},
    {Line::Gap, ""},
    {Line::Gap, ""},
    {Line::Heading, "Thank you for playing!"},
};

// Heights in pixels on the strip. buildSet adds them up once to size the image and again to place
// the lines, so both passes must use this function. The return after the switch serves only a
// value outside the enum.
double lineHeight(Line kind) {
    switch (kind) {
    case Line::Title: return 92;
    case Line::Heading: return 50;
    case Line::Text: return 40;
    case Line::Small: return 30;
    case Line::Gap: return 34;
    }
    return 40;
}

// The size asked of fittedFont, smaller than the same kind's lineHeight: 62 in 92 for the title,
// 19 in 30 for small print. Gap lines are skipped before a font is chosen.
double fontSize(Line kind) {
    switch (kind) {
    case Line::Title: return 62;
    case Line::Heading: return 30;
    case Line::Text: return 27;
    case Line::Small: return 19;
    case Line::Gap: return 10;
    }
    return 20;
}

// One outline serves both the painted panel and the clip of the text, so the strip cannot show
// outside the rounded corners.
QPainterPath panelPath() {
    QPainterPath panel;
    panel.addRoundedRect(kPanel, 22, 22);
    return panel;
}

// Filled by buildSet and only read afterwards, through a shared pointer that the scene's painter
// holds.
struct CreditsSet {
    QImage world;
    QImage panel;   // the walnut panel with its shadow and rim, screen sized
    QImage scroll;  // every line painted once onto a tall transparent strip
    TrackPath track;
};

std::shared_ptr<CreditsSet> buildSet() {
    auto set = std::make_shared<CreditsSet>();
    // Two rounds of long side, quarter turn, short side, quarter turn bring the path back to its
    // start. One lap is about 2 × (480 + 360) + 2π × 120 = 2434 long.
    TrackTurtle loop(QPointF(360, 760), 0);
    for (int i = 0; i < 2; ++i) {
        loop.straight(480);
        loop.turn(120, -90);
        loop.straight(360);
        loop.turn(120, -90);
    }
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
    // A new QImage holds undefined pixels, so it is cleared before painting.
    set->panel.fill(Qt::transparent);
    {
        QPainter p(&set->panel);
        p.setRenderHint(QPainter::Antialiasing);
        // See-through enough to keep the scene alive behind the names.
        const QPainterPath panel = panelPath();
        paint::paintSoftShadow(p, panel, QPointF(6, 8), 6.0, 0.35);
        p.fillPath(panel, QColor(52, 32, 18, 196));
        p.strokePath(panel, QPen(paint::withAlpha(paint::kBeechBody, 0.9), 6.0));
        paint::strokeWalnut(p, panel, 1.5);
    }
    double height = 0;
    for (const CreditLine& line : kCredits) height += lineHeight(line.kind);
    // The lines add up to 1616, so the strip is 1656 high. The 40 spare pixels lie under the last
    // line, and the 40 taken off travel in paintCredits accounts for them.
    set->scroll =
        QImage(static_cast<int>(kPanel.width()), static_cast<int>(height) + 40, QImage::Format_ARGB32_Premultiplied);
    set->scroll.fill(Qt::transparent);
    QPainter p(&set->scroll);
    p.setRenderHint(QPainter::Antialiasing);
    double y = 0;
    for (const CreditLine& line : kCredits) {
        const double h = lineHeight(line.kind);
        if (line.kind != Line::Gap) {
            const QString text = QString::fromUtf8(line.text);
            // The text may use the panel's width less 40, which leaves 20 pixels free on each
            // side.
            const QFont font =
                pages::fittedFont(paint::FontFace::Rounded, text, kPanel.width() - 40, fontSize(line.kind));
            const QRgb fill = line.kind == Line::Heading ? paint::kLacquerYellow
                              : line.kind == Line::Small ? 0xFFEAD9B8
                                                         : paint::kCream;
            pages::paintSignText(p, font, text, QPointF(kPanel.width() / 2, y + h / 2),
                                 line.kind == Line::Small ? 1.4 : 2.2, fill);
        }
        y += h;
    }
    return set;
}

void paintCredits(const CreditsSet& set, QPainter& p, double t) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // One full sine wave over the movie: the camera's x swings between 580 and 700 and ends where
    // it began.
    const double drift = std::sin(t * 2 * 3.14159265358979 / kSeconds);
    p.setTransform(cameraTransform(Camera{QPointF(640 + 60 * drift, 480), 0.78}));
    p.drawImage(0, 0, set.world);
    // At 70 a second the nose has gone 3640 by the end, about one and a half laps, which is why
    // the track has to be a closed path.
    auto noseAt = [](double u) { return kSpeed * u; };
    paintTrainOnTrack(p, set.track, noseAt(t), Train{4, 1.0});
    paintSteam(p, set.track, noseAt, t, 0.6);
    // From here on coordinates are screen pixels, as the panel must not follow the camera.
    p.resetTransform();

    p.drawImage(0, 0, set.panel);
    const QPainterPath panel = panelPath();

    // Lines rise from below the panel and leave at its top, fading at both
    // edges; the last line stops in the middle a few seconds before the end.
    const double travel = set.scroll.height() + kPanel.height() * 0.5 - 40;
    // Travel is 1656 + 230 - 40 = 1846 pixels in 47 seconds, about 39 a second, and the minimum
    // then holds it there. The strip's top ends at 530 - 1846 = -1316, which puts the last line
    // between 250 and 300, just above the panel's middle at 300.
    const double offset = std::min(t * travel / (kSeconds - kRestSeconds), travel);
    const double y = kPanel.bottom() - offset;
    p.save();
    p.setClipPath(panel);
    p.drawImage(QPointF(kPanel.left(), y), set.scroll);
    p.restore();
    // Two bands 50 pixels high, from 70 to 120 and from 480 to 530, in the panel's own colour. The
    // flag turns the gradient round, so that its dense end lies at the panel's edge in both.
    for (const auto& [top, down] : {std::pair{kPanel.top(), true}, std::pair{kPanel.bottom() - 50, false}}) {
        QLinearGradient fade(0, top, 0, top + 50);
        fade.setColorAt(down ? 0 : 1, QColor(52, 32, 18, 230));
        fade.setColorAt(down ? 1 : 0, QColor(52, 32, 18, 0));
        p.save();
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
    // The images are built only when prepare is called, and the pointer copied into the returned
    // painter keeps them alive.
    scene.prepare = [] {
        auto set = buildSet();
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
        const std::vector<TuneStep> bass = {{48, 4}, {53, 2}, {48, 2}, {43, 4}, {48, 4}};
        const std::vector<TuneStep> bassB = {{53, 4}, {48, 4}, {43, 4}, {48, 4}};
        // Each melody half and its bass both count 16 beats, so the time the melody returns also
        // starts the next bass. A new round begins only before second 40, and the two closing
        // notes follow the last round.
        double at = 0.5;
        while (at < kSeconds - 12) {
            addTune(s, at, 84, bass, 0.16, Voice::Bass);
            at = addTune(s, at, 84, a, 0.26, Voice::MusicBox);
            addTune(s, at, 84, bassB, 0.16, Voice::Bass);
            at = addTune(s, at, 84, b, 0.26, Voice::MusicBox);
        }
        addNote(s, at, 72, 2.0, 0.26, Voice::MusicBox);
        addNote(s, at, 48, 2.0, 0.16, Voice::Bass);
        return s;
    };
    return scene;
}
