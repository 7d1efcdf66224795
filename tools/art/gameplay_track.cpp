// tools/art/gameplay_track.cpp -- the beech track tiles (sprite 14) and the
// turn-hint arrows drawn over the next junction (sprite 15).
//
// A tile is evaluated pixel by pixel from its pieces (straights and quarter
// circles of radius 24 about a cell corner), so that every piece has the same
// cross-section where it meets a side: neighbouring tiles join without a seam.
#include <QLinearGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/art/gameplay_shapes.h"
#include "tools/art/paint_common.h"
#include "tools/art/sprite_makers.h"

using namespace board_art;

namespace {

constexpr double kTrackHalfWidth = 11.0;  // track about 22 px wide
constexpr double kBevel = 2.2;            // rounded edge of the track's top
constexpr double kGrooveOffset = 5.0;     // grooves at +-5 px from the middle
constexpr double kGrooveHalf = 1.6;
constexpr int kSamples = 4;  // supersampling per axis

// Masks by tile frame: 8 up, 4 down, 2 left, 1 right.
constexpr int kFrameMasks[11] = {3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15};

// One piece of track in a tile: a straight between opposite sides or a
// quarter circle between neighbouring sides.
struct Piece {
    Side a, b;
};

// Where a point lies relative to a piece: across (d, signed from the centre
// line) and along (t in 0..1 inside the cell); valid when the point's foot on
// the centre line lies within the cell, or beyond a side when `extend`.
struct PieceHit {
    bool valid = false;
    double d = 1e9;
    double t = 0;
};

bool isOpposite(Side a, Side b) {
    return (a == SideUp && b == SideDown) || (a == SideDown && b == SideUp) || (a == SideLeft && b == SideRight) ||
           (a == SideRight && b == SideLeft);
}

PieceHit locate(const Piece& piece, double x, double y, bool extend) {
    PieceHit hit;
    if (isOpposite(piece.a, piece.b)) {
        const bool horizontal = piece.a == SideLeft || piece.a == SideRight;
        const double along = horizontal ? x : y;
        hit.d = horizontal ? y - kCellHalf : x - kCellHalf;
        hit.t = along / kCell;
        hit.valid = extend || (along >= 0 && along <= kCell);
        return hit;
    }
    const QPointF c = sideCorner(piece.a, piece.b);
    const double vx = x - c.x(), vy = y - c.y();
    // Inside the quarter that opens into the cell.
    const double sx = c.x() > 0 ? -1.0 : 1.0, sy = c.y() > 0 ? -1.0 : 1.0;
    const double ix = vx * sx, iy = vy * sy;
    if (ix >= 0 && iy >= 0) {
        hit.valid = true;
        hit.d = std::hypot(vx, vy) - kCellHalf;
        hit.t = std::atan2(iy, ix) / (kPi / 2.0);
    }
    return hit;
}

std::vector<Piece> piecesOfMask(int mask) {
    const bool up = mask & 8, down = mask & 4, left = mask & 2, right = mask & 1;
    std::vector<Piece> pieces;
    const int count = up + down + left + right;
    if (count == 4) return {{SideLeft, SideRight}, {SideUp, SideDown}};
    if (count == 2) {
        std::vector<Side> sides;
        if (up) sides.push_back(SideUp);
        if (down) sides.push_back(SideDown);
        if (left) sides.push_back(SideLeft);
        if (right) sides.push_back(SideRight);
        return {{sides[0], sides[1]}};
    }
    // A T: the straight through, and a curve from each of its ends to the
    // branch, like a toy junction piece.
    if (left && right) {
        const Side branch = up ? SideUp : SideDown;
        return {{SideLeft, SideRight}, {SideLeft, branch}, {SideRight, branch}};
    }
    const Side branch = left ? SideLeft : SideRight;
    return {{SideUp, SideDown}, {SideUp, branch}, {SideDown, branch}};
}

// Height of the track's top across a piece: flat, with rounded edges.
double bodyHeight(double d) {
    const double a = std::abs(d);
    if (a >= kTrackHalfWidth) return 0.0;
    if (a <= kTrackHalfWidth - kBevel) return 1.0;
    const double u = (kTrackHalfWidth - a) / kBevel;
    return std::sqrt(u * (2.0 - u));
}

double grooveDepth(double d) {
    const double a = std::abs(std::abs(d) - kGrooveOffset);
    if (a >= kGrooveHalf) return 0.0;
    const double u = a / kGrooveHalf;
    return 0.55 * (1.0 - u * u);
}

struct Surface {
    double body = 0;    // 0..1, the top's height without grooves
    double groove = 0;  // depth of the deepest groove here
    double d = 0;       // across offset of the piece that holds the point
    double t = 0;
    bool inside = false;
};

Surface surfaceAt(const std::vector<Piece>& pieces, double x, double y) {
    Surface s;
    double bestAbs = 1e9;
    for (const Piece& p : pieces) {
        const PieceHit h = locate(p, x, y, false);
        if (!h.valid) continue;
        const double b = bodyHeight(h.d);
        if (b > 0) {
            s.inside = true;
            s.body = std::max(s.body, b);
            s.groove = std::max(s.groove, grooveDepth(h.d));
        }
        if (std::abs(h.d) < bestAbs) {
            bestAbs = std::abs(h.d);
            s.d = h.d;
            s.t = h.t;
        }
    }
    return s;
}

// Height of the surface; samples are kept inside the cell, where the
// cross-section at a side is the same for every piece (a sample past the
// side would find no track and put a false edge on every joint).
double heightAt(const std::vector<Piece>& pieces, double x, double y) {
    x = std::clamp(x, 1e-3, kCell - 1e-3);
    y = std::clamp(y, 1e-3, kCell - 1e-3);
    const Surface s = surfaceAt(pieces, x, y);
    return s.body - s.groove;
}

// Beech seen along the track: long streaks that depend on the distance from
// the middle (symmetric, so a curve meets a straight in the same pattern) and
// waver along the piece with no waver at the sides.
QColor woodColour(const Surface& s, int px, int py) {
    const double a = std::abs(s.d);
    const double waver = 0.9 * std::sin(2.0 * kPi * s.t) + 0.45 * std::sin(4.0 * kPi * s.t + 0.0);
    const double streak = 0.5 + 0.5 * std::sin((a + waver) * 2.0 * kPi / 3.7);
    const double fleck = paint::noise01(px, py, 0x7A11u) - 0.5;
    QColor c = paint::mix(QColor::fromRgb(paint::kBeechBody), QColor::fromRgb(paint::kBeechEndGrain),
                          std::pow(streak, 4.0) * 0.45);
    c = fleck > 0 ? paint::mix(c, QColor::fromRgb(paint::kBeechHighlight), fleck * 0.25)
                  : paint::mix(c, QColor::fromRgb(paint::kBeechGroove), -fleck * 0.2);
    return c;
}

QImage paintTile(int mask) {
    const std::vector<Piece> pieces = piecesOfMask(mask);
    QImage tile = newArtImage(kCell, kCell);

    // Shadow: the coverage of the track, continued past every open side so
    // that the shadow runs on into the neighbouring tile without a notch.
    constexpr int kMargin = 14;
    const int sw = kCell + 2 * kMargin;
    QImage shadow(sw, sw, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    const Side sides[4] = {SideUp, SideDown, SideLeft, SideRight};
    const int bits[4] = {8, 4, 2, 1};
    for (int y = 0; y < sw; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < sw; ++x) {
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double fx = x - kMargin + (sx + 0.5) / kSamples;
                    const double fy = y - kMargin + (sy + 0.5) / kSamples;
                    bool in = surfaceAt(pieces, fx, fy).inside;
                    for (int k = 0; k < 4 && !in; ++k) {
                        if (!(mask & bits[k])) continue;
                        const QPointF n = sideNormal(sides[k]);
                        const double beyond = (fx - kCellHalf) * n.x() + (fy - kCellHalf) * n.y() - kCellHalf;
                        if (beyond < 0) continue;
                        const double across = n.x() != 0 ? fy - kCellHalf : fx - kCellHalf;
                        in = std::abs(across) < kTrackHalfWidth;
                    }
                    covered += in;
                }
            const int alpha = covered * 255 / (kSamples * kSamples);
            row[x] = qRgba(0, 0, 0, alpha);
        }
    }
    paint::blurImage(shadow, 2.4);

