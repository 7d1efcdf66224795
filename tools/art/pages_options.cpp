// tools/art/pages_options.cpp -- the options page (sprite 32, drawn at
// (512, 384) over the table top) and its two screen pictures, full screen
// (29) and window (30). The page is a set of wooden rails, one a row, with
// slots where the screen draws: the row icons on the left, the arrow buttons
// at x = 362 and 812, a length of track for the volume trains (cars at
// x = 412 + 39 i), plaques under the two screen pictures, and a dark window
// for the video mode's text (glyphs in the band 427 to 458 from x = 462).
#include <QPainter>
#include <QPainterPathStroker>

#include "tools/art/pages_common.h"
#include "tools/art/pages_scenery.h"
#include "tools/art/sprite_makers.h"

namespace {

using namespace paint;
using namespace pages;

constexpr double kEffectsRow = 194, kMusicRow = 284, kScreenRow = 384, kModeRow = 484, kLanguageRow = 574;
constexpr double kRailLeft = 192, kRailRight = 856;
constexpr double kFirstCarX = 412, kCarStep = 39, kMaxCars = 10;

// The round seat of a row icon or an arrow button, cut into the board.
void paintSeat(QPainter& p, const QPointF& c, double r) {
    QPainterPath seat;
    seat.addEllipse(c, r, r);
    paintGroove(p, seat.boundingRect(), r);
}

// A length of track under a volume train: from before the first car to past
// the last, between the two arrow buttons.
void paintVolumeTrack(QPainter& p, double y) {
    paintGroove(p, QRectF(kFirstCarX - 36, y - 18, kCarStep * (kMaxCars - 1) + 72, 36), 12);
    QPainterPath track;
    track.moveTo(kFirstCarX - 30, y);
    track.lineTo(kFirstCarX + kCarStep * (kMaxCars - 1) + 30, y);
    paintTrackAlong(p, track);
}

void paintOptionsBoard(QPainter& p) {
    // One board for the five rows; the back sign stands beside its foot.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(kRailLeft, 146, kRailRight - kRailLeft, 386), 18, 18);
    shape.addRoundedRect(QRectF(kRailLeft, 300, 180, 318), 18, 18);
    shape.setFillRule(Qt::WindingFill);
    shape = shape.simplified();
    paintSoftShadow(p, shape, QPointF(5, 7), 5, 0.4);
    fillBeech(p, shape, 3201u, kSignStain);
    paintTopLight(p, shape, 0.35);
    strokeWalnut(p, shape, 1.6);
    QPainterPathStroker rimStroker;
    rimStroker.setWidth(10);
    p.fillPath(rimStroker.createStroke(shape).intersected(shape), QColor(255, 235, 200, 40));
    // Faint rules between the rows.
    p.setPen(QPen(withAlpha(kWalnut, 0.5), 1.5));
    for (double y : {239.0, 331.0}) p.drawLine(QPointF(kRailLeft + 14, y), QPointF(kRailRight - 14, y));
    p.drawLine(QPointF(kRailLeft + 14, 530), QPointF(kRailLeft + 166, 530));
    for (double y : {kEffectsRow, kMusicRow}) {
        paintVolumeTrack(p, y);
        for (double x : {362.0, 812.0}) paintSeat(p, QPointF(x, y), 24);
    }
    paintSeat(p, QPointF(252, kEffectsRow), 32);
    paintSeat(p, QPointF(262, kMusicRow), 32);
    // The screen row: plaques under the two pictures and the groove of the
    // lit arrows at x = 462 and 562 between them.
    for (double x : {297.0, 737.0}) paintGroove(p, QRectF(x - 76, kScreenRow - 46, 152, 92), 12);
    paintGroove(p, QRectF(432, kScreenRow - 24, 160, 48), 24);
    // The video mode: the window of its text (glyphs from y 427 to 458) and
    // the arrow seats, level with the row.
    const QRectF window(448, 420, 300, 46);
    const QPainterPath glass = roundedBox(window, 8);
    paintSoftShadow(p, glass, QPointF(-1, -1), 2, 0.3);
    p.fillPath(glass, QColor(0x1F, 0x2A, 0x2C));
    paintSunkenEdges(p, glass, 14, 120);
    strokeWalnut(p, glass, 1.6);
    for (double x : {362.0, 812.0}) paintSeat(p, QPointF(x, kModeRow), 24);
    paintSeat(p, QPointF(272, kModeRow), 32);
    paintSeat(p, QPointF(272, kLanguageRow), 32);
    for (const QPointF& s : {QPointF(kRailLeft + 12, 158), QPointF(kRailRight - 12, 158), QPointF(kRailRight - 12, 520),
                             QPointF(kRailLeft + 12, 606)})
        paintScrew(p, s, 4.5, 30);
}

// A toy monitor: a lacquered casing, a glass, a foot.
QRectF paintMonitor(QPainter& p, const QRectF& body, QRgb casing) {
    const QPainterPath shape = roundedBox(body, 8);
    paintSoftShadow(p, shape);
    paintLacquered(p, shape, casing, 3);
    const QPainterPath foot = roundedBox(QRectF(body.center().x() - 18, body.bottom() + 1, 36, 8), 3);
    paintSoftShadow(p, foot);
    paintLacquered(p, foot, kChimneyBlack, 2);
    return body.adjusted(8, 7, -8, -9);
}

void paintLittleScene(QPainter& p, const QRectF& area, double scale) {
    p.save();
    QPainterPath clip = roundedBox(area, 3);
    p.setClipPath(clip);
    fillFelt(p, clip, 2901u);
    QPainterPath loop;
    loop.addRoundedRect(
        area.adjusted(area.width() * 0.14, area.height() * 0.2, -area.width() * 0.14, -area.height() * 0.2),
        area.height() * 0.28, area.height() * 0.28);
    paintTrackAlong(p, loop, scale);
    paintToyTree(p, area.center(), area.height() * 0.32, 2902u);
    const QPointF at = loop.pointAtPercent(0.1);
    paintToyEngine(p, at, 0, scale);
    p.restore();
    strokeWalnut(p, clip, 1.2);
}

}  // namespace

