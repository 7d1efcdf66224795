// tools/movies/movie_props.cpp -- the movies' extra toy pieces.
#include "tools/movies/movie_props.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <cmath>

#include "tools/art/pages_common.h"
#include "tools/art/pages_scenery.h"
#include "tools/art/paint_common.h"

using namespace paint;

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr QRgb kWater = 0xFF3C86C9;
constexpr QRgb kSnow = 0xFFF4F7FB;

// Takes radii, not full widths: ellipsePath(c, 5, 5) is a disc 10 px across.
QPainterPath ellipsePath(const QPointF& c, double rx, double ry) {
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    return p;
}

}  // namespace

// Sets the painter's pen without restoring it and does not clip. A stroke centred near a side of
// the area reaches past it by up to half its width, so the pond and the river both call this
// inside save and restore with their water shape as the clip.
void paintWaterGlints(QPainter& painter, const QRectF& area, double time, uint32_t seed) {
    painter.setPen(QPen(QColor(255, 255, 255, 90), 2.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 14; ++i) {
        const double x = area.left() + noise01(i, 3, seed) * area.width();
        // The glint drifts down 12 px per unit of time, and fmod brings it back in at the top. In
        // an area 96 px high, a start at 90 gives 102 at time 1, which wraps to 6, and the pattern
        // repeats every 8 units. The area must have a height above zero.
        const double y = area.top() + std::fmod(noise01(i, 4, seed) * area.height() + time * 12.0, area.height());
        const double w = 10 + 14 * noise01(i, 5, seed);
        painter.drawLine(QPointF(x - w / 2, y), QPointF(x + w / 2, y));
    }
}

// The seed goes up by one per tree and also picks the size: 20 % 3 is 2, so the first tree of a
// list seeded with 20 gets 70, the next 50, then 60. Inserting a point in the middle therefore
// changes the look of the trees after it, while appending leaves the earlier ones alone.
void paintTrees(QPainter& painter, std::initializer_list<QPointF> where, uint32_t seed) {
    for (const QPointF& c : where) {
        pages::paintToyTree(painter, c, 50 + (seed % 3) * 10, seed);
        ++seed;
    }
}

// The box is the water itself; the wooden rim lies 8 px outside it, so a 150 by 96 box covers 166
// by 112. The rim is filled as a whole ellipse and the water painted over it, which leaves the
// ring showing. With a constant time the glints stand still.
void paintPond(QPainter& painter, const QRectF& box, double time) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath rim;
    rim.addEllipse(box.adjusted(-8, -8, 8, 8));
    paintSoftShadow(painter, rim);
    fillBeech(painter, rim, 901u, kBeechHighlight);
    strokeWalnut(painter, rim);
    QPainterPath water;
    water.addEllipse(box);
    // The bright spot sits a fifth of the box up and left of the centre, so the light seems to
    // come from the top left. For a box at (800, 560) of 150 by 96 it lands at (845, 588.8).
    QRadialGradient g(box.center() - QPointF(box.width() * 0.2, box.height() * 0.2), box.width() * 0.7);
    g.setColorAt(0, shade(kWater, 1.25));
    g.setColorAt(1, shade(kWater, 0.8));
    painter.fillPath(water, g);
    // By default this replaces the clip the caller had set; the restore at the end brings that one
    // back.
    painter.setClipPath(water);
    paintWaterGlints(painter, box, time, 17u);
    painter.restore();
}

