// tools/art/gameplay_items.cpp -- the items on the track (sprites 6 to 10),
// the puff of a new car (11) and the side panel's life icon (12).
//
// Items loop over 50 frames (the game runs them at 48 a second), so every
// motion is a whole number of cycles of 2 pi f / 50.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "tools/art/gameplay_shapes.h"
#include "tools/art/paint_common.h"
#include "tools/art/sprite_makers.h"

using namespace board_art;

namespace {

constexpr int kItemFrames = 50;
constexpr int kItemFrame = 44;  // frame side: a 30 px token, its bob and shadow
constexpr double kTokenRadius = 15.0;
constexpr int kPuffFrames = 50;
constexpr int kPuffFrame = 84;
constexpr int kLifeIconFrame = 40;

enum ItemCell { ItemWagon = 2, ItemStretch = 3, ItemCompact = 4, ItemSpeed = 5, ItemLife = 6 };

// A heart of the given half width, centred on the origin.
QPainterPath heartPath(double s) {
    QPainterPath h;
    h.moveTo(0, s * 0.95);
    h.cubicTo(-s * 0.35, s * 0.62, -s * 1.05, s * 0.2, -s * 1.0, -s * 0.3);
    h.cubicTo(-s * 0.95, -s * 0.85, -s * 0.3, -s * 1.0, 0, -s * 0.5);
    h.cubicTo(s * 0.3, -s * 1.0, s * 0.95, -s * 0.85, s * 1.0, -s * 0.3);
    h.cubicTo(s * 1.05, s * 0.2, s * 0.35, s * 0.62, 0, s * 0.95);
    h.closeSubpath();
    return h;
}

QPainterPath boltPath(double s) {
    QPainterPath b;
    b.moveTo(s * 0.25, -s);
    b.lineTo(-s * 0.55, s * 0.12);
    b.lineTo(-s * 0.02, s * 0.12);
    b.lineTo(-s * 0.3, s);
    b.lineTo(s * 0.6, -s * 0.22);
    b.lineTo(s * 0.06, -s * 0.22);
    b.closeSubpath();
    return b;
}

// A symbol in lacquer colour with the walnut outline and a lit top.
void paintSymbol(QPainter& p, const QPainterPath& shape, QRgb colour) {
    paint::paintSoftShadow(p, shape, QPointF(1.0, 1.5), 1.0, 0.45);
    p.fillPath(shape, QColor::fromRgb(colour));
    paint::paintTopLight(p, shape, 1.0);
    paint::strokeWalnut(p, shape, 1.3);
}

// --- the five items ---

void paintWagonItem(QPainter& p, double phase) {
    // A little open wagon with three toy blocks, rocking on its wheels.
    p.rotate(std::sin(phase) * 6.0);
    for (double x : {-8.0, 8.0})
        for (double y : {-9.0, 9.0}) {
            const QPainterPath wheel = roundedBox(x - 3.2, y - 2.0, 6.4, 4.0, 1.6);
            paint::fillBeech(p, wheel, 5u);
            paint::strokeWalnut(p, wheel, 1.0);
            p.fillPath(disc(QPointF(x, y + (y > 0 ? 1.0 : -1.0)), 1.2), QColor(58, 40, 30));
        }
    const QPainterPath body = roundedBox(-13.0, -7.5, 26.0, 15.0, 3.5);
    paint::paintSoftShadow(p, body, QPointF(2.0, 3.0), 1.5, 0.35);
    paint::paintLacquered(p, body, paint::kLacquerRed, 2.0);
    const QRgb colours[3] = {paint::kLacquerYellow, paint::kLacquerBlue, paint::kLacquerGreen};
    for (int i = 0; i < 3; ++i) {
        const double x = -7.5 + 7.5 * i;
        const double lift = std::sin(phase * 2.0 + i * 2.1) * 0.6;
        const QPainterPath cube = roundedBox(x - 3.3, -3.3 - lift, 6.6, 6.6, 1.4);
        paint::paintSoftShadow(p, cube, QPointF(1.0, 1.5), 0.8, 0.4);
        paint::paintLacquered(p, cube, colours[i], 1.2);
    }
}

void paintSpring(QPainter& p, double phase) {
    // A brass coil across the token that stretches and relaxes.
    const double stretch = 0.5 + 0.5 * std::sin(phase);
    const double half = 6.5 + 3.5 * stretch;
    const int coils = 3;
    const double r = 6.2;
    // A helix seen from the side: loops that lean along the coil.
    QPainterPath coil;
    const int steps = 160;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double a = t * coils * 2.0 * kPi;
        const double x = -half + 2 * half * t + 3.0 * std::cos(a);
        const double y = -r * std::sin(a);
        if (i == 0) coil.moveTo(x - 2.5, y);
        coil.lineTo(x, y);
    }
    coil.lineTo(half + 2.5, 0);
    QPainterPathStroker stroker;
    stroker.setWidth(2.6);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath wire = stroker.createStroke(coil);
    paint::paintSoftShadow(p, wire, QPointF(1.0, 1.5), 1.0, 0.45);
    p.fillPath(wire, paint::shade(paint::kBrass, 1.25));
    paint::paintTopLight(p, wire, 0.8);
    QPen pen(paint::withAlpha(paint::kWalnut, 0.8), 0.8);
    p.strokePath(wire, pen);
    // End caps.
    for (double x : {-half - 3.0, half + 3.0}) {
        const QPainterPath cap = roundedBox(x - 1.6, -5.5, 3.2, 11.0, 1.4);
        paintSymbol(p, cap, paint::kCream);
    }
}