ArtSprite makeOptionsPageSprite() {
    QImage page = newArtImage(kScreenWidth, kScreenHeight);
    QPainter p(&page);
    p.setRenderHint(QPainter::Antialiasing);
    paintOptionsBoard(p);
    p.end();
    return ArtSprite{croppedFrame(page, kScreenWidth / 2, kScreenHeight / 2)};
}

ArtSprite makeScreenModeSprite(bool window) {
    constexpr int kWidth = 136, kHeight = 92;
    QImage image = newArtImage(kWidth, kHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF glass = paintMonitor(p, QRectF(8, 4, 118, 74), window ? kLacquerBlue : kLacquerRed);
    if (!window) {
        // The picture fills the whole glass.
        paintLittleScene(p, glass, 0.42);
    } else {
        // A plain desktop with a small framed window holding the picture.
        QPainterPath desk = roundedBox(glass, 3);
        p.fillPath(desk, QColor(0x8F, 0xB8, 0xD8));
        const QRectF frame(glass.left() + 16, glass.top() + 8, glass.width() - 32, glass.height() - 16);
        const QPainterPath win = roundedBox(frame, 3);
        paintSoftShadow(p, win, QPointF(2, 3), 2, 0.35);
        p.fillPath(win, QColor::fromRgb(kCream));
        p.fillRect(QRectF(frame.left(), frame.top(), frame.width(), 8), QColor::fromRgb(kLacquerBlue));
        for (int i = 0; i < 3; ++i) {
            QPainterPath dot;
            dot.addEllipse(QPointF(frame.right() - 5 - i * 6, frame.top() + 4), 2, 2);
            p.fillPath(dot, QColor::fromRgb(kCream));
        }
        paintLittleScene(p, frame.adjusted(2, 9, -2, -2), 0.26);
        strokeWalnut(p, win, 1.2);
        QLinearGradient shine(glass.topLeft(), glass.bottomRight());
        shine.setColorAt(0.0, QColor(255, 255, 255, 60));
        shine.setColorAt(0.4, QColor(255, 255, 255, 0));
        p.fillPath(desk, shine);
        strokeWalnut(p, desk, 1.2);
    }
    p.end();
    return ArtSprite{centredFrame(image)};
}
