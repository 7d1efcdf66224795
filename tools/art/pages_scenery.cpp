// tools/art/pages_scenery.cpp -- the toy pieces of the page scenes.
#include "tools/art/pages_scenery.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "tools/art/pages_common.h"

namespace pages {

using namespace paint;

namespace {

// Turns a line into the area it would cover at `width`, so that the track can be filled, shaded
// and outlined like any other shape. The flat cap ends the area exactly at the path's ends.
QPainterPath strokeOf(const QPainterPath& path, double width, Qt::PenCapStyle cap = Qt::FlatCap) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The simplification removes edges that cross each other in tight bends, which would otherwise
    // show up when the outline is stroked.
    return stroker.createStroke(path).simplified();
}

// Runs `paint` with the painter moved to `centre` and turned to `headingDeg`.
template <typename Paint>
void atPose(QPainter& painter, const QPointF& centre, double headingDeg, double scale, Paint paint) {
    // Save and restore bracket the call, so a pose does not leak into the next piece. Points are
    // scaled first, then turned, then moved: at scale 0.45 an engine's nose, 24 units ahead, lands
    // 10.8 px from the centre along its heading.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    painter.rotate(headingDeg);
    painter.scale(scale, scale);
    paint();
    painter.restore();
}

QPainterPath box(double x, double y, double w, double h, double r) { return roundedBox(QRectF(x, y, w, h), r); }

void paintWheels(QPainter& p, double halfLength) {
    for (double x : {-halfLength * 0.55, halfLength * 0.55})
        for (double y : {-15.5, 15.5}) {
            QPainterPath peg;
            peg.addEllipse(QPointF(x, y), 4.5, 3.0);
            fillEndGrain(p, peg, QPointF(x, y), 51u);
            strokeWalnut(p, peg, 1.2);
            QPainterPath hub;
            hub.addEllipse(QPointF(x, y), 1.4, 1.1);
            p.fillPath(hub, QColor::fromRgb(kWalnut));
        }
}

}  // namespace

