// tools/art/gameplay_decorations.cpp -- the toy pieces that stand beside the
// track (sprite 20, one frame per kind, hot spot at the centre), seen from
// above with a touch of depth.
#include "tools/art/gameplay_decorations.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "tools/art/gameplay_shapes.h"
#include "tools/art/paint_common.h"
#include "tools/art/sprite_makers.h"

using namespace board_art;

namespace {

// Colours are written 0xAARRGGBB with full alpha. Shades of them come from paint::shade with a
// factor above 1 for lit parts and below 1 for shaded ones, so one constant here recolours a whole
// piece.
constexpr QRgb kLeafGreen = 0xFF4FA648;
constexpr QRgb kPineGreen = 0xFF2E7A45;
constexpr QRgb kBirchGreen = 0xFF8CC251;
constexpr QRgb kGrassGreen = 0xFF6DAE4F;
constexpr QRgb kRoofRed = 0xFFD2693C;  // terracotta, apart from the lacquer red
constexpr QRgb kRoofSlate = 0xFF5B6B82;
constexpr QRgb kStoneGrey = 0xFFB9B2A6;
constexpr QRgb kWaterBlue = 0xFF4C9BD6;
constexpr QRgb kWallCream = 0xFFF2E6C9;
// Added on each side of a kind's size, so the 60 x 60 oak tree gets a 76 x 76 image.
constexpr int kMargin = 8;  // room for the soft shadow

// Joins the points in the order given and closes back to the first. The first one must open the
// subpath: a lineTo on an empty path would start from (0, 0) and add a corner there.
QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// A ball of lacquered foliage, lit from the top left.
void paintBall(QPainter& p, double x, double y, double r, QRgb colour, bool shadow = true) {
    const QPainterPath ball = disc(x, y, r);
    if (shadow) paint::paintSoftShadow(p, ball);
    // The gradient centre sits up and left of the ball's own centre. With r = 10 it is 4 left and
    // 4.5 up, the plain colour comes 6.75 px from it and the darkest tone at 15 px. The lower
    // right rim is about 16 px away, so it stays fully dark.
    QRadialGradient g(QPointF(x - r * 0.4, y - r * 0.45), r * 1.5);
    g.setColorAt(0.0, paint::shade(colour, 1.35));
    g.setColorAt(0.45, QColor::fromRgb(colour));
    g.setColorAt(1.0, paint::shade(colour, 0.55));
    p.fillPath(ball, g);
    // Small dots (berries, petals) would drown in a full outline.
    paint::strokeWalnut(p, ball, r > 4.0 ? paint::kOutlineWidth : 0.6);
}

// A roof with its ridge along the longer side: the slope facing the light
// brighter, the other darker, tile courses across each slope.
void paintGableRoof(QPainter& p, const QRectF& r, QRgb colour) {
    // A square roof counts as horizontal, so its ridge then runs left to right.
    const bool horizontal = r.width() >= r.height();
    const QPainterPath whole = roundedBox(r.x(), r.y(), r.width(), r.height(), 2.0);
    paint::paintSoftShadow(p, whole);
    QRectF lit = r, dark = r;
    if (horizontal) {
        lit.setBottom(r.center().y());
        dark.setTop(r.center().y());
    } else {
        lit.setRight(r.center().x());
        dark.setLeft(r.center().x());
    }
    // The dark tone covers the whole roof first; the brighter top or left half then goes over it,
    // which leaves the bottom or right slope dark.
    p.fillPath(whole, paint::shade(colour, 0.72));
    p.fillRect(lit, paint::shade(colour, 1.12));
    // The clip keeps the course lines inside the rounded corners. It is undone before the ridge
    // and the outline, as the clip would cut off the outer half of the outline stroke.
    p.save();
    p.setClipPath(whole);
    QPen course(paint::withAlpha(paint::kWalnut, 0.28), 1.0);
    p.setPen(course);
    const double step = 4.0;
    if (horizontal) {
        // Courses run parallel to the ridge, and one closer than 1.5 px to it is left out so that
        // it doesn't thicken the ridge cap. The house roof spans y -22 to 16 with its ridge at -3:
        // lines fall at -18, -14, -10 and -6, the one at -2 is skipped, and they go on from 2 to
        // 14.
        for (double y = r.top() + step; y < r.bottom(); y += step)
            if (std::abs(y - r.center().y()) > 1.5) p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    } else {
        // The same for an upright ridge. The church nave spans x -20 to 20, so lines fall at -16
        // to 16 in steps of 4, without the one at 0.
        for (double x = r.left() + step; x < r.right(); x += step)
            if (std::abs(x - r.center().x()) > 1.5) p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    p.restore();
    // Ridge cap.
    const QPainterPath ridge = horizontal ? roundedBox(r.left(), r.center().y() - 1.2, r.width(), 2.4, 1.0)
                                          : roundedBox(r.center().x() - 1.2, r.top(), 2.4, r.height(), 1.0);
    p.fillPath(ridge, paint::shade(colour, 0.55));
    paint::strokeWalnut(p, whole);
}

// A pyramid roof (tower tops): four faces, each lit by how it faces the light.
void paintPyramidRoof(QPainter& p, const QRectF& r, QRgb colour) {
    const QPointF c = r.center();
    const QPainterPath whole = roundedBox(r.x(), r.y(), r.width(), r.height());
    paint::paintSoftShadow(p, whole);
    // Each face is a triangle from one side of the box to its centre. Top and left get factors
    // above 1, right and bottom below 1, which matches the top left light used for the balls and
    // gables.
    p.fillPath(polygon({r.topLeft(), r.topRight(), c}), paint::shade(colour, 1.2));
    p.fillPath(polygon({r.topLeft(), r.bottomLeft(), c}), paint::shade(colour, 1.05));
    p.fillPath(polygon({r.topRight(), r.bottomRight(), c}), paint::shade(colour, 0.75));
    p.fillPath(polygon({r.bottomLeft(), r.bottomRight(), c}), paint::shade(colour, 0.6));
    paint::strokeWalnut(p, whole);
}

// Joints between boards (planks, staves): walnut lines across `shape`
// every `step` px, from its left edge.
void paintJoints(QPainter& p, const QPainterPath& shape, double step, double alpha) {
    // `step` must be above zero or the loop below never ends. The first line is one step in and
    // none falls on the right edge: a deck from -48 to 48 with step 6 gets 15 lines, from -42 to
    // 42. They reach the rim of the shape, so callers stroke the outline afterwards.
    const QRectF box = shape.boundingRect();
    p.save();
    p.setClipPath(shape);
    p.setPen(QPen(paint::withAlpha(paint::kWalnut, alpha), 1.0));
    for (double x = box.left() + step; x < box.right(); x += step)
        p.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
    p.restore();
}

// (x, y) is the top left corner of a 6 px square stack, not its centre. The flue is a 3 px hole
// inset by 1.5 px on each side. Call it after the roof it stands on, or the roof covers it.
void paintChimney(QPainter& p, double x, double y) {
    const QPainterPath c = roundedBox(x, y, 6, 6, 1);
    paint::paintSoftShadow(p, c, QPointF(3, 4), 1.5, 0.4);
    paint::paintLacquered(p, c, 0xFF9C5A3C, 1.5);
    p.fillPath(roundedBox(x + 1.5, y + 1.5, 3, 3), QColor(40, 30, 25));
}

// --- the kinds ---

void paintOak(QPainter& p) {
    // One shadow serves the whole crown. The balls below pass false for theirs, since each would
    // otherwise darken the foliage already painted under it.
    paint::paintSoftShadow(p, disc(0, 0, 24));
    // Each row is x, y, radius. Later balls overlap earlier ones, so the order of rows decides
    // which clumps look nearest.
    const double spots[6][3] = {{-9, -6, 13}, {8, -8, 12}, {10, 7, 13}, {-7, 9, 12}, {0, 0, 14}, {-1, -11, 9}};
    for (const auto& s : spots) paintBall(p, s[0], s[1], s[2], kLeafGreen, false);
    // A few apples.
    const double apples[4][2] = {{-10, -4}, {9, -2}, {3, 11}, {-3, -14}};
    for (const auto& a : apples) paintBall(p, a[0], a[1], 2.3, paint::kLacquerRed, false);
}

// Draws a star around the origin, with `rotate` in radians. Its corners alternate between r and
// 0.62 r at even angles: 9 points and r = 23 give 18 corners, 20 degrees apart, at 23 and about
// 14.3. It casts no shadow, so the caller has to paint one first.
void paintStar(QPainter& p, double r, int points, QRgb colour, double rotate) {
    QPainterPath star;
    for (int i = 0; i < points * 2; ++i) {
        const double a = rotate + kPi * i / points;
        const double rr = i % 2 ? r * 0.62 : r;
        const QPointF pt(std::cos(a) * rr, std::sin(a) * rr);
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    QRadialGradient g(QPointF(-r * 0.35, -r * 0.35), r * 1.4);
    g.setColorAt(0.0, paint::shade(colour, 1.3));
    g.setColorAt(1.0, paint::shade(colour, 0.6));
    p.fillPath(star, g);
    paint::strokeWalnut(p, star, 1.2);
}

void paintPine(QPainter& p) {
    paint::paintSoftShadow(p, disc(0, 0, 22));
    // Three tiers go from the widest to the narrowest, each paler than the one below. Their point
    // counts and rotations differ so that the tips don't line up. The .rgb() calls are needed
    // because shade gives a QColor while paintStar takes a QRgb.
    paintStar(p, 23, 9, kPineGreen, 0.0);
    paintStar(p, 16, 8, paint::shade(kPineGreen, 1.12).rgb(), 0.3);
    paintStar(p, 9, 7, paint::shade(kPineGreen, 1.25).rgb(), 0.6);
}

void paintBirch(QPainter& p) {
    paint::paintSoftShadow(p, disc(0, 0, 17));
    const double spots[4][3] = {{-5, -4, 10}, {5, -5, 9}, {4, 5, 10}, {-4, 6, 9}};
    for (const auto& s : spots) paintBall(p, s[0], s[1], s[2], kBirchGreen, false);
    // The paler ball comes last, so it lies over the other four and reads as the top of the crown.
    paintBall(p, 0, -1, 7, paint::shade(kBirchGreen, 1.15).rgb(), false);
}

void paintBush(QPainter& p) {
    paint::paintSoftShadow(p, roundedBox(-16, -11, 32, 22, 10));
    paintBall(p, -8, 2, 9, kGrassGreen, false);
    paintBall(p, 8, 2, 9, kGrassGreen, false);
    paintBall(p, 0, -3, 10, paint::shade(kGrassGreen, 1.05).rgb(), false);
    const double berries[5][2] = {{-9, -1}, {-2, -6}, {5, -4}, {10, 3}, {1, 4}};
    // At radius 1.8 the berries fall under paintBall's 4 px limit and get its thin 0.6 outline.
    for (const auto& b : berries) paintBall(p, b[0], b[1], 1.8, paint::kLacquerRed, false);
}

void paintHouse(QPainter& p) {
    const QPainterPath walls = roundedBox(-27, -20, 54, 40, 2);
    paint::paintSoftShadow(p, walls);
    paint::paintLacquered(p, walls, kWallCream, 3.0);
    // The roof overhangs the walls by 2 px at the top and sides but ends at y 16 while the walls
    // go on to 20. That leaves a 4 px strip of front wall in view, where the door step sits.
    paintGableRoof(p, QRectF(-29, -22, 58, 38), kRoofRed);
    // Placed at y -19 to -13, on the bright slope above the ridge at -3.
    paintChimney(p, 12, -19);
    // Door step below the eaves.
    p.fillPath(roundedBox(-5, 16, 10, 5, 1.5), paint::shade(paint::kLacquerBlue, 0.9));
}

void paintChurch(QPainter& p) {
    // Nave running up to the tower at the bottom.
    const QPainterPath nave = roundedBox(-18, -46, 36, 64, 2);
    // The parts are stacked from low to high: nave, transept, tower. Each is painted complete with
    // its roof before the next, so changing the order would put a lower roof over a higher part.
    paint::paintSoftShadow(p, nave);
    paint::paintLacquered(p, nave, kStoneGrey, 3.0);
    paintGableRoof(p, QRectF(-20, -48, 40, 64), kRoofSlate);
    // Transept across the nave: the cross plan reads as a church from above.
    const QPainterPath transept = roundedBox(-30, -32, 60, 16, 2);
    paint::paintSoftShadow(p, transept);
    paint::paintLacquered(p, transept, kStoneGrey, 3.0);
    // At 62 x 18 this roof is wider than tall, so paintGableRoof lays its ridge left to right,
    // across the upright ridge of the 40 x 64 nave roof.
    paintGableRoof(p, QRectF(-31, -33, 62, 18), kRoofSlate);
    const QPainterPath tower = roundedBox(-14, 14, 28, 28, 1);
    paint::paintSoftShadow(p, tower, QPointF(6, 8), 3.0, 0.33);
    paint::paintLacquered(p, tower, kStoneGrey, 3.0);
    // The roof is 2 px smaller than the tower on each side, which leaves a stone parapet around
    // it. Its centre is (0, 28), where the ball goes.
    paintPyramidRoof(p, QRectF(-12, 16, 24, 24), kRoofSlate);
    // A brass ball tops the spire.
    paintBall(p, 0, 28, 2.5, paint::kBrass, false);
}

void paintStation(QPainter& p) {
    // Platform along the bottom, building above, canopy over the platform.
    const QPainterPath platform = roundedBox(-53, 6, 106, 20, 2);
    paint::paintSoftShadow(p, platform);
    paint::paintLacquered(p, platform, kStoneGrey, 2.5);
    const QPainterPath edge = roundedBox(-53, 22, 106, 4);
    p.fillPath(edge, QColor(245, 214, 80));
    const QPainterPath building = roundedBox(-40, -28, 80, 34, 2);
    paint::paintSoftShadow(p, building);
    paint::paintLacquered(p, building, kWallCream, 3.0);
    // The roof ends at y 0 and the building at 6, so a strip of front wall stays open. The canopy,
    // from y 2 to 14, then bridges that wall and the platform, which is why it is painted after
    // both.
    paintGableRoof(p, QRectF(-42, -30, 84, 30), paint::kLacquerGreen);
    // Canopy: a striped awning on posts.
    const QPainterPath canopy = roundedBox(-34, 2, 68, 12, 1.5);
    paint::paintSoftShadow(p, canopy, QPointF(3, 4), 2.5, 0.35);
    p.fillPath(canopy, QColor::fromRgb(kWallCream));
    p.save();
    // Ten stripes of 6.8 px fill the 68 px canopy exactly. The even ones are red and the cream
    // fill shows through between them, so it starts red on the left and ends cream on the right.
    // The clip keeps the end stripe within the rounded corners.
    p.setClipPath(canopy);
    for (int i = 0; i < 10; ++i)
        if (i % 2 == 0) p.fillRect(QRectF(-34 + i * 6.8, 2, 6.8, 12), QColor::fromRgb(paint::kLacquerRed));
    p.restore();
    // Must follow the stripes, so that red and cream are lit alike.
    paint::paintTopLight(p, canopy, 0.8);
    paint::strokeWalnut(p, canopy);
    // A clock on the roof's front.
    const QPainterPath clock = disc(0, -15, 4.5);
    p.fillPath(clock, QColor(255, 252, 240));
    paint::strokeWalnut(p, clock, 1.2);
    // The long hand points up and the short one right, so the clock shows three. Its centre lies
    // on the roof's ridge, at y -15.
    QPen hand(QColor::fromRgb(paint::kWalnut), 1.1);
    p.setPen(hand);
    p.drawLine(QPointF(0, -15), QPointF(0, -18));
    p.drawLine(QPointF(0, -15), QPointF(2.2, -15));
}

void paintWindmill(QPainter& p) {
    const QPainterPath base = disc(0, 0, 17);
    paint::paintSoftShadow(p, base);
    paint::paintLacquered(p, base, kWallCream, 3.0);
    // Cone cap.
    const QPainterPath cap = disc(0, 0, 13);
    // The sweep starts at 135 degrees, the top left, and turns counter-clockwise, so the 0.5 stop
    // falls at the bottom right. The first and last stops share a colour; otherwise a hard seam
    // would show where the sweep closes.
    QConicalGradient cone(QPointF(0, 0), 135);
    cone.setColorAt(0.0, paint::shade(kRoofRed, 1.25));
    cone.setColorAt(0.5, paint::shade(kRoofRed, 0.6));
    cone.setColorAt(1.0, paint::shade(kRoofRed, 1.25));
    p.fillPath(cap, cone);
    paint::strokeWalnut(p, cap);
    // Four lattice sails, turned a little.
    for (int i = 0; i < 4; ++i) {
        // Each sail is drawn upright, above the hub, in its own turned frame: 20, 110, 200 and 290
        // degrees. Without the save and restore the turns would add up.
        p.save();
        p.rotate(20 + 90 * i);
        const QPainterPath arm = roundedBox(-1.5, -46, 3, 44, 1);
        const QPainterPath sail = roundedBox(1.5, -45, 9, 32, 1);
        paint::paintSoftShadow(p, sail.united(arm), QPointF(6, 8), 2.5, 0.3);
        paint::fillBeech(p, arm, 71u);
        paint::strokeWalnut(p, arm, 1.0);
        p.fillPath(sail, paint::withAlpha(kWallCream, 0.92));
        // A second save inside the first: its restore drops the clip before the sail is outlined
        // but keeps the rotation.
        p.save();
        p.setClipPath(sail);
        QPen lattice(paint::withAlpha(paint::kWalnut, 0.45), 0.9);
        p.setPen(lattice);
        // Cross laths every 4 px from y -45 to -17, eight in all; the line below adds one
        // lengthwise down the middle of the 9 px sail.
        for (double y = -45; y < -13; y += 4) p.drawLine(QPointF(1.5, y), QPointF(10.5, y));
        p.drawLine(QPointF(6, -45), QPointF(6, -13));
        p.restore();
        paint::strokeWalnut(p, sail, 1.1);
        p.restore();
    }
    // Painted last to hide the inner ends of the arms, which stop 2 px short of the centre.
    paintBall(p, 0, 0, 3, paint::kBrass, false);
}

void paintWaterTower(QPainter& p) {
    // The legs come before the tank, which covers their inner corners. Each outer corner lies
    // about 23 px from the centre, beyond the tank's radius of 18, so the legs still show around
    // it.
    for (double x : {-14.0, 14.0})
        for (double y : {-14.0, 14.0}) {
            const QPainterPath leg = roundedBox(x - 2.5, y - 2.5, 5, 5, 1);
            paint::paintSoftShadow(p, leg, QPointF(6, 8), 2, 0.3);
            paint::fillBeech(p, leg, 81u);
            paint::strokeWalnut(p, leg, 1.0);
        }
    const QPainterPath tank = disc(0, 0, 18);
    paint::paintSoftShadow(p, tank, QPointF(7, 9), 3.0, 0.33);
    paint::fillBeech(p, tank, 83u, 0xFFB07A48);
    paintJoints(p, tank, 4.0, 0.35);  // staves
    const QPainterPath lid = disc(0, 0, 12);
    QConicalGradient cone(QPointF(0, 0), 135);
    cone.setColorAt(0.0, QColor(120, 120, 128));
    cone.setColorAt(0.5, QColor(50, 50, 56));
    cone.setColorAt(1.0, QColor(120, 120, 128));
    // The light goes on after the staves, so it falls on them too, and before the lid, which has
    // its own shading from the same 135 degree sweep as the windmill cap.
    paint::paintTopLight(p, tank, 0.7);
    paint::strokeWalnut(p, tank);
    p.fillPath(lid, cone);
    paint::strokeWalnut(p, lid, 1.2);
}

void paintBarn(QPainter& p) {
    const QPainterPath walls = roundedBox(-36, -26, 72, 52, 2);
    paint::paintSoftShadow(p, walls);
    paint::paintLacquered(p, walls, paint::kLacquerRed, 3.0);
    paintGableRoof(p, QRectF(-38, -28, 76, 50), 0xFFA8342C);
    // Recolours the ridge cap that paintGableRoof has just drawn. The roof runs from y -28 to 22,
    // so its ridge is at -3 and the cap covers -4.2 to -1.8. These numbers have to follow if the
    // roof moves.
    p.fillPath(roundedBox(-38, -4.2, 76, 2.4, 1.0), QColor::fromRgb(kWallCream));
    // Big white-trimmed doors in front.
    const QPainterPath doors = roundedBox(-12, 22, 24, 6, 1);
    p.fillPath(doors, QColor::fromRgb(kWallCream));
    paint::strokeWalnut(p, doors, 1.0);
    // Hay bale beside it.
    const QPainterPath bale = roundedBox(22, 20, 12, 8, 2);
    paint::paintSoftShadow(p, bale, QPointF(2, 3), 1.5, 0.35);
    paint::paintLacquered(p, bale, paint::kLacquerYellow, 1.5);
}

void paintBridge(QPainter& p) {
    const QPainterPath deck = roundedBox(-48, -13, 96, 26, 3);
    paint::paintSoftShadow(p, deck, QPointF(5, 7), 3.0, 0.35);
    paint::fillBeech(p, deck, 91u);
    // Planks first, then light, then outline: the light falls over the joints, and the outline
    // covers their ends.
    paintJoints(p, deck, 6.0, 0.4);  // planks
    paint::paintTopLight(p, deck, 0.6);
    paint::strokeWalnut(p, deck);
    // The rails lie along the two long edges of the deck, which are at y -13 and 13.
    for (double y : {-16.0, 13.0}) {
        const QPainterPath rail = roundedBox(-48, y, 96, 3.2, 1.5);
        paint::paintSoftShadow(p, rail, QPointF(3, 4), 1.5, 0.35);
        paint::paintLacquered(p, rail, paint::kLacquerRed, 1.5);
        // Five posts per rail, at x -44, -22, 0, 22 and 44. y + 1.6 is the middle of the 3.2 px
        // rail, so a post sticks out 0.9 px on either side.
        for (double x = -44; x <= 44; x += 22) {
            const QPainterPath post = disc(x, y + 1.6, 2.5);
            p.fillPath(post, paint::shade(paint::kLacquerRed, 0.7));
            paint::strokeWalnut(p, post, 1.0);
        }
    }
}

void paintTunnel(QPainter& p) {
    QPainterPath hill;
    hill.addEllipse(QRectF(-42, -35, 84, 64));
    paint::paintSoftShadow(p, hill);
    QRadialGradient g(QPointF(-12, -14), 56);
    g.setColorAt(0.0, paint::shade(kGrassGreen, 1.3));
    g.setColorAt(0.6, QColor::fromRgb(kGrassGreen));
    g.setColorAt(1.0, paint::shade(kGrassGreen, 0.6));
    p.fillPath(hill, g);
    paint::strokeWalnut(p, hill);
    // A few stones on the hill.
    paintBall(p, -18, -12, 3, kStoneGrey, false);
    paintBall(p, 14, -18, 2.5, kStoneGrey, false);
    paintBall(p, 22, -4, 2, kStoneGrey, false);
    // Stone portal facing down, dark mouth.
    QPainterPath portal;
    portal.moveTo(-20, 38);
    portal.lineTo(-20, 18);
    // Qt counts angles counter-clockwise from the right, so starting at 180 with a sweep of -180
    // goes from the left end over the top to the right. The box is centred on (0, 18), so the arc
    // begins exactly where the left side ends and its top is at y 4.
    portal.arcTo(QRectF(-20, 4, 40, 28), 180, -180);
    portal.lineTo(20, 38);
    portal.closeSubpath();
    paint::paintLacquered(p, portal, kStoneGrey, 2.0);
    QPainterPath mouth;
    mouth.moveTo(-13, 38);
    mouth.lineTo(-13, 20);
    // The same arch, smaller: centred on (0, 20), 13 px wide to each side and 10 px high, with its
    // top at y 10. The gradient below starts at that height, darkest under the crown.
    mouth.arcTo(QRectF(-13, 10, 26, 20), 180, -180);
    mouth.lineTo(13, 38);
    mouth.closeSubpath();
    QLinearGradient dark(0, 10, 0, 38);
    dark.setColorAt(0.0, QColor(20, 16, 14));
    dark.setColorAt(1.0, QColor(60, 48, 40));
    p.fillPath(mouth, dark);
    // Voussoir joints.
    QPen joint(paint::withAlpha(paint::kWalnut, 0.45), 1.0);
    p.setPen(joint);
    // Seven joints, 30 degrees apart, run from the mouth's arch to the portal's. i = 0 joins (-13,
    // 20) to (-20, 18), and i = 3 joins (0, 10) to (0, 4) at the crown. The numbers repeat the two
    // arcTo boxes, so a change to either arch must be made here too.
    for (int i = 0; i <= 6; ++i) {
        const double a = kPi * i / 6.0;
        p.drawLine(QPointF(-std::cos(a) * 13, 20 - std::sin(a) * 10),
                   QPointF(-std::cos(a) * 20, 18 - std::sin(a) * 14));
    }
}

void paintFlowers(QPainter& p) {
    const QPainterPath bed = roundedBox(-20, -15, 40, 30, 12);
    paint::paintSoftShadow(p, bed, QPointF(2, 3), 2.0, 0.3);
    p.fillPath(bed, paint::shade(kGrassGreen, 0.85));
    paint::strokeWalnut(p, bed, 1.2);
    const QRgb colours[4] = {paint::kLacquerRed, paint::kLacquerYellow, 0xFFE57FB0, 0xFFFFFFFF};
    for (int i = 0; i < 11; ++i) {
        // For noise values from 0 to 1 the centres stay within 14 px across and 9 px up or down.
        // Petals reach 3.9 px further, to 17.9 and 12.9, which is still inside the 40 x 30 bed.
        const double x = -14 + 28 * paint::noise01(i, 0, 131u);
        const double y = -9 + 18 * paint::noise01(i, 1, 131u);
        // The colours take turns, so 11 flowers give three each of the first three colours and two
        // white ones.
        const QRgb c = colours[i % 4];
        for (int k = 0; k < 5; ++k) {
            // Petals sit 72 degrees apart; adding i, in radians, turns each flower differently
            // from its neighbours. The centre is painted after them to cover the spot where they
            // meet.
            const double a = 2 * kPi * k / 5 + i;
            paintBall(p, x + std::cos(a) * 2.2, y + std::sin(a) * 2.2, 1.7, c, false);
        }
        paintBall(p, x, y, 1.3, paint::kLacquerYellow, false);
    }
}

void paintPond(QPainter& p) {
    QPainterPath rim;
    rim.addEllipse(QRectF(-50, -33, 100, 66));
    paint::paintSoftShadow(p, rim, QPointF(2, 3), 2.0, 0.25);
    p.fillPath(rim, QColor::fromRgb(kStoneGrey));
    paint::strokeWalnut(p, rim);
    QPainterPath water;
    water.addEllipse(QRectF(-45, -28, 90, 56));
    // The bank casts onto the water on the lit side: darker at the top left.
    QRadialGradient g(QPointF(8, 6), 56);
    // The gradient's centre is shifted to (8, 6), lower right of the middle. The left end of the
    // water is then about 53 px away, nearly at the dark last stop, while the right end is about
    // 37 px away and keeps the plain blue.
    g.setColorAt(0.0, paint::shade(kWaterBlue, 1.2));
    g.setColorAt(0.7, QColor::fromRgb(kWaterBlue));
    g.setColorAt(1.0, paint::shade(kWaterBlue, 0.6));
    p.fillPath(water, g);
    // Ripples and lily pads.
    QPen ripple(QColor(255, 255, 255, 110), 1.2);
    p.setPen(ripple);
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree. From 20 through another 140 degrees, only the upper
    // part of each ellipse is drawn.
    p.drawArc(QRectF(-26, -12, 24, 12), 20 * 16, 140 * 16);
    p.drawArc(QRectF(6, 6, 22, 10), 20 * 16, 140 * 16);
    for (const auto& pad : {QPointF(-20, 10), QPointF(18, -12), QPointF(28, 8)}) {
        QPainterPath leaf;
        leaf.moveTo(pad);
        // The arc covers 300 degrees from 30, and the path runs from and back to the pad's centre.
        // The missing 60 degrees form the leaf's notch, which opens to the right.
        leaf.arcTo(QRectF(pad.x() - 6, pad.y() - 6, 12, 12), 30, 300);
        leaf.closeSubpath();
        p.fillPath(leaf, QColor::fromRgb(kGrassGreen));
        paint::strokeWalnut(p, leaf, 1.0);
    }
    // The blossom sits on the second pad and uses the same centre, so the two must move together.
    paintBall(p, 18, -12, 1.8, 0xFFE57FB0, false);
    paint::strokeWalnut(p, water, 1.0);
}

void paintFence(QPainter& p) {
    for (double y : {-4.0, 2.0}) {
        const QPainterPath rail = roundedBox(-48, y, 96, 2.6, 1.2);
        paint::paintSoftShadow(p, rail, QPointF(3, 4), 1.5, 0.35);
        paint::paintLacquered(p, rail, 0xFFFFFBF0, 1.2);
    }
    // 92 px in steps of 11.5 gives nine posts, the last one exactly at 46. They follow the rails
    // so that they stand in front of them.
    for (double x = -46; x <= 46; x += 11.5) {
        const QPainterPath post = roundedBox(x - 2.2, -6.5, 4.4, 12, 1.2);
        paint::paintSoftShadow(p, post, QPointF(3, 4), 1.5, 0.35);
        paint::paintLacquered(p, post, 0xFFFFFBF0, 1.5);
    }
}

void paintSignal(QPainter& p) {
    // Base plate, a post seen from above, the arm raised, the lamp lit green.
    const QPainterPath base = roundedBox(-9, 12, 18, 10, 2);
    paint::paintSoftShadow(p, base, QPointF(2, 3), 1.5, 0.35);
    paint::paintLacquered(p, base, kStoneGrey, 1.5);
    const QPainterPath post = roundedBox(-2.5, -22, 5, 40, 2);
    // The post and arm get larger shadow values than the flat base plate, as they stand higher.
    paint::paintSoftShadow(p, post, QPointF(8, 10), 2.5, 0.3);
    paint::paintLacquered(p, post, paint::kChimneyBlack, 1.5);
    QPainterPath arm = roundedBox(2, -20, 14, 5, 1.5);
    paint::paintSoftShadow(p, arm, QPointF(8, 10), 2.0, 0.3);
    paint::paintLacquered(p, arm, paint::kLacquerRed, 1.5);
    p.fillPath(roundedBox(11, -20, 2.5, 5), QColor(255, 255, 255));
    // The lamp hangs left of the post, opposite the arm. Its gradient is centred 1 px up and left
    // of the disc, for the same top left light as elsewhere.
    const QPainterPath lamp = disc(-6, -16, 3.8);
    QRadialGradient g(QPointF(-7, -17), 4.5);
    g.setColorAt(0.0, QColor(200, 255, 200));
    g.setColorAt(0.6, QColor(60, 200, 90));
    g.setColorAt(1.0, QColor(20, 110, 50));
    p.fillPath(lamp, g);
    paint::strokeWalnut(p, lamp, 1.2);
    paintBall(p, 0, -22, 2.6, paint::kBrass, false);
}

// One row per kind. The size leaves out kMargin, and `paint` has to draw around (0, 0), within
// half the width and height on each side; what goes past the margin as well is cut off by the
// image.
struct KindArt {
    const char* name;
    int width, height;
    void (*paint)(QPainter&);
};

// The row number is the decoration kind and also the frame number in the sprite, so the order must
// match the kinds. Too many rows won't compile, but too few will: the rest would be zeroed, with a
// null name and a null paint function.
const KindArt kKinds[DecorationKindCount] = {
    {"oak tree", 60, 60, paintOak},      {"pine tree", 54, 54, paintPine},         {"bush", 42, 34, paintBush},
    {"house", 72, 60, paintHouse},       {"church", 76, 108, paintChurch},         {"station", 110, 66, paintStation},
    {"windmill", 96, 96, paintWindmill}, {"water tower", 52, 52, paintWaterTower}, {"barn", 90, 70, paintBarn},
    {"bridge", 104, 44, paintBridge},    {"tunnel", 92, 78, paintTunnel},          {"flowers", 48, 40, paintFlowers},
    {"pond", 106, 72, paintPond},        {"fence", 100, 22, paintFence},           {"signal", 40, 58, paintSignal},
    {"birch tree", 46, 46, paintBirch},
};

}  // namespace

// An unknown kind, negative or too large, gives an empty string instead of null. The result points
// to a string literal, so callers must not free it.
const char* decorationName(int kind) { return kind >= 0 && kind < DecorationKindCount ? kKinds[kind].name : ""; }

// Builds one frame per table row, in table order. Each kind gets its own image and painter, so a
// pen or brush that a paint function leaves set can't carry over to the next kind.
ArtSprite makeDecorationSprite() {
    ArtSprite sprite;
    for (const KindArt& kind : kKinds) {
        QImage image = newArtImage(kind.width + 2 * kMargin, kind.height + 2 * kMargin);
        QPainter p;
        beginPainter(p, image);
        // Moves the origin to the middle of the image, which the paint functions rely on. The
        // church, 76 x 108, has a 92 x 124 image and its origin at (46, 62).
        p.translate(image.width() / 2.0, image.height() / 2.0);
        kind.paint(p);
        // The painter has to let go of the image before the finished frame is taken from it.
        p.end();
        sprite.push_back(centredFrame(image));
    }
    return sprite;
}
