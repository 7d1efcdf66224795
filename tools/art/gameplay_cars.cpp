// tools/art/gameplay_cars.cpp -- the engine, the starting car and the four
// wagons (sprites 0 to 5), each in 320 frames: four straight blocks of 40
// wheel steps and 160 headings.
//
// A car is drawn in its own coordinates, facing up (front at negative y),
// centre at the origin; the painter turns it. Light and shadow are placed in
// screen space, so they stay top left whatever the heading.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "tools/art/gameplay_shapes.h"
#include "tools/art/paint_common.h"
#include "tools/art/sprite_makers.h"

using namespace board_art;

namespace {

constexpr int kCarFrame = 72;    // room for a 48 px car at any heading, with shadow
constexpr int kWheelSteps = 40;  // wheel animation: 40 steps over 40 px
constexpr int kHeadings = 160;   // rotated frames, 2.25 degrees apart
constexpr double kHeadingStep = 360.0 / kHeadings;
// One wheel turn per 40 px of travel: radius 40 / (2 pi).
constexpr double kWheelRadius = kWheelSteps / (2.0 * kPi);
constexpr double kBodyHalfWidth = 10.5;
constexpr double kWheelOuter = 15.0;  // half the car's width over the wheels
constexpr double kCouplingReach = 20.0;
constexpr QRgb kLogBark = 0xFF8E5B34;

enum CarKind { KindEngine = 0, KindTender = 1, KindBlocks = 2, KindTank = 3, KindLogs = 4, KindBalls = 5 };

double carLength(int kind) { return kind == KindTender ? 44.0 : 48.0; }

// The screen's light direction (from the top left, towards the bottom right
// reversed) in the car's own coordinates: x, y of a unit vector pointing at
// the light.
QPointF localLight(const QPainter& p) {
    QPointF v = paint::logicalVector(p, QPointF(-0.62, -0.78));
    const double len = std::hypot(v.x(), v.y());
    return len > 0 ? v / len : v;
}

// Shading of a cylinder lying along the car (axis along y, alongX = false)
// or across it (axis along x): a gradient across the axis lit from the
// screen's top left.
void fillCylinder(QPainter& p, const QPainterPath& shape, const QRectF& box, QRgb base, bool axisAlongY) {
    const QPointF light = localLight(p);
    const double lz = 0.75, lxy = 0.66;
    QLinearGradient g =
        axisAlongY ? QLinearGradient(box.left(), 0, box.right(), 0) : QLinearGradient(0, box.top(), 0, box.bottom());
    const double towards = axisAlongY ? light.x() : light.y();
    for (int i = 0; i <= 8; ++i) {
        const double u = -1.0 + 2.0 * i / 8.0;
        const double n = std::sqrt(std::max(0.0, 1.0 - u * u));
        const double lit = u * towards * lxy + n * lz;  // 0..~1
        const double f = 0.55 + 0.6 * lit;
        g.setColorAt(i / 8.0, f >= 1.0 ? paint::shade(base, 1.0 + (f - 1.0) * 0.9) : paint::shade(base, f));
    }
    p.fillPath(shape, g);
}

// --- wheels ---

// The wheel phase is the car's travel s in pixels (mod 40): the tread of a
// wheel seen from above moves forward relative to the car as it rolls.
void paintWheel(QPainter& p, double side, double axleY, double travel, uint32_t seed) {
    const double r = kWheelRadius;
    const double x0 = side > 0 ? kBodyHalfWidth - 1.5 : -kWheelOuter;
    const double w = kWheelOuter - kBodyHalfWidth + 1.5;
    const QRectF box(x0, axleY - r, w, 2.0 * r);
    const QPainterPath peg = roundedBox(box.x(), box.y(), box.width(), box.height(), 2.2);
    paint::fillBeech(p, peg, seed);
    fillCylinder(p, peg, box, paint::kBeechBody, false);
    // Tread grooves: six around the rim, those on top visible.
    p.save();
    p.setClipPath(peg);
    const double turn = travel / r;
    for (int j = 0; j < 6; ++j) {
        const double beta = turn + 2.0 * kPi * j / 6.0;
        if (std::cos(beta) <= 0.15) continue;
        const double y = axleY - r * std::sin(beta);
        QPen pen(paint::withAlpha(paint::kWalnut, 0.55 * std::cos(beta)), 1.1);
        p.setPen(pen);
        p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    }
    p.restore();
    paint::strokeWalnut(p, peg, 1.2);
    // The dark hub at the axle's end.
    const QPainterPath hub = disc(side * (kWheelOuter - 1.2), axleY, 2.1);
    p.fillPath(hub, QColor(58, 40, 30));
    p.fillPath(disc(side * (kWheelOuter - 1.2) - 0.5, axleY - 0.6, 0.8), QColor(140, 110, 90));
}

// The base plate with a coupling hook at each end, where the game's white
// coupling line meets the car.
void paintChassis(QPainter& p, double half, QRgb colour) {
    const double hookY = kCouplingReach;
    for (double end : {-1.0, 1.0}) {
        const QPainterPath hook = roundedBox(-2.2, end > 0 ? hookY - 1.0 : -hookY - 3.4, 4.4, 4.4, 1.6);
        p.fillPath(hook, QColor(70, 70, 72));
        paint::strokeWalnut(p, hook, 1.0);
    }
    const QPainterPath plate =
        roundedBox(-kBodyHalfWidth - 0.5, -half + 2.5, 2.0 * kBodyHalfWidth + 1.0, 2.0 * half - 5.0, 3.0);
    paint::paintLacquered(p, plate, colour, 1.5);
}

// Two axles of wheels under a base plate: what every car stands on.
void paintRunningGear(QPainter& p, double half, double frontAxle, double rearAxle, double travel, uint32_t seed,
                      QRgb chassis) {
    for (double axle : {frontAxle, rearAxle}) {
        paintWheel(p, -1.0, axle, travel, seed);
        paintWheel(p, 1.0, axle, travel, seed + 10u);
        ++seed;
    }
    paintChassis(p, half, chassis);
}

// --- the six cars ---

void paintEngine(QPainter& p, double travel) {
    const double half = 24.0;
    paintRunningGear(p, half, -13.0, 12.0, travel, 11u, paint::shade(paint::kLacquerRed, 0.55).rgb());
    // Buffer beam with two brass buffers.
    const QPainterPath beam = roundedBox(-10.5, -half + 1.0, 21.0, 3.6, 1.5);
    paint::paintLacquered(p, beam, paint::kLacquerRed, 1.0);
    for (double x : {-7.0, 7.0}) {
        const QPainterPath buffer = disc(x, -half + 1.2, 1.8);
        p.fillPath(buffer, QColor::fromRgb(paint::kBrass));
        paint::strokeWalnut(p, buffer, 1.0);
    }
    // Boiler: a red cylinder along the car with brass bands.
    const QRectF boilerBox(-8.5, -21.0, 17.0, 28.0);
    const QPainterPath boiler = roundedBox(boilerBox.x(), boilerBox.y(), boilerBox.width(), boilerBox.height(), 7.0);
    paint::paintSoftShadow(p, boiler, QPointF(1.5, 2.0), 1.5, 0.3);
    fillCylinder(p, boiler, boilerBox, paint::kLacquerRed, true);
    paint::paintTopLight(p, boiler, 0.5);
    for (double y : {-10.0, 1.0}) {
        const QPainterPath band = roundedBox(-8.5, y - 0.9, 17.0, 1.8, 0.9);
        fillCylinder(p, band, QRectF(-8.5, y - 1, 17, 2), paint::kBrass, true);
    }
    paint::strokeWalnut(p, boiler);
    // Brass dome.
    const QPainterPath dome = disc(0, -4.5, 3.6);
    QRadialGradient dg(paint::logicalVector(p, QPointF(-1.2, -1.2)) + QPointF(0, -4.5), 4.0);
    dg.setColorAt(0.0, paint::shade(paint::kBrass, 1.45));
    dg.setColorAt(1.0, paint::shade(paint::kBrass, 0.75));
    paint::paintSoftShadow(p, dome, QPointF(1.5, 2.0), 1.2, 0.35);
    p.fillPath(dome, dg);
    paint::strokeWalnut(p, dome, 1.0);
    // Chimney: a brass band around a black stack, a dark mouth on top.
    const QPointF chimney(0, -15.0);
    const QPainterPath band = disc(chimney.x(), chimney.y(), 5.4);
    paint::paintSoftShadow(p, band, QPointF(2.5, 3.5), 1.8, 0.4);
    QRadialGradient bg(chimney + paint::logicalVector(p, QPointF(-1.8, -1.8)), 6.0);
    bg.setColorAt(0.0, paint::shade(paint::kBrass, 1.4));
    bg.setColorAt(1.0, paint::shade(paint::kBrass, 0.7));
    p.fillPath(band, bg);
    paint::strokeWalnut(p, band, 1.0);
    const QPainterPath stack = disc(chimney.x(), chimney.y(), 4.0);
    QRadialGradient sg(chimney + paint::logicalVector(p, QPointF(-1.5, -1.5)), 4.5);
    sg.setColorAt(0.0, QColor(96, 96, 96));
    sg.setColorAt(1.0, QColor::fromRgb(paint::kChimneyBlack));
    p.fillPath(stack, sg);
    p.fillPath(disc(chimney.x(), chimney.y(), 2.2), QColor(18, 18, 18));
    // Cab: a red block with an overhanging black roof.
    const QPainterPath cab = roundedBox(-11.0, 5.5, 22.0, 17.0, 3.0);
    paint::paintLacquered(p, cab, paint::kLacquerRed, 2.0);
    // Its roof curves from side to side: a black cylinder across the car.
    const QRectF roofBox(-10.0, 8.5, 20.0, 12.0);
    const QPainterPath roof = roundedBox(roofBox.x(), roofBox.y(), roofBox.width(), roofBox.height(), 3.5);
    paint::paintSoftShadow(p, roof, QPointF(1.5, 2.0), 1.4, 0.35);
    fillCylinder(p, roof, roofBox, 0xFF3A3A3E, false);
    paint::paintTopLight(p, roof, 0.6);
    paint::strokeWalnut(p, roof);
    // A cream stripe along the roof's ridge.
    const QPainterPath stripe = roundedBox(-8.5, 13.7, 17.0, 1.6, 0.8);
    p.fillPath(stripe, paint::withAlpha(paint::kCream, 0.85));
    // Headlamp on the front.
    const QPainterPath lamp = disc(0, -21.6, 1.9);
    p.fillPath(lamp, QColor(255, 236, 150));
    paint::strokeWalnut(p, lamp, 1.0);
}

void paintTender(QPainter& p, double travel) {
    const double half = 22.0;
    paintRunningGear(p, half, -11.0, 11.0, travel, 21u, paint::kChimneyBlack);
    // A beech box with walls, full of coal.
    const QPainterPath box = roundedBox(-11.5, -19.5, 23.0, 39.0, 4.0);
    paint::paintSoftShadow(p, box, QPointF(1.5, 2.0), 1.5, 0.3);
    paint::fillBeech(p, box, 23u);
    paint::paintTopLight(p, box, 0.7);
    paint::strokeWalnut(p, box);
    const QPainterPath hold = roundedBox(-9.0, -16.5, 18.0, 33.0, 2.5);
    p.fillPath(hold, QColor(40, 36, 34));
    // Coal lumps, lit from the screen's top left.
    const QPointF light = paint::logicalVector(p, QPointF(-0.8, -0.8));
    for (int i = 0; i < 26; ++i) {
        const double x = -6.5 + 13.0 * paint::noise01(i, 1, 77u);
        const double y = -14.0 + 28.0 * paint::noise01(i, 2, 77u);
        const double r = 2.0 + 1.4 * paint::noise01(i, 3, 77u);
        const QPainterPath lump = disc(x, y, r);
        QRadialGradient g(QPointF(x, y) + light * r * 0.6, r * 1.3);
        g.setColorAt(0.0, QColor(110, 110, 118));
        g.setColorAt(0.5, QColor(48, 48, 52));
        g.setColorAt(1.0, QColor(22, 22, 24));
        p.save();
        p.setClipPath(hold);
        p.fillPath(lump, g);
        p.restore();
    }
    paint::strokeWalnut(p, hold, 1.0);
    // Red end boards tie it to the engine's colours.
    for (double y : {-19.5, 16.5}) {
        const QPainterPath board = roundedBox(-11.5, y, 23.0, 3.0, 1.5);
        paint::paintLacquered(p, board, paint::kLacquerRed, 1.0);
    }
}

// A lacquered cube seen from above with a touch of depth.
void paintCube(QPainter& p, double x, double y, double size, QRgb colour) {
    const QPainterPath cube = roundedBox(x - size / 2, y - size / 2, size, size, 2.0);
    paint::paintSoftShadow(p, cube, QPointF(2.0, 2.5), 1.5, 0.35);
    paint::paintLacquered(p, cube, colour, 2.0);
}

void paintBlocksWagon(QPainter& p, double travel) {
    const double half = 24.0;
    paintRunningGear(p, half, -13.0, 13.0, travel, 31u, paint::kLacquerRed);
    const QPainterPath deck = roundedBox(-11.0, -20.5, 22.0, 41.0, 3.5);
    paint::paintLacquered(p, deck, paint::kLacquerRed, 1.5);
    paintCube(p, 0.0, -12.5, 12.0, paint::kLacquerYellow);
    paintCube(p, 0.0, 0.5, 12.5, paint::kLacquerBlue);
    paintCube(p, 0.0, 13.0, 12.0, paint::kLacquerGreen);
    // A letter-free dot on each cube, like a toy's painted face.
    for (double y : {-12.5, 0.5, 13.0}) p.fillPath(disc(-1.0, y - 1.0, 1.6), QColor(255, 255, 255, 150));
}

void paintTankWagon(QPainter& p, double travel) {
    const double half = 24.0;
    paintRunningGear(p, half, -13.0, 13.0, travel, 41u, paint::kChimneyBlack);
    const QRectF tankBox(-10.5, -20.5, 21.0, 41.0);
    const QPainterPath tank = roundedBox(tankBox.x(), tankBox.y(), tankBox.width(), tankBox.height(), 9.0);
    paint::paintSoftShadow(p, tank, QPointF(2.0, 3.0), 1.8, 0.35);
    fillCylinder(p, tank, tankBox, paint::kLacquerBlue, true);
    paint::paintTopLight(p, tank, 0.45);
    for (double y : {-9.0, 9.0}) {
        const QPainterPath band = roundedBox(-10.5, y - 1.0, 21.0, 2.0, 1.0);
        fillCylinder(p, band, QRectF(-10.5, y - 1, 21, 2), paint::kCream, true);
    }
    paint::strokeWalnut(p, tank);
    // Filler cap in the middle.
    const QPainterPath cap = disc(0, 0, 3.6);
    paint::paintSoftShadow(p, cap, QPointF(1.5, 2.0), 1.2, 0.4);
    QRadialGradient g(paint::logicalVector(p, QPointF(-1.2, -1.2)), 4.0);
    g.setColorAt(0.0, paint::shade(paint::kBrass, 1.45));
    g.setColorAt(1.0, paint::shade(paint::kBrass, 0.72));
    p.fillPath(cap, g);
    paint::strokeWalnut(p, cap, 1.0);
}

void paintLogWagon(QPainter& p, double travel) {
    const double half = 24.0;
    paintRunningGear(p, half, -13.0, 13.0, travel, 51u, paint::kLacquerGreen);
    const QPainterPath deck = roundedBox(-11.0, -20.5, 22.0, 41.0, 3.0);
    paint::paintLacquered(p, deck, paint::kLacquerGreen, 1.5);
    // Three logs along the car, the middle one on top.
    const double xs[3] = {-5.6, 5.6, 0.0};
    const double lengths[3] = {36.0, 34.0, 38.0};
    for (int i = 0; i < 3; ++i) {
        const double r = i == 2 ? 5.2 : 4.7;
        const QRectF box(xs[i] - r, -lengths[i] / 2, 2 * r, lengths[i]);
        const QPainterPath log = roundedBox(box.x(), box.y(), box.width(), box.height(), 2.0);
        paint::paintSoftShadow(p, log, QPointF(1.5, 2.0), 1.4, 0.35);
        // Bark-brown logs, so that the load stands out on the beech track.
        fillCylinder(p, log, box, kLogBark, true);
        p.save();
        p.setOpacity(0.3);
        paint::fillBeech(p, log, 57u + static_cast<uint32_t>(i));
        p.restore();
        // The sawn ends.
        for (double end : {box.top(), box.bottom() - 2.6}) {
            const QPainterPath cut = roundedBox(box.x() + 0.4, end, box.width() - 0.8, 2.6, 1.2);
            paint::fillEndGrain(p, cut, QPointF(xs[i], end + 1.3), 59u + static_cast<uint32_t>(i));
        }
        paint::strokeWalnut(p, log, 1.2);
    }
    // Stakes at the corners hold the load.
    for (double x : {-10.5, 10.5})
        for (double y : {-17.0, 17.0}) {
            const QPainterPath stake = disc(x, y, 1.9);
            p.fillPath(stake, paint::shade(paint::kLacquerGreen, 0.6));
            paint::strokeWalnut(p, stake, 1.0);
        }
}

void paintBallsWagon(QPainter& p, double travel) {
    const double half = 24.0;
    paintRunningGear(p, half, -13.0, 13.0, travel, 61u, paint::kLacquerYellow);
    // An open tub: yellow walls around a darker floor.
    const QPainterPath tub = roundedBox(-11.5, -21.0, 23.0, 42.0, 5.0);
    paint::paintSoftShadow(p, tub, QPointF(2.0, 3.0), 1.8, 0.35);
    paint::paintLacquered(p, tub, paint::kLacquerYellow, 2.0);
    const QPainterPath floor = roundedBox(-8.5, -17.5, 17.0, 35.0, 3.0);
    p.fillPath(floor, paint::shade(paint::kLacquerYellow, 0.55));
    // Inner wall shade on the lit side (the wall casts onto the floor).
    p.save();
    p.setClipPath(floor);
    paint::paintSoftShadow(p, tub.subtracted(floor), QPointF(1.5, 2.0), 1.5, 0.45);
    p.restore();
    // Balls in the four lacquer colours and cream.
    const QRgb colours[4] = {paint::kLacquerRed, paint::kLacquerBlue, paint::kLacquerGreen, paint::kCream};
    const QPointF light = paint::logicalVector(p, QPointF(-1.0, -1.0));
    const double spots[6][2] = {{-3.8, -12.0}, {3.8, -8.0}, {-3.7, -2.5}, {3.7, 3.5}, {-3.7, 9.0}, {3.6, 13.0}};
    for (int i = 0; i < 6; ++i) {
        const QPointF c(spots[i][0], spots[i][1]);
        const QPainterPath ball = disc(c.x(), c.y(), 4.2);
        paint::paintSoftShadow(p, ball, QPointF(1.5, 2.0), 1.2, 0.4);
        const QRgb col = colours[i % 4];
        QRadialGradient g(c + light * 1.8, 6.0);
        g.setColorAt(0.0, paint::shade(col, 1.5));
        g.setColorAt(0.35, QColor::fromRgb(col));
        g.setColorAt(1.0, paint::shade(col, 0.6));
        p.fillPath(ball, g);
        paint::strokeWalnut(p, ball, 1.0);
    }
}

void paintCarBody(QPainter& p, int kind, double travel) {
    switch (kind) {
    case KindEngine: paintEngine(p, travel); break;
    case KindTender: paintTender(p, travel); break;
    case KindBlocks: paintBlocksWagon(p, travel); break;
    case KindTank: paintTankWagon(p, travel); break;
    case KindLogs: paintLogWagon(p, travel); break;
    default: paintBallsWagon(p, travel); break;
    }
}

// The car's outline from above, for its shadow on the board.
QPainterPath carSilhouette(int kind) {
    const double half = carLength(kind) / 2.0;
    QPainterPath s = roundedBox(-kWheelOuter + 0.5, -half + 2.0, 2.0 * kWheelOuter - 1.0, 2.0 * half - 4.0, 4.0);
    return s;
}

// One frame: the car turned `degrees` counter-clockwise on screen from facing
// up, wheels at travel `travel`.
ArtFrame paintCarFrame(int kind, double degrees, double travel) {
    QImage image = newArtImage(kCarFrame, kCarFrame);
    QPainter p;
    beginPainter(p, image);
    p.translate(kCarFrame / 2.0, kCarFrame / 2.0);
    p.rotate(-degrees);  // Qt turns clockwise on screen
    paint::paintSoftShadow(p, carSilhouette(kind));
    paintCarBody(p, kind, travel);
    p.end();
    return frameWithHotSpot(image, kCarFrame / 2, kCarFrame / 2);
}

}  // namespace

ArtSprite makeCarSprite(int kind) {
    ArtSprite sprite;
    sprite.reserve(2 * kHeadings);
    // Straight blocks. The game picks step f from the car's centre M:
    // up (My + 20) mod 40, down the same + 40, left (Mx + 20) mod 40 + 80,
    // right + 120. The distance travelled s follows: moving up or left the
    // coordinate falls, so s = 20 - f; moving down or right s = f - 20.
    struct Block {
        double degrees;
        double sign;
    };
    const Block blocks[4] = {{0.0, -1.0}, {180.0, 1.0}, {90.0, -1.0}, {270.0, 1.0}};
    for (const Block& block : blocks)
        for (int f = 0; f < kWheelSteps; ++f)
            sprite.push_back(paintCarFrame(kind, block.degrees, block.sign * (f - 20)));
    for (int k = 0; k < kHeadings; ++k) sprite.push_back(paintCarFrame(kind, k * kHeadingStep, 0.0));
    return sprite;
}