void paintCompact(QPainter& p, double phase) {
    // Two arrows pointing in, closing and opening.
    const double in = 0.5 + 0.5 * std::sin(phase);
    for (double side : {-1.0, 1.0}) {
        const double tip = side * (2.0 + 2.5 * (1.0 - in));
        QPainterPath a;
        a.moveTo(tip, 0);
        a.lineTo(tip + side * 6.0, -6.0);
        a.lineTo(tip + side * 6.0, -2.6);
        a.lineTo(tip + side * 10.5, -2.6);
        a.lineTo(tip + side * 10.5, 2.6);
        a.lineTo(tip + side * 6.0, 2.6);
        a.lineTo(tip + side * 6.0, 6.0);
        a.closeSubpath();
        paintSymbol(p, a, paint::kCream);
    }
}

void paintSpeed(QPainter& p, double phase) {
    const double pulse = 0.5 + 0.5 * std::sin(phase);
    // A warm glow behind the bolt.
    QRadialGradient glow(QPointF(0, 0), 11.0);
    glow.setColorAt(0.0, QColor(255, 240, 150, static_cast<int>(60 + 90 * pulse)));
    glow.setColorAt(1.0, QColor(255, 240, 150, 0));
    p.fillPath(disc(QPointF(0, 0), 11.0), glow);
    p.save();
    p.scale(1.0 + 0.06 * pulse, 1.0 + 0.06 * pulse);
    paintSymbol(p, boltPath(12.0), paint::kLacquerYellow);
    p.restore();
}

void paintLifeSymbol(QPainter& p, double beat, double size) {
    p.save();
    p.scale(beat, beat);
    paintSymbol(p, heartPath(size), paint::kLacquerRed);
    // A cream gleam on the upper left lobe.
    QPainterPath gleam;
    gleam.addEllipse(QPointF(-size * 0.5, -size * 0.45), size * 0.22, size * 0.14);
    p.fillPath(gleam, paint::withAlpha(paint::kCream, 0.75));
    p.restore();
}

// A heart beat: two quick swells in each loop.
double heartBeat(double phase) {
    const double a = std::pow(std::max(0.0, std::sin(phase)), 6.0);
    const double b = std::pow(std::max(0.0, std::sin(phase - 0.7)), 10.0);
    return 1.0 + 0.07 * a + 0.05 * b;
}

QImage paintItem(int cellKind, int frame) {
    QImage image = newArtImage(kItemFrame, kItemFrame);
    QPainter p;
    beginPainter(p, image);
    const double phase = 2.0 * kPi * frame / kItemFrames;
    const QPointF centre(kItemFrame / 2.0, kItemFrame / 2.0);
    // Tokens bob gently; their shadow stays on the board.
    const double bob = std::sin(phase) * 1.3;
    const QPointF at = centre + QPointF(-0.5, -0.5 - bob);
    // The wagon is a token like the others, with a small wagon on it: a car
    // drawn lying across the track would seem to stand across vertical rails.
    QRgb face = cellKind == ItemWagon ? paint::kLacquerYellow : paint::kLacquerBlue;
    if (cellKind == ItemCompact) face = paint::kLacquerGreen;
    if (cellKind == ItemSpeed) face = paint::kLacquerRed;
    if (cellKind == ItemLife) face = paint::kCream;
    // The shadow falls further as the token rises.
    paintToken(p, at, kTokenRadius, face, 101u + static_cast<uint32_t>(cellKind),
               QPointF(2.0 + bob * 0.5, 3.0 + bob * 0.8));
    p.translate(at);
    switch (cellKind) {
    case ItemWagon:
        p.scale(0.62, 0.62);
        paintWagonItem(p, phase);
        break;
    case ItemStretch: paintSpring(p, phase); break;
    case ItemCompact: paintCompact(p, phase); break;
    case ItemSpeed: paintSpeed(p, phase); break;
    default: paintLifeSymbol(p, heartBeat(phase), 8.5); break;
    }
    p.end();
    return image;
}