// The two banks follow the same sine with a phase 1.3 apart, so the river bends and also swells
// and narrows, by about 12 px either way of the given width.
void paintRiver(QPainter& painter, double centreX, double width, double top, double bottom, double time) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath bed;
    const int steps = 24;
    bed.moveTo(centreX - width / 2, top);
    for (int i = 1; i <= steps; ++i) {
        const double y = top + (bottom - top) * i / steps;
        bed.lineTo(centreX - width / 2 + 10 * std::sin(y * 0.012), y);
    }
    // The right bank is traced from the bottom back up, so the outline runs round the water in one
    // ring. Going top to bottom again would draw a diagonal across the river and make the shape
    // cross itself.
    for (int i = steps; i >= 0; --i) {
        const double y = top + (bottom - top) * i / steps;
        bed.lineTo(centreX + width / 2 + 10 * std::sin(y * 0.012 + 1.3), y);
    }
    bed.closeSubpath();
    // The stroke is centred on the water's edge, so 8 px of its 16 lie on land and 8 px over the
    // water. The water is filled after the wood and hides the inner half.
    QPainterPathStroker shore;
    shore.setWidth(16);
    shore.setJoinStyle(Qt::RoundJoin);
    const QPainterPath bank = shore.createStroke(bed);
    fillBeech(painter, bank, 902u, kBeechHighlight);
    // Both ends share the same y, so the colour changes only across the river and the zero does
    // not matter.
    QLinearGradient g(centreX - width / 2, 0, centreX + width / 2, 0);
    g.setColorAt(0, shade(kWater, 0.85));
    g.setColorAt(0.4, shade(kWater, 1.15));
    g.setColorAt(1, shade(kWater, 0.8));
    painter.fillPath(bed, g);
    strokeWalnut(painter, bank.united(bed));
    painter.setClipPath(bed);
    // Tripling the time makes the glints run at 36 px per unit instead of the pond's 12, like a
    // current. The area is a straight column while the bed curves, so the clip set above trims the
    // strokes to the water.
    paintWaterGlints(painter, QRectF(centreX - width / 2, top, width, bottom - top), time * 3.0, 23u);
    painter.restore();
}

// The radius bounds the flower centres, not the petals, which reach another 5.8 px (3.2 out plus
// 2.6 of their own radius). The same seed gives the same patch on each call, so it does not
// flicker between frames.
void paintFlowers(QPainter& painter, const QPointF& centre, double radius, uint32_t seed) {
    static const QRgb colours[] = {kLacquerRed, kLacquerYellow, 0xFFFFFFFF, kLacquerBlue, 0xFFE77FB3};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 9; ++i) {
        // The square root spreads the flowers evenly over the disc. Without it they would crowd in
        // the middle: a noise value of 0.25 lands at half the radius, not a quarter.
        const double a = noise01(i, 1, seed) * 2 * kPi, d = std::sqrt(noise01(i, 2, seed)) * radius;
        const QPointF c = centre + QPointF(std::cos(a), std::sin(a)) * d;
        // The 5 must match the length of the colour table above.
        const QRgb colour = colours[hash3(i, 3, seed) % 5];
        painter.setPen(QPen(withAlpha(kWalnut, 0.6), 0.8));
        painter.setBrush(QColor::fromRgb(colour));
        for (int k = 0; k < 5; ++k) {
            const double b = k * 2 * kPi / 5;
            painter.drawEllipse(c + QPointF(std::cos(b), std::sin(b)) * 3.2, 2.6, 2.6);
        }
        // The brass middle comes after the petals because it covers the spot where they meet.
        painter.setBrush(QColor::fromRgb(kBrass));
        painter.drawEllipse(c, 1.8, 1.8);
    }
    painter.restore();
}

// The deck is level: it runs from from.x to to.x, centred on from.y, and to.y is not read. The
// first point must be the left end.
void paintBridge(QPainter& painter, const QPointF& from, const QPointF& to, double width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF deck(from.x(), from.y() - width / 2, to.x() - from.x(), width);
    QPainterPath deckPath;
    deckPath.addRoundedRect(deck, 4, 4);
    paintSoftShadow(painter, deckPath, QPointF(6, 9), 5.0, 0.38);
    fillBeech(painter, deckPath, 903u, kBeechEndGrain);
    // Planks across the deck.
    painter.setPen(QPen(withAlpha(kWalnut, 0.45), 1.2));
    for (double x = deck.left() + 9; x < deck.right() - 4; x += 12)
        painter.drawLine(QPointF(x, deck.top() + 2), QPointF(x, deck.bottom() - 2));
    strokeWalnut(painter, deckPath);
    // The two rails with their posts.
    for (double y : {deck.top() + 3, deck.bottom() - 3}) {
        // Each rail sticks out 4 px past both ends of the deck.
        QPainterPath rail;
        rail.addRoundedRect(QRectF(deck.left() - 4, y - 3, deck.width() + 8, 6), 3, 3);
        paintLacquered(painter, rail, kLacquerRed, 2.0);
        strokeWalnut(painter, rail, 1.2);
        // Steps of a quarter give five posts, so a 200 px deck has them at 0, 50, 100, 150 and
        // 200. The extra 0.5 keeps the last one when the repeated additions round slightly past
        // the right edge.
        for (double x = deck.left(); x <= deck.right() + 0.5; x += deck.width() / 4) {
            QPainterPath post = ellipsePath(QPointF(x, y), 5, 5);
            fillEndGrain(painter, post, QPointF(x, y), 77u);
            strokeWalnut(painter, post, 1.0);
        }
    }
    painter.restore();
}