    // The track itself.
    const double lx = -0.55, ly = -0.65, lz = 0.52;  // light from the top left
    for (int y = 0; y < kCell; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < kCell; ++x) {
            double r = 0, g = 0, b = 0, cover = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double fx = x + (sx + 0.5) / kSamples, fy = y + (sy + 0.5) / kSamples;
                    const Surface s = surfaceAt(pieces, fx, fy);
                    if (!s.inside) continue;
                    const double e = 0.35;
                    const double gx = (heightAt(pieces, fx + e, fy) - heightAt(pieces, fx - e, fy)) / (2 * e);
                    const double gy = (heightAt(pieces, fx, fy + e) - heightAt(pieces, fx, fy - e)) / (2 * e);
                    const double relief = 2.2;
                    double nx = -gx * relief, ny = -gy * relief, nz = 1.0;
                    const double nl = std::sqrt(nx * nx + ny * ny + nz * nz);
                    nx /= nl;
                    ny /= nl;
                    nz /= nl;
                    const double lit = (nx * lx + ny * ly + nz * lz) / std::sqrt(lx * lx + ly * ly + lz * lz);
                    QColor c = woodColour(s, x, y);
                    c = paint::mix(c, QColor::fromRgb(paint::kBeechGroove), std::min(1.0, s.groove * 1.6));
                    const double flat = lz / std::sqrt(lx * lx + ly * ly + lz * lz);
                    const double k = (lit - flat) * 1.3;
                    c = k > 0 ? paint::mix(c, QColor::fromRgb(paint::kBeechHighlight), std::min(1.0, k * 1.4))
                              : paint::mix(c, QColor::fromRgb(paint::kWalnut), std::min(0.8, -k * 0.9));
                    r += c.redF();
                    g += c.greenF();
                    b += c.blueF();
                    cover += 1;
                }
            const double n = kSamples * kSamples;
            const double alpha = cover / n;
            const QRgb sh = reinterpret_cast<const QRgb*>(shadow.constScanLine(y + kMargin - 4))[x + kMargin - 3];
            const double shadowA = qAlpha(sh) / 255.0 * paint::kShadowOpacity;
            // Track over its shadow, premultiplied.
            double oa = alpha + shadowA * (1.0 - alpha);
            double orr = 0, og = 0, ob = 0;
            if (cover > 0) {
                orr = r / cover * alpha;
                og = g / cover * alpha;
                ob = b / cover * alpha;
            }
            // The shadow is black: it only adds coverage.
            out[x] = qRgba(static_cast<int>(std::lround(orr * 255)), static_cast<int>(std::lround(og * 255)),
                           static_cast<int>(std::lround(ob * 255)), static_cast<int>(std::lround(oa * 255)));
        }
    }
    return tile;
}

