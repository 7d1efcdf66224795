// tools/art/gameplay_shapes.cpp -- cell side geometry, arrows along a path
// and the round wooden token of the items.
#include "tools/art/gameplay_shapes.h"

#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "tools/art/paint_common.h"

namespace board_art {

// Coordinates run from the cell's top left with y downwards. A value outside the enum falls
// through to the cell centre.
QPointF sideMiddle(Side side) {
    switch (side) {
    case SideUp: return {kCellHalf, 0};
    case SideDown: return {kCellHalf, kCell};
    case SideLeft: return {0, kCellHalf};
    case SideRight: return {kCell, kCellHalf};
    }
    return {kCellHalf, kCellHalf};
}

// Normals of opposite sides cancel out; opposite() and sideCorner() both build on this.
QPointF sideNormal(Side side) {
    switch (side) {
    case SideUp: return {0, -1};
    case SideDown: return {0, 1};
    case SideLeft: return {-1, 0};
    case SideRight: return {1, 0};
    }
    return {0, 0};
}

// Stepping half a cell along both normals reaches the shared corner: up and right sum to (1, -1),
// giving (48, 0). The sides must be perpendicular, since an opposite pair would give the cell
// centre.
QPointF sideCorner(Side a, Side b) {
    const QPointF n = sideNormal(a) + sideNormal(b);
    return QPointF(kCellHalf, kCellHalf) + n * kCellHalf;
}

namespace {
bool opposite(Side a, Side b) {
    const QPointF n = sideNormal(a) + sideNormal(b);
    return n.x() == 0 && n.y() == 0;
}
}  // namespace

QPointF cellPathPoint(Side from, Side to, double t) {
    if (opposite(from, to)) return sideMiddle(from) + (sideMiddle(to) - sideMiddle(from)) * t;
    const QPointF corner = sideCorner(from, to);
    // Unit vectors from the corner to each side's middle. Being perpendicular, they let cosine and
    // sine sweep a quarter circle: from up to right, the corner is (48, 0) and t = 0.5 gives about
    // (31, 17).
    const QPointF uFrom = (sideMiddle(from) - corner) / kCellHalf;
    const QPointF uTo = (sideMiddle(to) - corner) / kCellHalf;
    const double theta = t * kPi / 2.0;
    return corner + (uFrom * std::cos(theta) + uTo * std::sin(theta)) * kCellHalf;
}

// 48 for a straight, about 37.7 for a curve.
double cellPathLength(Side from, Side to) {
    return opposite(from, to) ? static_cast<double>(kCell) : kCellHalf * kPi / 2.0;
}

QPainterPath roundedBox(double x, double y, double w, double h, double r) {
    QPainterPath path;
    if (r > 0)
        path.addRoundedRect(QRectF(x, y, w, h), r, r);
    else
        path.addRect(QRectF(x, y, w, h));
    return path;
}

QPainterPath disc(double x, double y, double r) { return disc(QPointF(x, y), r); }

QPainterPath disc(const QPointF& centre, double r) {
    QPainterPath path;
    path.addEllipse(centre, r, r);
    return path;
}

void beginPainter(QPainter& painter, QImage& image) {
    // The painter draws straight into the image, so the image must outlive it; callers call end()
    // before returning the image.
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QPainterPath arrowAlong(const std::function<QPointF(double)>& centre, double length, double t0, double t1,
                        double shaftHalf, double headHalf, double headLength) {
    // Turns pixels into a share of t, which holds only if the centre line moves at even speed, as
    // cellPathPoint does. A 12 px head on a 48 px straight takes 0.25 of t.
    const double tHead = t1 - headLength / length;
    const int steps = 24;
    std::vector<QPointF> left, right;
    auto normalAt = [&](double t) {
        const double e = 0.002;
        // Clamping makes the difference one-sided at the ends; only its direction matters, as it
        // is normalised next.
        QPointF d = centre(std::min(1.0, t + e)) - centre(std::max(0.0, t - e));
        const double len = std::hypot(d.x(), d.y());
        d /= (len > 0 ? len : 1.0);
        return QPointF(-d.y(), d.x());
    };
    for (int i = 0; i <= steps; ++i) {
        const double t = t0 + (tHead - t0) * i / steps;
        const QPointF p = centre(t), n = normalAt(t);
        left.push_back(p + n * shaftHalf);
        right.push_back(p - n * shaftHalf);
    }
    QPainterPath path;
    path.moveTo(left.front());
    for (size_t i = 1; i < left.size(); ++i) path.lineTo(left[i]);
    const QPointF base = centre(tHead), nb = normalAt(tHead);
    path.lineTo(base + nb * headHalf);
    path.lineTo(centre(t1));
    path.lineTo(base - nb * headHalf);
    // The second edge is walked backwards so the outline closes as one loop; the test before the
    // decrement keeps the unsigned index from wrapping.
    for (size_t i = right.size(); i-- > 0;) path.lineTo(right[i]);
    path.closeSubpath();
    return path;
}

ArtFrame frameWithHotSpot(const QImage& image, int hotX, int hotY) {
    ArtFrame frame;
    frame.image = image;
    frame.hotX = hotX;
    frame.hotY = hotY;
    return frame;
}

void paintToken(QPainter& painter, const QPointF& centre, double r, QRgb face, uint32_t seed,
                const QPointF& shadowOffset) {
    const QPainterPath rim = disc(centre, r);
    paint::paintSoftShadow(painter, rim, shadowOffset, 2.0, 0.35);
    paint::fillBeech(painter, rim, seed);
    paint::paintTopLight(painter, rim, 0.8);
    paint::strokeWalnut(painter, rim);
    // The face is inset by 3 px to leave the beech rim showing, so r must be above 3.
    const QPainterPath inner = disc(centre, r - 3.0);
    painter.fillPath(inner, QColor::fromRgb(face));
    // A dished face: darker towards the lit rim, lighter at the far side.
    QRadialGradient dish(centre + QPointF(1.5, 1.5), r - 3.0);
    dish.setColorAt(0.0, QColor(255, 255, 255, 40));
    dish.setColorAt(0.75, QColor(255, 255, 255, 0));
    dish.setColorAt(1.0, QColor(0, 0, 0, 60));
    painter.fillPath(inner, dish);
    paint::strokeWalnut(painter, inner, 1.0);
}

}  // namespace board_art