void paintBoat(QPainter& painter, const QPointF& centre, double time) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The bobbing is applied before the rotation, so it moves straight up and down on the screen
    // and the hull rocks about its own centre. The different rates, 2.4 and 1.7, keep the two
    // motions from falling into step.
    painter.translate(centre + QPointF(0, 2.5 * std::sin(time * 2.4)));
    // The hull below is drawn with its bow towards positive x; 90 degrees turns it to point down
    // the screen, and the rocking swings it between 86 and 94.
    painter.rotate(90 + 4 * std::sin(time * 1.7));
    // A little tug seen from above: pointed bow ahead, a cabin and funnel.
    QPainterPath hull;
    hull.moveTo(-24, -11);
    hull.lineTo(10, -11);
    hull.quadTo(30, -6, 32, 0);
    hull.quadTo(30, 6, 10, 11);
    hull.lineTo(-24, 11);
    hull.quadTo(-30, 0, -24, -11);
    paintSoftShadow(painter, hull);
    paintLacquered(painter, hull, kLacquerBlue, 2.5);
    strokeWalnut(painter, hull);
    QPainterPath deck;
    deck.addRoundedRect(QRectF(-20, -7, 32, 14), 4, 4);
    fillBeech(painter, deck, 905u, kBeechHighlight);
    strokeWalnut(painter, deck, 1.0);
    QPainterPath cabin;
    cabin.addRoundedRect(QRectF(-18, -6, 14, 12), 3, 3);
    paintLacquered(painter, cabin, kLacquerRed, 2.0);
    strokeWalnut(painter, cabin, 1.0);
    QPainterPath funnel = ellipsePath(QPointF(2, 0), 4, 4);
    paintLacquered(painter, funnel, kLacquerYellow, 1.5);
    strokeWalnut(painter, funnel, 1.0);
    painter.restore();
}

// The mouths sit on the left and right edges of the box at height mouthY, which should be the
// height of the track. A train looks hidden only if the hill is painted after it.
void paintTunnelHill(QPainter& painter, const QRectF& box, double mouthY, uint32_t seed) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath hill;
    hill.addRoundedRect(box, box.height() * 0.45, box.height() * 0.45);
    paintSoftShadow(painter, hill, QPointF(8, 10), 7.0, 0.4);
    const QImage felt = feltTexture(static_cast<int>(box.width()), static_cast<int>(box.height()), seed,
                                    shade(kLacquerGreen, 0.9).rgba());
    // The felt is a rectangular image, so the clip is what gives it the hill's rounded corners.
    painter.setClipPath(hill);
    painter.drawImage(box.topLeft(), felt);
    // Both stops are translucent, so this lights the upper left and darkens the edges while the
    // felt still shows through.
    QRadialGradient light(box.center() - QPointF(box.width() * 0.25, box.height() * 0.3), box.width() * 0.7);
    light.setColorAt(0, QColor(255, 255, 230, 80));
    light.setColorAt(1, QColor(0, 0, 0, 70));
    painter.fillPath(hill, light);
    // The clip has to go before the outline, half of which lies outside the hill, and before the
    // arches, which stick out 10 px beyond the box.
    painter.setClipping(false);
    strokeWalnut(painter, hill, 2.0);
    // Stone arches at both mouths.
    for (double x : {box.left(), box.right()}) {
        QPainterPath arch;
        arch.addRoundedRect(QRectF(x - 10, mouthY - 24, 20, 48), 6, 6);
        paintLacquered(painter, arch, 0xFFB9B2A6, 2.0);
        strokeWalnut(painter, arch, 1.4);
        QPainterPath dark;
        // The dark opening is smaller than the arch on each side, 8 by 32 inside 20 by 48, so a
        // stone frame stays visible round it.
        dark.addRoundedRect(QRectF(x - 4, mouthY - 16, 8, 32), 3, 3);
        painter.fillPath(dark, QColor(30, 22, 15));
    }
    painter.restore();
}

