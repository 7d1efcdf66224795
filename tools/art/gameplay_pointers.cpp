// tools/art/gameplay_pointers.cpp -- the wooden pointer (sprite 21), the
// pulsing selector chevrons (22 and 23) and the round arrow buttons (24).
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "tools/art/gameplay_shapes.h"
#include "tools/art/paint_common.h"
#include "tools/art/sprite_makers.h"

using namespace board_art;

namespace {

constexpr int kPointerFrames = 20;
constexpr int kPointerWidth = 40, kPointerHeight = 46;
constexpr int kPointerTip = 4;  // the tip sits this far in from the corner
constexpr int kSelectorFrames = 20;
constexpr int kSelectorWidth = 40, kSelectorHeight = 40;
constexpr int kSelectorTipInset = 3;
constexpr int kButtonFrame = 62;
constexpr double kButtonRadius = 25.0;

// The classic arrow outline, tip at the origin, pointing up-left.
QPainterPath pointerPath() {
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(0, 27);
    p.lineTo(7, 21);
    p.lineTo(12.5, 33);
    p.cubicTo(13.2, 34.6, 15.2, 35.2, 16.8, 34.4);
    p.lineTo(18.2, 33.7);
    p.cubicTo(19.8, 32.9, 20.4, 31.0, 19.6, 29.4);
    p.lineTo(14.2, 18.2);
    p.lineTo(23, 18.2);
    p.closeSubpath();
    return p;
}

QImage paintPointer(int frame) {
    QImage image = newArtImage(kPointerWidth, kPointerHeight);
    QPainter p;
    beginPainter(p, image);
    p.translate(kPointerTip, kPointerTip);
    // A gentle wiggle about the tip, so the tip itself never moves.
    p.rotate(std::sin(2.0 * kPi * frame / kPointerFrames) * 5.0);
    const QPainterPath arrow = pointerPath();
    paint::paintSoftShadow(p, arrow, QPointF(2.5, 3.5), 2.0, 0.35);
    paint::fillBeech(p, arrow, 211u);
    paint::paintTopLight(p, arrow, 1.1);
    // A red lacquered band across the body, like a painted toy piece.
    p.save();
    p.setClipPath(arrow);
    QPainterPath band;
    band.addRect(QRectF(-2, 13.5, 30, 4.5));
    p.fillPath(band, QColor::fromRgb(paint::kLacquerRed));
    paint::paintTopLight(p, band, 0.8);
    p.restore();
    QPen pen(paint::withAlpha(paint::kWalnut, 0.9), 1.6);
    pen.setJoinStyle(Qt::RoundJoin);
    p.strokePath(arrow, pen);
    p.end();
    return image;
}

// A chevron pointing right, tip at the origin, body to the left.
QPainterPath chevronPath() {
    QPainterPath c;
    c.moveTo(0, 0);
    c.lineTo(-16, -15);
    c.quadTo(-18.5, -17, -21, -15);
    c.lineTo(-24.5, -12);
    c.quadTo(-26, -10, -24.5, -8);
    c.lineTo(-15, 0);
    c.lineTo(-24.5, 8);
    c.quadTo(-26, 10, -24.5, 12);
    c.lineTo(-21, 15);
    c.quadTo(-18.5, 17, -16, 15);
    c.closeSubpath();
    return c;
}

QImage paintSelector(int frame, bool pointsLeft) {
    QImage image = newArtImage(kSelectorWidth, kSelectorHeight);
    QPainter p;
    beginPainter(p, image);
    const double pulse = 0.5 + 0.5 * std::cos(2.0 * kPi * frame / kSelectorFrames);
    if (pointsLeft) {
        p.translate(kSelectorTipInset, kSelectorHeight / 2.0);
        p.scale(-1, 1);
    } else {
        p.translate(kSelectorWidth - kSelectorTipInset, kSelectorHeight / 2.0);
    }
    // It swells from its tip, which stays on the hot spot, and glows.
    const double s = 0.86 + 0.14 * pulse;
    p.scale(s, s);
    const QPainterPath chevron = chevronPath();
    // Mirrored or not, the shadow falls down right on the screen.
    paint::paintSoftShadow(p, chevron, QPointF(2.5, 3.5), 2.0, 0.35);
    const QColor lacquer = paint::mix(QColor::fromRgb(paint::kLacquerYellow), QColor(255, 236, 140), pulse * 0.6);
    p.fillPath(chevron, lacquer);
    paint::paintTopLight(p, chevron, 1.0);
    QPen pen(paint::withAlpha(paint::kWalnut, 0.9), 1.6 / s);
    pen.setJoinStyle(Qt::RoundJoin);
    p.strokePath(chevron, pen);
    p.end();
    return image;
}

// A round wooden button with a left or right arrow.
QImage paintButton(bool right, int state) {
    QImage image = newArtImage(kButtonFrame, kButtonFrame);
    QPainter p;
    beginPainter(p, image);
    const QPointF c(kButtonFrame / 2.0 - 1.0, kButtonFrame / 2.0 - 1.5);
    const bool greyed = state == 0, lit = state == 2;
    if (lit) {
        QRadialGradient glow(c, kButtonRadius + 6);
        glow.setColorAt(0.7, QColor(255, 226, 110, 230));
        glow.setColorAt(1.0, QColor(255, 230, 120, 0));
        QPainterPath halo;
        halo.addEllipse(c, kButtonRadius + 6, kButtonRadius + 6);
        p.fillPath(halo, glow);
    }
    p.setOpacity(greyed ? 0.55 : 1.0);
    QPainterPath disc;
    disc.addEllipse(c, kButtonRadius, kButtonRadius);
    paint::paintSoftShadow(p, disc);
    paint::fillBeech(p, disc, 241u);
    // Bevel: a lit rim at the top left, a dark one at the bottom right.
    QLinearGradient bevel(c + QPointF(-kButtonRadius, -kButtonRadius), c + QPointF(kButtonRadius, kButtonRadius));
    bevel.setColorAt(0.0, QColor(255, 255, 255, 120));
    bevel.setColorAt(0.5, QColor(255, 255, 255, 0));
    bevel.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.fillPath(disc, bevel);
    QPainterPath face;
    face.addEllipse(c, kButtonRadius - 4.5, kButtonRadius - 4.5);
    const QRgb faceColour =
        greyed ? 0xFFA79C8E : (lit ? paint::shade(paint::kLacquerRed, 1.15).rgb() : paint::kLacquerRed);
    p.fillPath(face, QColor::fromRgb(faceColour));
    paint::paintTopLight(p, face, 1.0);
    paint::strokeWalnut(p, face, 1.2);
    paint::strokeWalnut(p, disc);
    // The arrow: a cream triangle with a short shaft.
    QPainterPath arrow;
    const double d = right ? 1.0 : -1.0;
    arrow.moveTo(c + QPointF(d * 11.5, 0));
    arrow.lineTo(c + QPointF(-d * 1.5, -10.5));
    arrow.lineTo(c + QPointF(-d * 1.5, -4.5));
    arrow.lineTo(c + QPointF(-d * 10.0, -4.5));
    arrow.lineTo(c + QPointF(-d * 10.0, 4.5));
    arrow.lineTo(c + QPointF(-d * 1.5, 4.5));
    arrow.lineTo(c + QPointF(-d * 1.5, 10.5));
    arrow.closeSubpath();
    paint::paintSoftShadow(p, arrow, QPointF(1.0, 1.5), 1.0, 0.45);
    p.fillPath(arrow, greyed ? QColor(236, 230, 220) : QColor::fromRgb(paint::kCream));
    paint::strokeWalnut(p, arrow, 1.3);
    p.end();
    return image;
}

}  // namespace

ArtSprite makePointerSprite() {
    ArtSprite sprite;
    for (int f = 0; f < kPointerFrames; ++f)
        sprite.push_back(frameWithHotSpot(paintPointer(f), kPointerTip, kPointerTip));
    return sprite;
}

ArtSprite makeSelectorSprite(bool right) {
    // Sprite 22 (right = false) stands left of the item and points right at
    // it; sprite 23 stands right of it and points left.
    ArtSprite sprite;
    const bool pointsLeft = right;
    const int hotX = pointsLeft ? kSelectorTipInset : kSelectorWidth - kSelectorTipInset;
    for (int f = 0; f < kSelectorFrames; ++f)
        sprite.push_back(frameWithHotSpot(paintSelector(f, pointsLeft), hotX, kSelectorHeight / 2));
    return sprite;
}

ArtSprite makeArrowButtonSprite() {
    ArtSprite sprite;
    for (bool right : {false, true})
        for (int state = 0; state < 3; ++state) sprite.push_back(centredFrame(paintButton(right, state)));
    return sprite;
}