// The scale applies to the three stroke widths, while the shadow and the outlines keep their size
// in pixels. A track at 0.45 is 9.9 px wide but still has a 1.5 px outline.
void paintTrackAlong(QPainter& painter, const QPainterPath& path, double scale) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath body = strokeOf(path, 22.0 * scale);
    paintSoftShadow(painter, body, QPointF(2.0, 3.0), 2.5, 0.30);
    fillBeech(painter, body, 4242u, kBeechBody);
    paintTopLight(painter, body, 0.25);
    // The two grooves, 5 px either side of the middle.
    const QPainterPath outer = strokeOf(path, 14.0 * scale), inner = strokeOf(path, 6.0 * scale);
    // Taking the 6 px strip out of the 14 px one leaves two bands from 3 to 7 px off the middle.
    // Both strips end flat at the same place, so the grooves run open to the ends of the track.
    const QPainterPath grooves = outer.subtracted(inner);
    painter.fillPath(grooves, shade(kBeechGroove, 0.92));
    painter.setPen(QPen(withAlpha(kWalnut, 0.35), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(grooves);
    // The body's outline comes last, over the ends of the grooves.
    strokeWalnut(painter, body, 1.5);
    painter.restore();
}

// Seen from above and facing +x, so heading 0 points right and positive headings turn clockwise.
// The parts are painted from the lowest to the highest, each covering the one beneath.
void paintToyEngine(QPainter& painter, const QPointF& centre, double headingDeg, double scale) {
    atPose(painter, centre, headingDeg, scale, [&] {
        const QPainterPath chassis = box(-24, -13, 48, 26, 6);
        paintSoftShadow(painter, chassis);
        paintWheels(painter, 24);
        paintLacquered(painter, chassis, kLacquerRed, 2.5);
        // The boiler runs forward, the cab stands at the back.
        const QPainterPath boiler = box(-4, -9, 25, 18, 9);
        // The corner radius is half the boiler's height, which makes its ends round. It starts 1
        // unit ahead of the cab.
        paintLacquered(painter, boiler, shade(kLacquerRed, 0.9).rgba(), 2.0);
        const QPainterPath cab = box(-22, -12, 17, 24, 4);
        paintLacquered(painter, cab, kLacquerBlue, 3.0);
        // The chimney, painted next on the same centre, leaves a brass ring 1.8 units wide.
        QPainterPath band;
        band.addEllipse(QPointF(12, 0), 6.2, 6.2);
        painter.fillPath(band, QColor::fromRgb(kBrass));
        strokeWalnut(painter, band, 1.0);
        QPainterPath chimney;
        chimney.addEllipse(QPointF(12, 0), 4.4, 4.4);
        painter.fillPath(chimney, QColor::fromRgb(kChimneyBlack));
        QPainterPath dome;
        dome.addEllipse(QPointF(2, 0), 3.4, 3.4);
        paintLacquered(painter, dome, kBrass, 1.0);
    });
}

// Shares the engine's axis and body width, so both fit the same track. `colour` sets the bed and
// the well; the two loads keep their own colours.
void paintToyWagon(QPainter& painter, const QPointF& centre, double headingDeg, QRgb colour, double scale) {
    atPose(painter, centre, headingDeg, scale, [&] {
        const QPainterPath bed = box(-22, -13, 44, 26, 5);
        paintSoftShadow(painter, bed);
        paintWheels(painter, 22);
        paintLacquered(painter, bed, colour, 2.5);
        const QPainterPath well = box(-17, -8.5, 34, 17, 3);
        // The well is darkened to look sunken, which also sets off the yellow load on a yellow
        // wagon.
        painter.fillPath(well, shade(colour, 0.6));
        paintLacquered(painter, box(-14, -7, 12, 12, 2), kLacquerYellow, 2.0);
        paintLacquered(painter, box(1, -6, 13, 12, 2), kLacquerGreen, 2.0);
    });
}

void paintToyTree(QPainter& painter, const QPointF& centre, double size, uint32_t seed) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double r = size / 2.0;
    QPainterPath crown;
    // A lumpy round crown: a few overlapping balls.
    for (int i = 0; i < 5; ++i) {
        // 1.2566 radians is a fifth of a turn. The noise changes the angle but not the distance,
        // so the seed alters the lumps without altering the reach.
        const double a = i * 1.2566 + noise01(i, 1, seed) * 0.6;
        const QPointF c = centre + QPointF(std::cos(a), std::sin(a)) * r * 0.32;
        crown.addEllipse(c, r * 0.62, r * 0.62);
    }
    // Must be set before the shapes are merged: under the default odd-even rule, areas covered by
    // two balls would count as outside the crown.
    crown.setFillRule(Qt::WindingFill);
    crown = crown.simplified();
    paintSoftShadow(painter, crown, QPointF(4.0, 5.0), 3.5, 0.33);
    // The light's centre is up and to the left of the crown's, so the darkest green falls at the
    // lower right.
    QRadialGradient leaf(centre - QPointF(r * 0.35, r * 0.35), r * 1.3);
    leaf.setColorAt(0.0, shade(kLacquerGreen, 1.25));
    leaf.setColorAt(0.55, QColor::fromRgb(kLacquerGreen));
    leaf.setColorAt(1.0, shade(kLacquerGreen, 0.55));
    painter.fillPath(crown, leaf);
    strokeWalnut(painter, crown, 1.5);
    QPainterPath top;
    top.addEllipse(centre - QPointF(r * 0.12, r * 0.12), r * 0.16, r * 0.16);
    fillEndGrain(painter, top, centre, seed);
    strokeWalnut(painter, top, 1.0);
    painter.restore();
}

