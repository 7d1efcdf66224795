// tools/art/pages_flag_shelf.cpp -- the language page's scene (sprite 37): a
// wall of painted boards with seven shelves, one under each row of flag
// plaques (rows at y = 96 + 96 k, columns at x = 170, 511, 852), and bunting
// along the top.
#include <QPainter>
#include <cmath>

#include "tools/art/pages_common.h"
#include "tools/art/pages_scenery.h"
#include "tools/art/pages_scenes.h"

namespace pages {

using namespace paint;

namespace {

constexpr int kRows = 7;
constexpr int kRowStep = 96;
// A plaque is 88 px high around its row; the shelf it stands on is just
// below it.
constexpr double kShelfBelowRow = 36.0;

void paintWall(QPainter& p) {
    // Upright boards of a pale painted pine.
    const QRgb wall = 0xFFD9C7A6;
    for (int x = 0, i = 0; x < kScreenWidth; x += 86, ++i) {
        QPainterPath board;
        board.addRect(QRectF(x, 0, 86, kScreenHeight));
        fillBeech(p, board, 3700u + static_cast<uint32_t>(i), shade(wall, 0.94 + 0.08 * noise01(i, 0, 3701u)).rgba());
        p.setPen(QPen(withAlpha(kWalnut, 0.45), 2.0));
        p.drawLine(QPointF(x + 1, 0), QPointF(x + 1, kScreenHeight));
        p.setPen(QPen(QColor(255, 245, 225, 60), 1.0));
        p.drawLine(QPointF(x + 3, 0), QPointF(x + 3, kScreenHeight));
    }
}

void paintShelf(QPainter& p, double y) {
    const QRectF top(20, y, kScreenWidth - 40, 12);
    const QPainterPath shelf = roundedBox(top, 3);
    paintSoftShadow(p, shelf, QPointF(3, 8), 5, 0.4);
    fillBeech(p, shelf, 3710u + static_cast<uint32_t>(y));
    paintTopLight(p, shelf, 0.5);
    strokeWalnut(p, shelf, 1.4);
    // Brackets between the columns.
    for (double x : {340.5, 681.5}) {
        QPainterPath bracket;
        bracket.moveTo(x - 5, y + 12);
        bracket.lineTo(x + 5, y + 12);
        bracket.lineTo(x + 5, y + 30);
        bracket.lineTo(x - 5, y + 20);
        bracket.closeSubpath();
        paintSoftShadow(p, bracket);
        fillBeech(p, bracket, 3720u, shade(kBeechBody, 0.8).rgba());
        strokeWalnut(p, bracket, 1.2);
    }
}

void paintBunting(QPainter& p) {
    QPainterPath cord;
    cord.moveTo(-10, 6);
    for (int i = 0; i < 4; ++i) cord.quadTo(128 + i * 256.0, 30, 246 + i * 256.0, 6);
    p.setPen(QPen(withAlpha(kWalnut, 0.9), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cord);
    const QRgb colours[] = {kLacquerRed, kLacquerYellow, kLacquerBlue, kLacquerGreen};
    for (int i = 0; i < 26; ++i) {
        const double t = (i + 0.5) / 26.0;
        const QPointF a = cord.pointAtPercent(t);
        QPainterPath pennant;
        pennant.moveTo(a + QPointF(-12, 0));
        pennant.lineTo(a + QPointF(12, 0));
        pennant.lineTo(a + QPointF(0, 26));
        pennant.closeSubpath();
        paintSoftShadow(p, pennant);
        paintLacquered(p, pennant, colours[i % 4], 1.5);
    }
}

}  // namespace

ArtSprite makeFlagShelfScene() {
    QImage image = newPageImage(kScreenWidth, kScreenHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, kScreenWidth, kScreenHeight);
    paintWall(p);
    paintRoomLight(p, all, 40, 70, 0.35);
    for (int r = 0; r < kRows; ++r) paintShelf(p, (r + 1) * kRowStep + kShelfBelowRow);
    paintBunting(p);
    p.end();
    return ArtSprite{opaqueFrame(image, kScreenWidth / 2, kScreenHeight / 2)};
}

}  // namespace pages
