// tools/art/pages_table_top.cpp -- the table top behind the start-level,
// difficulty and options pages (sprite 38): oak boards with a few toys left
// at the edges, the middle kept clear for the panel and the options board.
#include <QPainter>

#include "tools/art/pages_common.h"
#include "tools/art/pages_scenery.h"
#include "tools/art/pages_scenes.h"

namespace pages {

using namespace paint;

ArtSprite makeTableTopScene() {
    QImage image = newPageImage(kScreenWidth, kScreenHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, kScreenWidth, kScreenHeight);
    paintOakFloor(p, all, 128.0, 3800u);
    paintRoomLight(p, all, 60, 70, 0.45);
    // Toys left in the corners, out of the way of the boards.
    paintToyBlock(p, QPointF(62, 120), 44, 12, kLacquerRed);
    paintToyBlock(p, QPointF(108, 70), 36, -8, kLacquerYellow);
    paintToyBlock(p, QPointF(70, 175), 30, 30, kLacquerBlue);
    paintToyTree(p, QPointF(958, 96), 54, 3801u);
    paintToyTree(p, QPointF(912, 52), 34, 3802u);
    paintToyHouse(p, QPointF(962, 690), 64, 50, kLacquerRed, 3803u);
    paintToyBlock(p, QPointF(60, 700), 40, -15, kLacquerGreen);
    paintToyWagon(p, QPointF(120, 728), -20, kLacquerBlue);
    QPainterPath piece;
    piece.moveTo(880, 770);
    piece.cubicTo(880, 700, 930, 640, 1030, 620);
    paintTrackAlong(p, piece);
    p.end();
    return ArtSprite{opaqueFrame(image, kScreenWidth / 2, kScreenHeight / 2)};
}

}  // namespace pages
