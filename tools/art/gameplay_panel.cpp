// tools/art/gameplay_panel.cpp -- the picture at the top of the play
// screen's side panel (sprite 13): a toy engine seen from the side over a
// wooden plaque with the game's name.
//
// Drawn at (950, 55), it must stay within x 878..1022 and y 5..92, above
// the word "level" at y 110: a frame of 144 by 88 with its hot spot at
// (72, 50) fills exactly that box.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "tools/art/gameplay_shapes.h"
#include "tools/art/paint_common.h"
#include "tools/art/sprite_makers.h"

using namespace board_art;

namespace {

constexpr int kPanelWidth = 144;  // the design's width, before the scale
constexpr double kShownScale = 0.7;
constexpr int kShownWidth = 101, kShownHeight = 62;  // 144 by 88 scaled
// The picture's top lands at y 27 and its bottom at y 86 on the play screen.
constexpr int kShownHotX = 50, kShownHotY = 28;
const char kGameName[] = "Ferrowick";

void paintSideWheel(QPainter& p, double x, double y, double r) {
    const QPainterPath wheel = disc(x, y, r);
    paint::fillBeech(p, wheel, 131u);
    QRadialGradient g(QPointF(x - r * 0.3, y - r * 0.3), r * 1.3);
    g.setColorAt(0.0, QColor(255, 255, 255, 70));
    g.setColorAt(1.0, QColor(0, 0, 0, 70));
    p.fillPath(wheel, g);
    paint::fillEndGrain(p, disc(x, y, r - 2.2), QPointF(x, y), 133u);
    paint::strokeWalnut(p, wheel);
    p.fillPath(disc(x, y, r * 0.3), QColor(58, 40, 30));
    p.fillPath(disc(x - 0.8, y - 0.8, r * 0.1), QColor(150, 120, 100));
}

// A friendly toy engine facing right, its wheels on the line y = base.
void paintSideEngine(QPainter& p, double cx, double base) {
    const double left = cx - 40, right = cx + 36;
    // Shadow on the plaque below.
    QPainterPath ground;
    ground.addEllipse(QRectF(left, base - 3, right - left + 6, 8));
    paint::paintSoftShadow(p, ground, QPointF(2, 2), 2.5, 0.45);
    // Chassis.
    const QPainterPath chassis = roundedBox(left + 2, base - 15, right - left - 2, 7, 2.5);
    paint::paintLacquered(p, chassis, paint::kChimneyBlack, 1.5);
    // Cab at the back with a window and a black roof.
    const QPainterPath cab = roundedBox(left + 3, base - 42, 26, 29, 3);
    paint::paintLacquered(p, cab, paint::kLacquerRed, 2.0);
    const QPainterPath window = roundedBox(left + 9, base - 36, 14, 10, 3);
    p.fillPath(window, QColor(255, 240, 200));
    paint::strokeWalnut(p, window, 1.2);
    const QPainterPath roof = roundedBox(left, base - 46, 32, 6, 3);
    paint::paintLacquered(p, roof, paint::kChimneyBlack, 1.5);
    // Boiler: a red cylinder lying along the engine.
    const QRectF boilerBox(left + 28, base - 33, right - left - 31, 19);
    const QPainterPath boiler = roundedBox(boilerBox.x(), boilerBox.y(), boilerBox.width(), boilerBox.height(), 8);
    paint::paintSoftShadow(p, boiler, QPointF(2, 2), 1.5, 0.3);
    QLinearGradient bg(0, boilerBox.top(), 0, boilerBox.bottom());
    bg.setColorAt(0.0, paint::shade(paint::kLacquerRed, 1.35));
    bg.setColorAt(0.35, QColor::fromRgb(paint::kLacquerRed));
    bg.setColorAt(1.0, paint::shade(paint::kLacquerRed, 0.6));
    p.fillPath(boiler, bg);
    for (double x : {boilerBox.left() + 12, boilerBox.left() + 26}) {
        QLinearGradient band(0, boilerBox.top(), 0, boilerBox.bottom());
        band.setColorAt(0.0, paint::shade(paint::kBrass, 1.4));
        band.setColorAt(1.0, paint::shade(paint::kBrass, 0.65));
        p.fillRect(QRectF(x, boilerBox.top() + 0.5, 2.6, boilerBox.height() - 1), band);
    }
    paint::strokeWalnut(p, boiler);
    // Dome and chimney with its brass band.
    const QPainterPath dome = roundedBox(boilerBox.left() + 17, boilerBox.top() - 6, 9, 8, 4);
    paint::paintLacquered(p, dome, paint::kBrass, 1.2);
    const double chimneyX = right - 12;
    const QPainterPath stack = roundedBox(chimneyX - 4, boilerBox.top() - 11, 8, 12, 1.5);
    paint::paintLacquered(p, stack, paint::kChimneyBlack, 1.5);
    const QPainterPath lip = roundedBox(chimneyX - 5.5, boilerBox.top() - 13, 11, 4.5, 1.5);
    paint::paintLacquered(p, lip, paint::kChimneyBlack, 1.2);
    const QPainterPath brass = roundedBox(chimneyX - 4.6, boilerBox.top() - 6, 9.2, 2.6, 1);
    p.fillPath(brass, QColor::fromRgb(paint::kBrass));
    paint::strokeWalnut(p, brass, 0.8);
    // A smiling face on the boiler's front.
    const double fx = boilerBox.right() - 3.5, fy = boilerBox.center().y();
    p.fillPath(disc(fx - 1.5, fy - 3, 1.3), QColor(40, 25, 20));
    QPen smile(QColor(40, 25, 20), 1.3);
    smile.setCapStyle(Qt::RoundCap);
    p.setPen(smile);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(fx - 5, fy - 2, 5, 5), 200 * 16, 110 * 16);
    p.fillPath(disc(fx - 4.2, fy + 0.6, 1.4), QColor(255, 150, 140, 170));
    // Buffer and wheels.
    const QPainterPath buffer = roundedBox(right - 1, base - 14, 5, 5, 2);
    paint::paintLacquered(p, buffer, paint::kBrass, 1.0);
    paintSideWheel(p, left + 14, base - 8, 8);
    paintSideWheel(p, cx + 6, base - 7, 7);
    paintSideWheel(p, right - 9, base - 7, 7);
}

}  // namespace

