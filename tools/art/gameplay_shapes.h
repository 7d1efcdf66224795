// tools/art/gameplay_shapes.h -- small painting pieces that the board's
// sprites share: frame set-up, side geometry of a cell, arrows, tokens.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <functional>

#include "tools/art/art.h"

namespace board_art {

constexpr double kPi = 3.14159265358979323846;
constexpr int kCell = 48;           // a board cell, pixels
constexpr double kCellHalf = 24.0;  // radius of a curve about its corner

// The four sides of a cell, as the board's masks name them.
enum Side { SideUp = 0, SideDown = 1, SideLeft = 2, SideRight = 3 };

// Middle of a side of the cell (0,0)-(48,48), and the unit vector from the
// cell centre towards it.
QPointF sideMiddle(Side side);
QPointF sideNormal(Side side);
// The corner where two perpendicular sides meet.
QPointF sideCorner(Side a, Side b);

// A point on the centre line from the middle of side `from` to the middle of
// side `to`, t in 0..1: a straight when the sides are opposite, otherwise the
// quarter circle of radius 24 about their common corner.
QPointF cellPathPoint(Side from, Side to, double t);
// Length of that centre line in pixels.
double cellPathLength(Side from, Side to);

// A rectangle with rounded corners (radius 0: square), and a circle.
QPainterPath roundedBox(double x, double y, double w, double h, double r = 0.0);
QPainterPath disc(double x, double y, double r);
QPainterPath disc(const QPointF& centre, double r);

// An antialiased painter on `image` with smooth pixmap transforms.
void beginPainter(QPainter& painter, QImage& image);

// An arrow along a centre line given as a function of t in 0..1 (length in
// pixels): shaft from `t0`, head of `headLength` px ending at `t1`.
QPainterPath arrowAlong(const std::function<QPointF(double)>& centre, double length, double t0, double t1,
                        double shaftHalf, double headHalf, double headLength);

// A frame with the given hot spot.
ArtFrame frameWithHotSpot(const QImage& image, int hotX, int hotY);

// A round wooden token of radius `r` at `centre`: beech rim, lacquered face of
// colour `face` (a soft shadow under it at `shadowOffset`), ready for a
// symbol on top.
void paintToken(QPainter& painter, const QPointF& centre, double r, QRgb face, uint32_t seed,
                const QPointF& shadowOffset = QPointF(2.0, 3.0));

}  // namespace board_art