// The house is placed upright in page coordinates, without a heading or scale, so shingles and
// outlines keep their pixel size on a house of any size.
void paintToyHouse(QPainter& painter, const QPointF& centre, double width, double height, QRgb roof, uint32_t seed) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r(centre.x() - width / 2, centre.y() - height / 2, width, height);
    const QPainterPath base = roundedBox(r, 3);
    paintSoftShadow(painter, base, QPointF(5.0, 6.0), 3.5, 0.33);
    fillBeech(painter, base, seed);
    strokeWalnut(painter, base, 1.5);
    // The roof's two faces meet at a ridge along the house; the upper face
    // is in the light, the lower one turned away from it. The beech gable
    // ends show at both ends.
    const double gable = std::max(4.0, width * 0.08);
    // The two faces meet at the middle height and stay 1 px inside the base: in a house 60 px high
    // they cover 1 to 30 and 30 to 59. The gable strips are 8% of the width, but at least 4 px,
    // the value for widths up to 50.
    const QRectF upper(r.left() + gable, r.top() + 1, r.width() - 2 * gable, r.height() / 2 - 1);
    const QRectF lower(r.left() + gable, r.center().y(), r.width() - 2 * gable, r.height() / 2 - 1);
    QLinearGradient lit(upper.topLeft(), upper.bottomLeft());
    lit.setColorAt(0.0, shade(roof, 1.18));
    lit.setColorAt(1.0, shade(roof, 1.02));
    painter.fillRect(upper, lit);
    QLinearGradient dim(lower.topLeft(), lower.bottomLeft());
    dim.setColorAt(0.0, shade(roof, 0.82));
    dim.setColorAt(1.0, shade(roof, 0.66));
    painter.fillRect(lower, dim);
    // Rows of shingles across each face.
    painter.setPen(QPen(withAlpha(kWalnut, 0.28), 1.0));
    // Lines start 5 px down and stop short of the last pixel, so none falls on the ridge or the
    // eaves. A face 6 px high or less gets none.
    for (double y = upper.top() + 5; y < upper.bottom() - 1; y += 5)
        painter.drawLine(QPointF(upper.left() + 1, y), QPointF(upper.right() - 1, y));
    for (double y = lower.top() + 5; y < lower.bottom() - 1; y += 5)
        painter.drawLine(QPointF(lower.left() + 1, y), QPointF(lower.right() - 1, y));
    painter.setPen(QPen(withAlpha(kWalnut, 0.6), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(upper.united(lower));
    // The ridge hides the seam between the faces and overhangs them by 2 px at each end.
    const QPainterPath ridge =
        roundedBox(QRectF(r.left() + gable - 2, r.center().y() - 2.5, r.width() - 2 * gable + 4, 5), 2);
    fillBeech(painter, ridge, seed + 1u, kBeechHighlight);
    strokeWalnut(painter, ridge, 1.0);
    // A chimney on the lit face.
    const QPainterPath chimney =
        roundedBox(QRectF(r.right() - gable - width * 0.26, r.top() + height * 0.1, 8, 9), 1.5);
    paintSoftShadow(painter, chimney, QPointF(2, 3), 1.5, 0.35);
    // A red roof gets a yellow chimney, so that the two stay distinct.
    paintLacquered(painter, chimney, kLacquerRed == roof ? kLacquerYellow : kLacquerRed, 1.5);
    painter.restore();
}

// The size goes into the shape and the scale stays 1, so the shadow offset does not grow with the
// block. The corners do: 4.8 px for a 40 px block.
void paintToyBlock(QPainter& painter, const QPointF& centre, double size, double angleDeg, QRgb colour) {
    atPose(painter, centre, angleDeg, 1.0, [&] {
        const QPainterPath face = box(-size / 2, -size / 2, size, size, size * 0.12);
        paintSoftShadow(painter, face, QPointF(4.0, 5.0), 3.0, 0.33);
        paintLacquered(painter, face, colour, size * 0.1);
    });
}

// The origin is the base of the post, not its middle, so callers place the signal by where it
// stands. At scale 0.62 the post rises 43.4 px above that point.
void paintToySignal(QPainter& painter, const QPointF& foot, double scale) {
    atPose(painter, foot, 0.0, scale, [&] {
        const QPainterPath post = box(-3, -70, 6, 72, 2);
        paintSoftShadow(painter, post);
        fillBeech(painter, post, 77u, shade(kChimneyBlack, 1.6).rgba());
        strokeWalnut(painter, post);
        const QPainterPath arm = box(2, -66, 34, 10, 2);
        paintLacquered(painter, arm, kLacquerRed, 2.0);
        painter.fillRect(QRectF(24, -64, 6, 6), QColor::fromRgb(kCream));
        QPainterPath lamp;
        lamp.addEllipse(QPointF(-1, -52), 5, 5);
        paintLacquered(painter, lamp, kLacquerGreen, 1.0);
        // This box is the base plate; inside the lambda its name hides the parameter `foot`, which
        // has already been used for the pose.
        const QPainterPath foot = box(-10, -2, 20, 6, 2);
        paintLacquered(painter, foot, kChimneyBlack, 1.5);
    });
}

// Trims a page to its painted pixels and moves the hot spot along, so drawing the frame at the
// anchor puts each pixel where the page had it.
ArtFrame croppedFrame(const QImage& page, int anchorX, int anchorY) {
    // The bounds start inside out, so the first painted pixel sets all four; x1 still at -1
    // afterwards means that nothing was painted.
    int x0 = page.width(), y0 = page.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < page.height(); ++y) {
        // Reading rows as QRgb needs an image with 32-bit pixels and the alpha in the top byte.
        // Even the faintest edge of a shadow counts as painted.
        const QRgb* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if (qAlpha(row[x]) != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    ArtFrame frame;
    // An empty page yields one blank pixel; the bounds would otherwise give a negative width and
    // height.
    if (x1 < 0) {
        frame.image = newArtImage(1, 1);
        return frame;
    }
    // Both bounds are inclusive, hence the + 1: columns 3 to 7 make a width of 5.
    frame.image = page.copy(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    // With the anchor at x = 512 and the first painted column at 180, the hot spot is 332. It
    // becomes negative when the painted area starts to the right of the anchor.
    frame.hotX = anchorX - x0;
    frame.hotY = anchorY - y0;
    return frame;
}

}  // namespace pages