// --- puff ---

QImage paintPuff(int frame) {
    QImage image = newArtImage(kPuffFrame, kPuffFrame);
    QPainter p;
    beginPainter(p, image);
    p.translate(kPuffFrame / 2.0, kPuffFrame / 2.0);
    const double t = static_cast<double>(frame) / (kPuffFrames - 1);  // 0..1
    // Fades in fast, then out to nothing at the last frame.
    const double fade = std::min(1.0, t * 8.0) * std::pow(1.0 - t, 0.8);
    const double grow = 1.0 - std::pow(1.0 - t, 2.2);
    constexpr int kClouds = 9;
    for (int i = 0; i < kClouds; ++i) {
        const double angle = 2.0 * kPi * i / kClouds + 0.4 * paint::noise01(i, 0, 311u);
        const double dist = 6.0 + 24.0 * grow * (0.8 + 0.4 * paint::noise01(i, 1, 311u));
        const double r = 5.0 + 8.0 * grow * (0.7 + 0.6 * paint::noise01(i, 2, 311u));
        const QPointF c(std::cos(angle) * dist, std::sin(angle) * dist - 4.0 * grow);
        QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.3), r * 1.2);
        g.setColorAt(0.0, QColor(255, 255, 255, static_cast<int>(235 * fade)));
        g.setColorAt(0.55, QColor(246, 240, 228, static_cast<int>(190 * fade)));
        g.setColorAt(1.0, QColor(220, 214, 204, 0));
        p.fillPath(disc(c, r * 1.2), g);
    }
    // A few sparkles early on.
    if (t < 0.6) {
        const double s = (1.0 - t / 0.6);
        for (int i = 0; i < 5; ++i) {
            const double angle = 2.0 * kPi * (i + 0.5) / 5.0;
            const double dist = 10.0 + 22.0 * grow;
            const QPointF c(std::cos(angle) * dist, std::sin(angle) * dist);
            const double len = 3.5 * s + 0.5;
            QPainterPath star;
            star.moveTo(c + QPointF(0, -len));
            star.lineTo(c + QPointF(len * 0.3, -len * 0.3));
            star.lineTo(c + QPointF(len, 0));
            star.lineTo(c + QPointF(len * 0.3, len * 0.3));
            star.lineTo(c + QPointF(0, len));
            star.lineTo(c + QPointF(-len * 0.3, len * 0.3));
            star.lineTo(c + QPointF(-len, 0));
            star.lineTo(c + QPointF(-len * 0.3, -len * 0.3));
            star.closeSubpath();
            p.fillPath(star, QColor(255, 236, 160, static_cast<int>(255 * s)));
        }
    }
    p.end();
    return image;
}

}  // namespace

ArtSprite makeItemSprite(int cellKind) {
    ArtSprite sprite;
    for (int f = 0; f < kItemFrames; ++f) sprite.push_back(centredFrame(paintItem(cellKind, f)));
    return sprite;
}

ArtSprite makePuffSprite() {
    ArtSprite sprite;
    for (int f = 0; f < kPuffFrames; ++f) sprite.push_back(centredFrame(paintPuff(f)));
    return sprite;
}

ArtSprite makeLifeIconSprite() {
    QImage image = newArtImage(kLifeIconFrame, kLifeIconFrame);
    QPainter p;
    beginPainter(p, image);
    const QPointF at(kLifeIconFrame / 2.0 - 1.0, kLifeIconFrame / 2.0 - 1.5);
    paintToken(p, at, 16.0, paint::kCream, 121u);
    p.translate(at);
    paintLifeSymbol(p, 1.0, 9.0);
    p.end();
    return {centredFrame(image)};
}
