// tools/art/pages_option_icons.cpp -- the animated pictures of the options
// rows: 28 a bell for the effects (25 frames and a silent one), 27 music
// notes (the same), 26 a little screen (50), 25 a globe for the language
// (50), 31 a clapperboard for the opening movie (50) and 35 a stopwatch
// for the run timer (50) followed by a ghost train for its row (50). Each loops
// seamlessly: frame i is the phase 2 pi i / n of one cycle; the silent
// frame after the loop shows the picture at rest and crossed out.
#include <QPainter>
#include <cmath>

#include "graphics/sprite_ids.h"
#include "tools/art/pages_common.h"
#include "tools/art/pages_scenery.h"
#include "tools/art/sprite_makers.h"

namespace {

using namespace paint;
using namespace pages;

// The pictures are drawn on an 80 px square and shown a little smaller in a
// frame with room for their sound rings and shadows.
constexpr int kSize = 80;
constexpr int kFrameSize = 88;
constexpr double kShown = 0.64;
constexpr int kShortCycle = 25;
constexpr int kLongCycle = 50;
constexpr double kPi = 3.14159265358979323846;

// The sign of silence over a picture at rest: a red ring with a bar.
void paintSilenced(QPainter& p) {
    const QPointF c(kSize * 0.7, kSize * 0.68);
    const double r = 15;
    QPainterPath ring;
    ring.addEllipse(c, r, r);
    ring.addEllipse(c, r - 5, r - 5);
    QPainterPath bar;
    bar.moveTo(c + QPointF(-r * 0.62, -r * 0.62));
    bar.lineTo(c + QPointF(-r * 0.62 + 3.5, -r * 0.62 - 3.5));
    bar.lineTo(c + QPointF(r * 0.62 + 3.5, r * 0.62 - 3.5));
    bar.lineTo(c + QPointF(r * 0.62, r * 0.62));
    bar.lineTo(c + QPointF(r * 0.62 - 3.5, r * 0.62 + 3.5));
    bar.lineTo(c + QPointF(-r * 0.62 - 3.5, -r * 0.62 + 3.5));
    bar.closeSubpath();
    QPainterPath sign = ring.united(bar.intersected([&] {
        QPainterPath inner;
        inner.addEllipse(c, r - 2, r - 2);
        return inner;
    }()));
    sign.setFillRule(Qt::WindingFill);
    paintSoftShadow(p, sign);
    paintLacquered(p, sign, kLacquerRed, 1.5);
}

void paintBell(QPainter& p, double phase, bool silent) {
    const QPointF pivot(kSize / 2.0 - 4, 16);
    const double swing = silent ? 0.0 : 14.0 * std::sin(phase);
    // Sound rings spread on the right while it swings.
    for (int k = 0; k < (silent ? 0 : 2); ++k) {
        const double grow = std::fmod(phase / (2 * kPi) * 2.0 + k * 0.5, 1.0);
        p.setPen(QPen(withAlpha(kCream, 0.9 * (1.0 - grow)), 3.0, Qt::SolidLine, Qt::RoundCap));
        const double r = 10 + grow * 16;
        p.drawArc(QRectF(58 - r, 42 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
    }
    p.save();
    p.translate(pivot);
    p.rotate(swing);
    QPainterPath bell;
    bell.moveTo(-4, 4);
    bell.cubicTo(-16, 8, -14, 32, -24, 44);
    bell.lineTo(24, 44);
    bell.cubicTo(14, 32, 16, 8, 4, 4);
    bell.closeSubpath();
    paintSoftShadow(p, bell);
    QPainterPath clapper;
    clapper.addEllipse(QPointF(-swing * 0.35, 47), 5, 5);
    paintLacquered(p, clapper, kChimneyBlack, 1.5);
    paintLacquered(p, bell, kBrass, 2.5);
    QPainterPath handle;
    handle.addRoundedRect(QRectF(-5, -8, 10, 14), 4, 4);
    fillBeech(p, handle, 2801u, kLacquerRed);
    strokeWalnut(p, handle);
    p.restore();
    if (silent) paintSilenced(p);
}

// The first head is the origin, so the note tilts about it. With `pair` the second head, its stem
// and the end of the beam share one offset, (22, -6), and must move together.
void paintNote(QPainter& p, const QPointF& head, double tilt, QRgb colour, bool pair) {
    p.save();
    p.translate(head);
    p.rotate(tilt);
    QPainterPath shape;
    shape.addEllipse(QPointF(0, 0), 8, 6);
    if (pair) shape.addEllipse(QPointF(22, -6), 8, 6);
    shape.addRect(QRectF(5, -34, 4, 34));
    if (pair) {
        shape.addRect(QRectF(27, -40, 4, 34));
        QPainterPath beam;
        beam.moveTo(5, -34);
        beam.lineTo(31, -40);
        beam.lineTo(31, -32);
        beam.lineTo(5, -26);
        beam.closeSubpath();
        shape.addPath(beam);
    } else {
        QPainterPath flag;
        flag.moveTo(9, -34);
        flag.cubicTo(20, -28, 20, -20, 14, -12);
        flag.cubicTo(16, -20, 13, -24, 9, -26);
        flag.closeSubpath();
        shape.addPath(flag);
    }
    shape = shape.simplified();
    paintSoftShadow(p, shape);
    paintLacquered(p, shape, colour, 2.0);
    p.restore();
}

void paintNotes(QPainter& p, double phase, bool silent) {
    const double move = silent ? 0.0 : 1.0;
    paintNote(p, QPointF(18, 60 + 4 * move * std::sin(phase)), -8 + 6 * move * std::sin(phase), kLacquerBlue, true);
    paintNote(p, QPointF(56, 40 + 5 * move * std::sin(phase + kPi)), 8 * move * std::sin(phase + kPi),
              silent ? kChimneyBlack : kLacquerRed, false);
    if (silent) paintSilenced(p);
}

// A clapperboard whose striped arm lifts and claps shut once a cycle.
void paintClapper(QPainter& p, double phase) {
    const QRectF slate(10, 34, 60, 38);
    const QPainterPath board = roundedBox(slate, 4);
    paintSoftShadow(p, board);
    paintLacquered(p, board, kChimneyBlack, 2);
    p.setPen(QPen(withAlpha(kCream, 0.8), 2.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(18, 46 + i * 9), QPointF(i == 2 ? 44 : 62, 46 + i * 9));
    // Open in the first part of the cycle, then shut with a clap.
    const double t = phase / (2 * kPi);
    const double open = t < 0.6 ? std::sin(t / 0.6 * kPi) : 0.0;
    p.save();
    p.translate(10, 32);
    p.rotate(-28.0 * open);
    QPainterPath arm = roundedBox(QRectF(0, -10, 60, 10), 2);
    paintSoftShadow(p, arm);
    paintLacquered(p, arm, kCream, 1.5);
    p.save();
    p.setClipPath(arm);
    for (int i = 0; i < 5; ++i) {
        QPainterPath stripe;
        stripe.moveTo(4 + i * 13, -10);
        stripe.lineTo(11 + i * 13, -10);
        stripe.lineTo(5 + i * 13, 0);
        stripe.lineTo(-2 + i * 13, 0);
        stripe.closeSubpath();
        p.fillPath(stripe, QColor::fromRgb(kChimneyBlack));
    }
    p.restore();
    strokeWalnut(p, arm, 1.2);
    p.restore();
    QPainterPath hinge;
    hinge.addEllipse(QPointF(12, 32), 3.5, 3.5);
    paintLacquered(p, hinge, kBrass, 1.0);
}

void paintScreen(QPainter& p, double phase) {
    const QRectF body(8, 10, 64, 48);
    const QPainterPath casing = roundedBox(body, 7);
    paintSoftShadow(p, casing);
    paintLacquered(p, casing, kLacquerBlue, 3);
    const QRectF glass = body.adjusted(7, 6, -7, -8);
    QPainterPath view = roundedBox(glass, 3);
    p.save();
    // The clip hides the overrunning track ends and the train outside the glass. It is lifted
    // before the outline is drawn, since half of that stroke lies outside the glass.
    p.setClipPath(view);
    fillFelt(p, view, 2601u);
    QPainterPath line;
    line.moveTo(glass.left() - 10, glass.center().y() + 4);
    line.lineTo(glass.right() + 10, glass.center().y() + 4);
    paintTrackAlong(p, line, 0.45);
    // A train crossing the little screen once a cycle.
    const double x = glass.left() - 40 + (glass.width() + 80) * phase / (2 * kPi);
    // The engine's x runs from -25 to 105 while the glass spans 15 to 65. Engine and wagon are
    // thus out of sight at both ends, and the loop restarts unseen.
    paintToyWagon(p, QPointF(x - 22, glass.center().y() + 4), 0, kLacquerYellow, 0.45);
    paintToyEngine(p, QPointF(x, glass.center().y() + 4), 0, 0.45);
    p.restore();
    QLinearGradient shine(glass.topLeft(), glass.bottomRight());
    shine.setColorAt(0.0, QColor(255, 255, 255, 70));
    shine.setColorAt(0.4, QColor(255, 255, 255, 0));
    p.fillPath(view, shine);
    strokeWalnut(p, view, 1.2);
    const QPainterPath stand = roundedBox(QRectF(28, 60, 24, 10), 3);
    paintSoftShadow(p, stand);
    paintLacquered(p, stand, kChimneyBlack, 2);
}

void paintGlobe(QPainter& p, double phase) {
    const QPointF c(kSize / 2.0 - 2, kSize / 2.0 - 4);
    const double r = 28;
    QPainterPath ball;
    ball.addEllipse(c, r, r);
    paintSoftShadow(p, ball);
    p.fillPath(ball, QColor::fromRgb(kLacquerBlue));
    p.save();
    p.setClipPath(ball);
    // Land drifts across the ball; one cycle is one turn of the pattern.
    const double shift = phase / (2 * kPi) * 2 * r * 1.6;
    // These are offsets from the ball's centre before the drift is added.
    const QPointF lands[] = {{-20, -12}, {6, -16}, {-6, 10}, {20, 14}, {30, -6}};
    const double widths[] = {18, 14, 20, 12, 10};
    // The copies lie one period, 89.6 px, apart. After a full turn the middle copy stands where
    // the right one began and the left copy has taken its place, so the loop closes.
    for (int copy = -1; copy <= 1; ++copy)
        for (int i = 0; i < 5; ++i) {
            double x = lands[i].x() + shift + copy * 2 * r * 1.6;
            QPainterPath land;
            // Positions are squeezed towards the middle away from the equator, so those lands
            // drift more slowly: at y = -12 the factor is 0.8, at y = -6 it is 0.9.
            land.addEllipse(QPointF(c.x() + x * (1 - std::abs(lands[i].y()) / 60.0), c.y() + lands[i].y()), widths[i],
                            widths[i] * 0.6);
            p.fillPath(land, QColor::fromRgb(kLacquerGreen));
        }
    p.restore();
    paintTopLight(p, ball, 1.0);
    strokeWalnut(p, ball, 1.5);
    // The globe's brass meridian and its wooden foot.
    p.setPen(QPen(QColor::fromRgb(kBrass), 3.0));
    p.setBrush(Qt::NoBrush);
    // The arc runs counterclockwise from 200 to 430 degrees, under the ball and up its right side,
    // leaving the upper left open. The foot is painted later and covers its lowest point.
    p.drawArc(QRectF(c.x() - r - 5, c.y() - r - 5, 2 * r + 10, 2 * r + 10), 200 * 16, 230 * 16);
    const QPainterPath foot = roundedBox(QRectF(c.x() - 16, c.y() + r + 2, 32, 9), 4);
    paintSoftShadow(p, foot);
    fillBeech(p, foot, 2501u);
    strokeWalnut(p, foot);
}

}  // namespace

// A stopwatch whose hand goes round once a cycle.
void paintStopwatch(QPainter& p, double phase) {
    const QPointF c(kSize / 2.0, kSize / 2.0 + 4);
    const double r = 27;
    QPainterPath crown = roundedBox(QRectF(c.x() - 6, c.y() - r - 11, 12, 9), 2);
    paintSoftShadow(p, crown);
    paintLacquered(p, crown, kBrass, 1.2);
    QPainterPath body;
    body.addEllipse(c, r, r);
    paintSoftShadow(p, body);
    paintLacquered(p, body, kLacquerRed, 2.0);
    QPainterPath face;
    face.addEllipse(c, r - 6, r - 6);
    p.fillPath(face, QColor::fromRgb(kCream));
    strokeWalnut(p, face, 1.2);
    p.setPen(QPen(QColor::fromRgb(kWalnut), 2.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * kPi * i / 12;
        const QPointF d(std::sin(a), -std::cos(a));
        p.drawLine(c + d * (r - 9), c + d * (r - 12));
    }
    p.setPen(QPen(QColor::fromRgb(kLacquerRed), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(std::sin(phase), -std::cos(phase)) * (r - 10));
    QPainterPath hub;
    hub.addEllipse(c, 3, 3);
    p.fillPath(hub, QColor::fromRgb(kChimneyBlack));
}

// The ghost train: a ring of track with an engine and a wagon running round
// it once a cycle, the train pale and seen through, as play shows the best
// run beside the player's train.
void paintGhostTrain(QPainter& p, double phase) {
    const QPointF c(kSize / 2.0, kSize / 2.0 + 2);
    const double r = 27;
    QPainterPath ring;
    ring.addEllipse(c, r, r);
    paintTrackAlong(p, ring, 0.55);
    QImage layer = newArtImage(kSize, kSize);
    layer.fill(Qt::transparent);
    {
        QPainter g(&layer);
        g.setRenderHint(QPainter::Antialiasing);
        // Clockwise on the screen: the heading runs a quarter turn ahead of
        // the place on the ring.
        for (int car = 0; car < 2; ++car) {
            const double a = phase - car * 0.95;
            const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * r;
            const double heading = (a + kPi / 2) * 180 / kPi;
            if (car == 0)
                paintToyEngine(g, at, heading, 0.62);
            else
                paintToyWagon(g, at, heading, kLacquerYellow, 0.62);
        }
        // Paled towards the cream of the signs, so it reads as a ghost.
        g.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        g.fillRect(QRectF(0, 0, kSize, kSize), QColor(0xEE, 0xF4, 0xFF, 100));
    }
    p.save();
    p.setOpacity(0.72);
    p.drawImage(QPointF(0, 0), layer);
    p.restore();
}

ArtSprite makeOptionRowSprite(int sprite) {
    const bool sounds = sprite == SpriteOptionEffects || sprite == SpriteOptionMusic;
    const int frames = sounds ? kShortCycle : kLongCycle;
    ArtSprite out;
    const int pictures = sprite == SpriteOptionTimer ? 2 : 1;
    // A sound's picture has one frame more: at rest, for silence.
    for (int k = 0; k < pictures * frames + (sounds ? 1 : 0); ++k) {
        const bool ghost = k >= frames && !sounds;
        const int i = ghost ? k - frames : k;
        const bool silent = i == frames;
        QImage image = newArtImage(kFrameSize, kFrameSize);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(kFrameSize / 2.0, kFrameSize / 2.0 - 2);
        p.scale(kShown, kShown);
        p.translate(-kSize / 2.0, -kSize / 2.0);
        const double phase = 2 * kPi * i / frames;
        switch (sprite) {
        case SpriteOptionEffects: paintBell(p, phase, silent); break;
        case SpriteOptionMusic: paintNotes(p, phase, silent); break;
        case SpriteOptionVideoMode: paintScreen(p, phase); break;
        case SpriteOptionMovie: paintClapper(p, phase); break;
        case SpriteOptionTimer:
            // The ghost train's row shares the sprite: its frames follow the
            // stopwatch's.
            if (ghost)
                paintGhostTrain(p, phase);
            else
                paintStopwatch(p, phase);
            break;
        default: paintGlobe(p, phase); break;
        }
        p.end();
        out.push_back(centredFrame(image));
    }
    return out;
}
