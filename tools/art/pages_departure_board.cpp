// tools/art/pages_departure_board.cpp -- the high-score page's scene (sprite
// 39): a station departure board hung on the station wall. Its eight rows
// carry the bitmap text whose glyphs lie in the band 147 + 51 i to 178 + 51 i
// (rank at x = 182, names from 252, scores ending at 852); the title sign
// hangs on the board's crown above y = 144 and the prompt stands below it.
// The sprite's frame 1 is one of its row slots lit, laid over the row a
// game has just entered.
#include <QPainter>

#include "tools/art/pages_common.h"
#include "tools/art/pages_scenery.h"
#include "tools/art/pages_scenes.h"
#include "tools/art/sprite_makers.h"

namespace pages {

using namespace paint;

namespace {

constexpr int kRows = 8;
constexpr int kRowStep = 51;
constexpr int kFirstGlyphTop = 147;
constexpr int kGlyphBand = 32;
// The display: a little wider than the columns, rows with air around the band.
const QRectF kDisplay(150, 138, 736, kRows* kRowStep + 6);
const QRectF kFrame = kDisplay.adjusted(-22, -96, 22, 22);

// Row i's slot on the display, around the band its glyphs lie in.
QRectF rowSlot(int i) {
    const double top = kFirstGlyphTop + kRowStep * i - 7;
    return QRectF(kDisplay.left() + 8, top, kDisplay.width() - 16, kGlyphBand + 14);
}

void paintWall(QPainter& p) {
    const QRectF all(0, 0, kScreenWidth, kScreenHeight);
    // Cream boards above a green wainscot, then the platform's edge.
    for (int y = 0, i = 0; y < 590; y += 40, ++i) {
        QPainterPath board;
        board.addRect(QRectF(0, y, kScreenWidth, 40));
        fillBeech(p, board, 3900u + static_cast<uint32_t>(i), 0xFFEADBBE);
        p.setPen(QPen(withAlpha(kWalnut, 0.35), 1.5));
        p.drawLine(QPointF(0, y + 0.5), QPointF(kScreenWidth, y + 0.5));
    }
    QPainterPath wainscot;
    wainscot.addRect(QRectF(0, 590, kScreenWidth, 120));
    fillBeech(p, wainscot, 3910u, shade(kLacquerGreen, 0.7).rgba());
    p.setPen(QPen(withAlpha(kWalnut, 0.5), 1.5));
    for (int x = 0; x < kScreenWidth; x += 64) p.drawLine(QPointF(x + 0.5, 596), QPointF(x + 0.5, 710));
    const QPainterPath rail = roundedBox(QRectF(-4, 584, kScreenWidth + 8, 12), 3);
    paintSoftShadow(p, rail);
    fillBeech(p, rail, 3911u);
    strokeWalnut(p, rail);
    QPainterPath platform;
    platform.addRect(QRectF(0, 710, kScreenWidth, 58));
    fillBeech(p, platform, 3912u, 0xFF9A8E80);
    p.fillRect(QRectF(0, 712, kScreenWidth, 8), QColor::fromRgb(kLacquerYellow));
    p.setPen(QPen(withAlpha(kWalnut, 0.6), 1.5));
    p.drawLine(QPointF(0, 711), QPointF(kScreenWidth, 711));
    paintRoomLight(p, all, 40, 70, 0.35);
}

void paintClock(QPainter& p, const QPointF& c) {
    QPainterPath rim;
    rim.addEllipse(c, 34, 34);
    paintSoftShadow(p, rim);
    paintLacquered(p, rim, kLacquerRed, 3);
    QPainterPath face;
    face.addEllipse(c, 27, 27);
    p.fillPath(face, QColor::fromRgb(kCream));
    strokeWalnut(p, face, 1.2);
    p.setPen(QPen(QColor::fromRgb(kWalnut), 2.0, Qt::SolidLine, Qt::RoundCap));
    for (int h = 0; h < 12; ++h) {
        p.save();
        p.translate(c);
        p.rotate(h * 30);
        p.drawLine(QPointF(0, -23), QPointF(0, -20));
        p.restore();
    }
    p.setPen(QPen(QColor::fromRgb(kChimneyBlack), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, -17));
    p.drawLine(c, c + QPointF(12, 6));
}

void paintBoard(QPainter& p) {
    // The frame with its crown, where the title sign hangs.
    const QPainterPath frame = roundedBox(kFrame, 16);
    paintSoftShadow(p, frame, QPointF(6, 8), 6, 0.4);
    paintLacquered(p, frame, shade(kLacquerGreen, 0.75).rgba(), 5);
    const QPainterPath inner = roundedBox(kFrame.adjusted(10, 10, -10, -10), 10);
    fillBeech(p, inner, 3920u);
    strokeWalnut(p, inner, 1.4);
    // The display itself: dark slate, sunk into the frame.
    const QPainterPath display = roundedBox(kDisplay, 8);
    p.fillPath(display, QColor(0x1F, 0x2A, 0x2C));
    for (int i = 0; i < kRows; ++i) {
        const QRectF row = rowSlot(i);
        QPainterPath slot = roundedBox(row, 6);
        p.fillPath(slot, i % 2 == 0 ? QColor(0x2A, 0x38, 0x3A) : QColor(0x25, 0x32, 0x34));
        p.setPen(QPen(QColor(255, 255, 255, 18), 1.0));
        p.drawLine(QPointF(row.left() + 6, row.bottom() - 0.5), QPointF(row.right() - 6, row.bottom() - 0.5));
    }
    // A thin brass rule between the ranks and the names.
    p.fillRect(QRectF(226, kDisplay.top() + 8, 2, kDisplay.height() - 16), QColor::fromRgb(kBrass));
    paintSunkenEdges(p, display, 16, 120);
    strokeWalnut(p, display, 1.6);
    for (const QPointF& s : {kFrame.topLeft() + QPointF(22, 22), kFrame.topRight() + QPointF(-22, 22),
                             kFrame.bottomLeft() + QPointF(22, -11), kFrame.bottomRight() + QPointF(-22, -11)})
        paintScrew(p, s, 5, 35);
    // Two chains up to the ceiling.
    p.setPen(QPen(shade(kBrass, 0.7), 3.0, Qt::DotLine, Qt::RoundCap));
    p.drawLine(QPointF(kFrame.left() + 60, 0), QPointF(kFrame.left() + 60, kFrame.top() + 4));
    p.drawLine(QPointF(kFrame.right() - 60, 0), QPointF(kFrame.right() - 60, kFrame.top() + 4));
}

}  // namespace

ArtSprite makeDepartureBoardScene() {
    QImage image = newPageImage(kScreenWidth, kScreenHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintWall(p);
    paintBoard(p);
    paintClock(p, QPointF(950, 110));
    paintToySignal(p, QPointF(64, 700), 1.2);
    paintToyWagon(p, QPointF(904, 742), 0, kLacquerRed);
    paintToyEngine(p, QPointF(956, 742), 0);
    p.end();
    return ArtSprite{opaqueFrame(image, kScreenWidth / 2, kScreenHeight / 2)};
}

}  // namespace pages

ArtFrame makeLitRowFrame() {
    using namespace paint;
    // The slot of row 0, lit from behind in the yellow lacquer: a warm
    // glow brighter along its top, a brass rim; the row's text stays cream
    // over it. Its hot spot is the slot's middle.
    const QRectF slot = pages::rowSlot(0);
    const int m = 2;
    QImage image = newArtImage(static_cast<int>(slot.width()) + 2 * m, static_cast<int>(slot.height()) + 2 * m);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(m, m, slot.width(), slot.height());
    const QPainterPath shape = pages::roundedBox(box, 6);
    QLinearGradient glow(box.topLeft(), box.bottomLeft());
    QColor top = QColor::fromRgb(kLacquerYellow), bottom = shade(kLacquerYellow, 0.8);
    top.setAlpha(150);
    bottom.setAlpha(105);
    glow.setColorAt(0, top);
    glow.setColorAt(1, bottom);
    p.fillPath(shape, glow);
    QColor rim = QColor::fromRgb(kBrass);
    rim.setAlpha(220);
    p.setPen(QPen(rim, 1.6));
    p.drawPath(shape);
    p.end();
    return centredFrame(image);
}