// The yellow strip is laid along the bottom edge, so the box belongs above the track it serves.
void paintPlatform(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath slab;
    slab.addRoundedRect(box, 5, 5);
    paintSoftShadow(painter, slab);
    fillBeech(painter, slab, 904u, kBeechHighlight);
    painter.setPen(QPen(withAlpha(kWalnut, 0.35), 1.0));
    for (double x = box.left() + 24; x < box.right() - 4; x += 24)
        painter.drawLine(QPointF(x, box.top() + 3), QPointF(x, box.bottom() - 3));
    strokeWalnut(painter, slab);
    // A yellow safety line along the track side.
    painter.fillRect(QRectF(box.left() + 6, box.bottom() - 9, box.width() - 12, 4), QColor::fromRgb(kLacquerYellow));
    painter.restore();
}

// The carousel is painted in three calls: this shadow, then the canopy, then the light. Only the
// canopy takes an angle, so the shadow and the shine stay put while it turns.
void paintCarouselShadow(QPainter& painter, const QPointF& centre, double radius) {
    painter.save();
    paintSoftShadow(painter, ellipsePath(centre, radius, radius), QPointF(7, 9), 6.0, 0.38);
    painter.restore();
}

void paintCarouselCanopy(QPainter& painter, const QPointF& centre, double radius, double angleDeg) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    painter.rotate(angleDeg);
    // An even count keeps the two colours alternating all the way round; with an odd one the last
    // and first wedges would match.
    const int segments = 12;
    for (int i = 0; i < segments; ++i) {
        QPainterPath wedge;
        wedge.moveTo(0, 0);
        wedge.arcTo(QRectF(-radius, -radius, 2 * radius, 2 * radius), i * 360.0 / segments, 360.0 / segments);
        wedge.closeSubpath();
        painter.fillPath(wedge, QColor::fromRgb(i % 2 ? kLacquerRed : kCream));
    }
    // The brass poles of the horses under the canopy's edge.
    for (int i = 0; i < segments; ++i) {
        // The half step puts each pole in the middle of a wedge, the first at 15 degrees. Wedges
        // run anticlockwise and poles clockwise, but with equal segments they still line up.
        const double a = (i + 0.5) * 2 * kPi / segments;
        const QPainterPath pole = ellipsePath(QPointF(std::cos(a), std::sin(a)) * radius * 0.78, 5, 5);
        painter.fillPath(pole, QColor::fromRgb(kBrass));
        strokeWalnut(painter, pole, 1.0);
    }
    painter.restore();
}

// Goes over the canopy with the same centre and radius; its outline and yellow knob finish the
// canopy, which draws neither.
void paintCarouselLight(QPainter& painter, const QPointF& centre, double radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath disc = ellipsePath(centre, radius, radius);
    paintTopLight(painter, disc, 0.8);
    strokeWalnut(painter, disc, 2.0);
    const QPainterPath top = ellipsePath(centre, radius * 0.2, radius * 0.2);
    paintLacquered(painter, top, kLacquerYellow, 2.0);
    strokeWalnut(painter, top);
    painter.restore();
}

// The ball is a little narrower than tall, and its lowest point is exactly radius below the
// centre, where paintBalloonString begins. Give both calls the same centre and radius.
void paintBalloon(QPainter& painter, const QPointF& centre, double radius, QRgb colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath ball = ellipsePath(centre, radius * 0.9, radius);
    paintSoftShadow(painter, ball, QPointF(10, 14), 6.0, 0.25);
    paintLacquered(painter, ball, colour, 0.0);
    strokeWalnut(painter, ball);
    painter.restore();
}

// Sway scales the sideways offsets only: zero hangs straight, and the sign picks the side. With
// radius 20 and sway 1 the string starts 20 px below the centre and ends 64 px below it, 4 px to
// the right.
void paintBalloonString(QPainter& painter, const QPointF& centre, double radius, double sway) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(withAlpha(kWalnut, 0.7), 1.0));
    // Without this, drawPath would also fill the curve with whatever brush the caller left set.
    painter.setBrush(Qt::NoBrush);
    QPainterPath string;
    string.moveTo(centre + QPointF(0, radius));
    string.cubicTo(centre + QPointF(8 * sway, radius * 2), centre + QPointF(-8 * sway, radius * 2.6),
                   centre + QPointF(4 * sway, radius * 3.2));
    painter.drawPath(string);
    painter.restore();
}