ArtSprite makePanelTopSprite() {
    // Painted at the design size, scaled to sit inside the panel's tray with
    // room on every side: the game draws it at (950, 55), between the tray's
    // top edge (y 10) and the first word sign (from y 93).
    QImage image = newArtImage(kShownWidth, kShownHeight);
    QPainter p;
    beginPainter(p, image);
    p.scale(kShownScale, kShownScale);
    // The plaque: a beech board with bevelled, rounded edges.
    const QPainterPath plaque = roundedBox(3, 50, kPanelWidth - 10, 32, 8);
    paint::paintSoftShadow(p, plaque);
    paint::fillBeech(p, plaque, 137u);
    QLinearGradient bevel(0, 50, 0, 82);
    bevel.setColorAt(0.0, QColor(255, 255, 255, 90));
    bevel.setColorAt(0.2, QColor(255, 255, 255, 0));
    bevel.setColorAt(0.85, QColor(0, 0, 0, 0));
    bevel.setColorAt(1.0, QColor(0, 0, 0, 70));
    p.fillPath(plaque, bevel);
    paint::strokeWalnut(p, plaque);
    for (double x : {11.0, kPanelWidth - 15.0}) {
        const QPainterPath peg = disc(x, 66, 2.4);
        paint::fillEndGrain(p, peg, QPointF(x, 66), 139u);
        paint::strokeWalnut(p, peg, 1.0);
    }
    const QFont font = paint::artFont(paint::FontFace::Rounded, 23.0);
    paint::paintOutlinedPath(
        p,
        [&] {
            QPainterPath path = paint::textPath(font, kGameName);
            const QRectF ink = path.boundingRect();
            path.translate(QPointF((kPanelWidth - 4) / 2.0, 66.0) - ink.center());
            return path;
        }(),
        2.0, paint::kCream, false);
    paintSideEngine(p, kPanelWidth / 2.0 - 2.0, 49.0);
    p.end();
    return {frameWithHotSpot(image, kShownHotX, kShownHotY)};
}
