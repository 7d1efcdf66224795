// tools/art/pages_play_backdrop.cpp -- the play backdrop (sprite 40): the
// felt board in its beech frame on the oak floor and the side panel's tray.
// It is drawn at (512, 384) in play and at (400, 300) in the level editor, so
// it is larger than the screen: 1136 by 852 with its hot spot at (512, 384),
// covering the screen in both places.
#include <QPainter>

#include "tools/art/pages_common.h"
#include "tools/art/pages_scenery.h"
#include "tools/art/pages_scenes.h"

namespace pages {

using namespace paint;

namespace {

constexpr int kWidth = 1136;
constexpr int kHeight = 852;
constexpr int kHotX = 512;
constexpr int kHotY = 384;
// The play board, 17 by 15 cells of 48 px from (24, 24).
const QRectF kBoard(24, 24, 17 * 48, 15 * 48);
// The tray of the side panel, framed on every side like the board and as tall
// as the board's frame, centred on the panel's pictures (x 950), with room
// around the widest of them (the word signs, boards of at most 108 px).
const QRectF kTray(880, 10, 140, 748);

void paintTray(QPainter& p) {
    const QPainterPath outer = roundedBox(kTray, 14);
    paintSoftShadow(p, outer, QPointF(4, 6), 4, 0.4);
    fillBeech(p, outer, 4011u, shade(kBeechBody, 0.95).rgba());
    paintTopLight(p, outer, 0.35);
    strokeWalnut(p, outer, 1.6);
    // The tray is lined with a darker felt than the board: one even floor, so
    // the panel's words, numbers and icons in play and the editor's number
    // and tool alike look laid into it.
    const QRectF floor = kTray.adjusted(8, 8, -8, -8);
    const QPainterPath inside = roundedBox(floor, 8);
    fillFelt(p, inside, 4012u, shade(kFeltGreen, 0.72).rgba());
    paintSunkenEdges(p, inside, 16, 120);
    strokeWalnut(p, inside, 1.4);
}

void paintBoardFrame(QPainter& p) {
    const QRectF frame = kBoard.adjusted(-14, -14, 14, 14);
    const QPainterPath outer = roundedBox(frame, 10);
    paintSoftShadow(p, outer, QPointF(5, 7), 5, 0.4);
    fillBeech(p, outer, 4001u);
    paintTopLight(p, outer, 0.4);
    strokeWalnut(p, outer, 1.6);
    // The felt, slightly sunk into its frame.
    QPainterPath felt;
    felt.addRect(kBoard.adjusted(-3, -3, 3, 3));
    fillFelt(p, felt, 4002u);
    paintSunkenEdges(p, felt, 18, 90);
    // Light falls across the felt from the top left.
    QRadialGradient lamp(kBoard.topLeft() + QPointF(200, 150), 900);
    lamp.setColorAt(0.0, QColor(255, 240, 200, 28));
    lamp.setColorAt(1.0, QColor(0, 0, 0, 40));
    p.fillRect(kBoard, lamp);
    strokeWalnut(p, felt, 1.4);
}

}  // namespace

ArtSprite makePlayBackdrop() {
    QImage image = newPageImage(kWidth, kHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, kWidth, kHeight);
    paintOakFloor(p, all, 96.0, 4000u);
    paintVignette(p, all, 0.35);
    paintBoardFrame(p);
    paintTray(p);
    // A few toys on the floor below the board, seen in the editor's view.
    paintToyBlock(p, QPointF(120, 812), 40, 10, kLacquerRed);
    paintToyBlock(p, QPointF(170, 820), 30, -20, kLacquerYellow);
    paintToyTree(p, QPointF(1080, 812), 48, 4020u);
    p.end();
    return ArtSprite{opaqueFrame(image, kHotX, kHotY)};
}

}  // namespace pages