void paintBunting(QPainter& painter, const QPointF& a, const QPointF& b, double sag, double time) {
    static const QRgb colours[] = {kLacquerRed, kLacquerYellow, kLacquerBlue, kLacquerGreen};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // This is the control point, not a point on the line: the curve drops by only half the sag.
    // With both ends at y 100 and a sag of 40, the middle hangs at 120.
    const QPointF mid = (a + b) / 2 + QPointF(0, sag);
    QPainterPath line;
    line.moveTo(a);
    line.quadTo(mid, b);
    painter.setPen(QPen(withAlpha(kWalnut, 0.8), 1.4));
    painter.drawPath(line);
    const int flags = 12;
    // Starting at 1 leaves both ends free, so eleven flags hang from the line.
    for (int i = 1; i < flags; ++i) {
        const double t = static_cast<double>(i) / flags;
        const QPointF p = line.pointAtPercent(t);
        // Adding i puts neighbouring flags out of step, so a ripple runs along the line. Only the
        // tip moves, by up to 3 px either way.
        const double flutter = 3.0 * std::sin(time * 5.0 + i);
        QPainterPath flag;
        flag.moveTo(p + QPointF(-7, 0));
        flag.lineTo(p + QPointF(7, 0));
        flag.lineTo(p + QPointF(flutter, 16));
        flag.closeSubpath();
        painter.fillPath(flag, QColor::fromRgb(colours[i % 4]));
        strokeWalnut(painter, flag, 1.0);
    }
    painter.restore();
}

void paintStar(QPainter& painter, const QPointF& centre, double radius, double angleDeg, QRgb colour, double opacity) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // This replaces the painter's opacity and does not multiply with it.
    painter.setOpacity(opacity);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners lie 36 degrees apart, and the minus 90 makes the first tip point straight up
        // at angle 0. Even corners are tips and odd ones notches: with radius 20 they lie 20 and 9
        // px from the centre.
        const double a = (angleDeg - 90) * kPi / 180 + i * kPi / 5;
        const double r = i % 2 ? radius * 0.45 : radius;
        const QPointF p = centre + QPointF(std::cos(a), std::sin(a)) * r;
        if (i == 0)
            star.moveTo(p);
        else
            star.lineTo(p);
    }
    star.closeSubpath();
    paintLacquered(painter, star, colour, 1.5);
    strokeWalnut(painter, star, 1.2);
    painter.restore();
}

void paintMoon(QPainter& painter, const QPointF& centre, double radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The glow reaches three times the moon's radius and fades to the same colour at zero alpha,
    // so it has no visible rim.
    QRadialGradient glow(centre, radius * 3);
    glow.setColorAt(0, QColor(255, 246, 200, 90));
    glow.setColorAt(1, QColor(255, 246, 200, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius * 3, radius * 3);
    // The crescent is a disc with a smaller one cut out towards the upper right, which leaves the
    // lit part on the lower left. For radius 40 the cut has radius 34 and its centre is moved by
    // 20 right and 12 up.
    const QPainterPath moon =
        ellipsePath(centre, radius, radius)
            .subtracted(ellipsePath(centre + QPointF(radius * 0.5, -radius * 0.3), radius * 0.85, radius * 0.85));
    painter.fillPath(moon, QColor(255, 240, 190));
    strokeWalnut(painter, moon, 1.2);
    painter.restore();
}

void paintSnowCap(QPainter& painter, const QPointF& centre, double size, uint32_t seed) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double r = size / 2;
    QPainterPath cap;
    for (int i = 0; i < 4; ++i) {
        // The y axis points down, so these negative angles put the four puffs over the upper half,
        // from left to right. The noise shifts each one a little, so caps with different seeds
        // differ.
        const double a = -2.4 + i * 0.5 + noise01(i, 7, seed) * 0.3;
        cap.addEllipse(centre + QPointF(std::cos(a), std::sin(a)) * r * 0.42, r * 0.34, r * 0.26);
    }
    // Must be set before simplified(), which uses it to merge the puffs into one outline. With the
    // default odd-even rule the places where two puffs overlap would become holes.
    cap.setFillRule(Qt::WindingFill);
    cap = cap.simplified();
    painter.fillPath(cap, QColor::fromRgb(kSnow));
    painter.setPen(QPen(QColor(150, 170, 200, 120), 1.0));
    painter.drawPath(cap);
    painter.restore();
}

// Leaves the painter without a pen and with this gradient as its brush, so code that paints
// afterwards must set its own. The edge fades to full transparency, which keeps it soft whatever
// the antialiasing hint.
void paintSnowflake(QPainter& painter, const QPointF& centre, double radius) {
    QRadialGradient g(centre, radius);
    g.setColorAt(0, QColor(255, 255, 255, 240));
    g.setColorAt(0.6, QColor(255, 255, 255, 180));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(g);
    painter.drawEllipse(centre, radius, radius);
}
