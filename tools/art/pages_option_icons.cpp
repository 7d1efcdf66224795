// tools/art/pages_option_icons.cpp -- the animated pictures of the options
// rows: 28 a bell for the effects (25 frames), 27 music notes (25), 26 a
// little screen (50) and 25 a globe for the language (50). Each loops
// seamlessly: frame i is the phase 2 pi i / n of one cycle.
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
// The 80 px square shrinks to 70.4 px here, leaving 8.8 px on each side. The bell needs that room:
// its widest sound ring reaches x = 85.5, pen included, which is past the square but lands near 84
// in the frame.
constexpr int kFrameSize = 88;
constexpr double kShown = 0.88;
constexpr int kShortCycle = 25;
constexpr int kLongCycle = 50;
constexpr double kPi = 3.14159265358979323846;

// The swing is a sine of the phase and the rings run a whole number of times per cycle, so the
// picture at 2 pi equals the one at 0.
void paintBell(QPainter& p, double phase) {
    const QPointF pivot(kSize / 2.0 - 4, 16);
    const double swing = 14.0 * std::sin(phase);
    // Sound rings spread on the right while it swings.
    for (int k = 0; k < 2; ++k) {
        // Each ring grows twice a cycle, half a run apart: at a quarter cycle the first is at 0.5
        // and the second wraps to 0. Alpha reaches 0 as the radius reaches 26, so the jump back to
        // radius 10 does not show.
        const double grow = std::fmod(phase / (2 * kPi) * 2.0 + k * 0.5, 1.0);
        p.setPen(QPen(withAlpha(kCream, 0.9 * (1.0 - grow)), 3.0, Qt::SolidLine, Qt::RoundCap));
        const double r = 10 + grow * 16;
        // Qt counts arc angles in sixteenths of a degree, so this spans 40 degrees either side of
        // three o'clock.
        p.drawArc(QRectF(58 - r, 42 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
    }
    p.save();
    // From here the shapes use coordinates around the pivot, which keeps the handle nearly still
    // while the mouth, 44 px below, travels furthest.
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
    // A positive angle turns clockwise and carries the mouth left; the negative offset pushes the
    // clapper further the same way, by 4.9 px at the full 14 degrees.
    clapper.addEllipse(QPointF(-swing * 0.35, 47), 5, 5);
    // The clapper goes down before the bell, which then hides the part of it above the rim at y =
    // 44.
    paintLacquered(p, clapper, kChimneyBlack, 1.5);
    paintLacquered(p, bell, kBrass, 2.5);
    QPainterPath handle;
    handle.addRoundedRect(QRectF(-5, -8, 10, 14), 4, 4);
    fillBeech(p, handle, 2801u, kLacquerRed);
    strokeWalnut(p, handle);
    p.restore();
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

void paintNotes(QPainter& p, double phase) {
    // The half-cycle offset makes one note rise as the other sinks. At phase pi / 2 the blue pair
    // is at y = 64, tilted -2 degrees, and the red note at y = 35, tilted -8.
    paintNote(p, QPointF(18, 60 + 4 * std::sin(phase)), -8 + 6 * std::sin(phase), kLacquerBlue, true);
    paintNote(p, QPointF(56, 40 + 5 * std::sin(phase + kPi)), 8 * std::sin(phase + kPi), kLacquerRed, false);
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

ArtSprite makeOptionRowSprite(int sprite) {
    // This choice and the switch below must agree: any other sprite number gets the long cycle
    // and, through the default case, the globe.
    const int frames = sprite == SpriteOptionEffects || sprite == SpriteOptionMusic ? kShortCycle : kLongCycle;
    ArtSprite out;
    for (int i = 0; i < frames; ++i) {
        QImage image = newArtImage(kFrameSize, kFrameSize);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The transforms apply to a point in reverse order: the square is centred on the origin,
        // shrunk, then placed 2 px above the frame's middle.
        p.translate(kFrameSize / 2.0, kFrameSize / 2.0 - 2);
        p.scale(kShown, kShown);
        p.translate(-kSize / 2.0, -kSize / 2.0);
        // The phase stops one step short of 2 pi (24/25 of a turn in a short cycle), so the first
        // picture is not shown twice in a row when the loop restarts.
        const double phase = 2 * kPi * i / frames;
        switch (sprite) {
        case SpriteOptionEffects: paintBell(p, phase); break;
        case SpriteOptionMusic: paintNotes(p, phase); break;
        case SpriteOptionVideoMode: paintScreen(p, phase); break;
        default: paintGlobe(p, phase); break;
        }
        p.end();
        out.push_back(centredFrame(image));
    }
    return out;
}
