// tools/art/pages_options.cpp -- the options page (sprite 32, drawn at
// (512, 384) over the table top), the controls page (34), and the two
// screen pictures, full screen (29) and window (30). Each page is one board
// of rows with seats where the screen draws: the row pictures on the left,
// the arrow buttons, a length of track for the volume trains, dark windows
// for the values told in words or numbers (screens/options_layout.h,
// screens/controls_layout.h).
#include <QPainter>
#include <QPainterPathStroker>

#include "screens/controls_layout.h"
#include "screens/options_layout.h"
#include "tools/art/pages_common.h"
#include "tools/art/pages_scenery.h"
#include "tools/art/sprite_makers.h"

namespace {

using namespace paint;
using namespace pages;

// The round seat of a row icon or an arrow button, cut into the board.
void paintSeat(QPainter& p, const QPointF& c, double r) {
    QPainterPath seat;
    seat.addEllipse(c, r, r);
    paintGroove(p, seat.boundingRect(), r);
}

// A length of track under a volume train: from before the first car to past
// the last, between the two arrow buttons.
void paintVolumeTrack(QPainter& p, double y) {
    const double first = kVolumeTrainX, last = kVolumeTrainX + kVolumeCarSpacing * (kVolumeMaxCars - 1);
    paintGroove(p, QRectF(first - 30, y - 18, last - first + 60, 36), 12);
    QPainterPath track;
    track.moveTo(first - 26, y);
    track.lineTo(last + 26, y);
    paintTrackAlong(p, track);
}

// A dark glass let into the board, where a value is written.
void paintValueWindow(QPainter& p, const QRectF& window) {
    const QPainterPath glass = roundedBox(window, 8);
    paintSoftShadow(p, glass, QPointF(-1, -1), 2, 0.3);
    p.fillPath(glass, QColor(0x1F, 0x2A, 0x2C));
    paintSunkenEdges(p, glass, 14, 120);
    strokeWalnut(p, glass, 1.6);
}

// The board itself: beech stained like the signs, lit from the top left,
// with faint rules between its rows and a screw in each corner.
void paintRowBoard(QPainter& p, const QRectF& box, uint32_t seed, double firstRuleY, double ruleStep, int rules) {
    QPainterPath shape;
    shape.addRoundedRect(box, 18, 18);
    paintSoftShadow(p, shape, QPointF(5, 7), 5, 0.4);
    fillBeech(p, shape, seed, kSignStain);
    paintTopLight(p, shape, 0.35);
    strokeWalnut(p, shape, 1.6);
    QPainterPathStroker rimStroker;
    rimStroker.setWidth(10);
    p.fillPath(rimStroker.createStroke(shape).intersected(shape), QColor(255, 235, 200, 40));
    p.setPen(QPen(withAlpha(kWalnut, 0.5), 1.5));
    for (int i = 0; i < rules; ++i) {
        const double y = firstRuleY + ruleStep * i;
        p.drawLine(QPointF(box.left() + 14, y), QPointF(box.right() - 14, y));
    }
    for (const QPointF& s : {QPointF(box.left() + 12, box.top() + 12), QPointF(box.right() - 12, box.top() + 12),
                             QPointF(box.right() - 12, box.bottom() - 12), QPointF(box.left() + 12, box.bottom() - 12)})
        paintScrew(p, s, 4.5, 30);
}

void paintOptionsBoard(QPainter& p) {
    const QRectF box(kOptionsBoardLeft, kOptionsBoardTop, kOptionsBoardRight - kOptionsBoardLeft,
                     kOptionsBoardBottom - kOptionsBoardTop);
    paintRowBoard(p, box, 3201u, optionsRowY(0) + kOptionsRowStep / 2.0, kOptionsRowStep, kOptionsRowCount - 1);
    for (int row = 0; row < kOptionsRowCount; ++row) {
        const double y = optionsRowY(row);
        paintSeat(p, QPointF(kOptionsIconX, y), 27);
        // The language opens a page of its own: its name, and no arrows.
        if (row != RowLanguage)
            for (double x : {double(kOptionsLeftArrowX), double(kOptionsRightArrowX)}) paintSeat(p, QPointF(x, y), 24);
        if (row == RowEffects || row == RowMusic)
            paintVolumeTrack(p, y);
        else
            paintValueWindow(p, QRectF(kOptionsValueLeft, y - kOptionsValueHalfHeight,
                                       kOptionsValueRight - kOptionsValueLeft, 2 * kOptionsValueHalfHeight));
    }
}

void paintControlsBoard(QPainter& p) {
    const QRectF box(kControlsBoardLeft, kControlsBoardTop, kControlsBoardRight - kControlsBoardLeft,
                     kControlsBoardBottom - kControlsBoardTop);
    paintRowBoard(p, box, 3401u, controlsRowY(0) - kControlsRowStep / 2.0, kControlsRowStep, ControlActionCount);
    for (int row = 0; row < ControlActionCount; ++row) {
        const double y = controlsRowY(row);
        paintValueWindow(p, QRectF(kControlsKeyX - kControlsKeyHalfWidth, y - kControlsValueHalfHeight,
                                   2 * kControlsKeyHalfWidth, 2 * kControlsValueHalfHeight));
        paintValueWindow(p, QRectF(kControlsPadX - kControlsPadHalfWidth, y - kControlsValueHalfHeight,
                                   2 * kControlsPadHalfWidth, 2 * kControlsValueHalfHeight));
    }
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

ArtSprite makeOptionsPageSprite(bool controls) {
    QImage page = newArtImage(kScreenWidth, kScreenHeight);
    QPainter p(&page);
    p.setRenderHint(QPainter::Antialiasing);
    if (controls)
        paintControlsBoard(p);
    else
        paintOptionsBoard(p);
    p.end();
    return ArtSprite{croppedFrame(page, kScreenWidth / 2, kScreenHeight / 2)};
}

ArtSprite makeScreenModeSprite(bool window) {
    // Painted on 136 by 92 and shown in the seat of a row's picture.
    constexpr int kWidth = 136, kHeight = 92;
    constexpr double kShown = 0.56;
    // Room below and right for the foot's shadow.
    QImage image = newArtImage(static_cast<int>(kWidth * kShown) + 4, static_cast<int>(kHeight * kShown) + 8);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(1, 0);
    p.scale(kShown, kShown);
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