// --- hint arrows ---

struct HintTurn {
    Side entry, exit;
};

// Frame order: entering from the left (up, right, down), from above (right,
// down, left), from the right (down, left, up), from below (left, up, right).
constexpr HintTurn kHintTurns[12] = {
    {SideLeft, SideUp},  {SideLeft, SideRight}, {SideLeft, SideDown},  {SideUp, SideRight},
    {SideUp, SideDown},  {SideUp, SideLeft},    {SideRight, SideDown}, {SideRight, SideLeft},
    {SideRight, SideUp}, {SideDown, SideLeft},  {SideDown, SideUp},    {SideDown, SideRight},
};

constexpr int kHintFrame = 56;  // room for the outline and shadow
constexpr int kHintMargin = (kHintFrame - kCell) / 2;

QImage paintHint(const HintTurn& turn) {
    QImage image = newArtImage(kHintFrame, kHintFrame);
    QPainter p;
    beginPainter(p, image);
    p.translate(kHintMargin, kHintMargin);
    auto centre = [&](double t) { return cellPathPoint(turn.entry, turn.exit, t); };
    const double length = cellPathLength(turn.entry, turn.exit);
    const QPainterPath arrow = arrowAlong(centre, length, 0.04, 1.0, 5.2, 12.5, 16.0);
    paint::paintSoftShadow(p, arrow, QPointF(2, 3), 2.0, 0.38);
    p.setOpacity(0.9);
    QLinearGradient fill(centre(0.0), centre(1.0));
    fill.setColorAt(0.0, QColor(255, 214, 90));
    fill.setColorAt(1.0, QColor(255, 140, 30));
    p.fillPath(arrow, fill);
    paint::paintTopLight(p, arrow, 0.9);
    QPen pen(paint::withAlpha(paint::kWalnut, 0.9), 1.6);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrow);
    // A cream streak down the middle of the shaft catches the light.
    QPainterPath streak = arrowAlong(centre, length, 0.1, 0.55, 1.3, 1.3, 0.5);
    p.setOpacity(0.6);
    p.fillPath(streak, QColor::fromRgb(paint::kCream));
    p.end();
    return image;
}

}  // namespace

ArtSprite makeTrackTileSprite() {
    ArtSprite sprite;
    for (int mask : kFrameMasks) sprite.push_back(frameWithHotSpot(paintTile(mask), kCell / 2, kCell / 2));
    return sprite;
}

ArtSprite makeHintArrowSprite() {
    ArtSprite sprite;
    for (const HintTurn& turn : kHintTurns)
        sprite.push_back(frameWithHotSpot(paintHint(turn), kHintFrame / 2, kHintFrame / 2));
    return sprite;
}
