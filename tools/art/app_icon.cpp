// tools/art/app_icon.cpp -- the icon: a felt tile with a length of beech
// track and the red engine standing on it, seen from the side so that its
// chimney, cab and wheels make the outline a player knows at any size.
#include "tools/art/app_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

#include "tools/art/paint_common.h"

namespace {

using namespace paint;

constexpr double kGrid = 64.0;  // the drawing is laid out on a 64 by 64 grid

QPainterPath roundedRect(double x, double y, double w, double h, double r) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

QPainterPath circle(double cx, double cy, double r) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), r, r);
    return path;
}

struct Detail {
    bool fine;       // grain, grooves, window, brass band, rivets
    bool shadows;    // soft shadows under the pieces
    double outline;  // walnut outline in device pixels
};

Detail detailFor(int size) {
    if (size <= 24) return {false, false, 1.0};
    if (size <= 48) return {true, true, 1.25};
    return {true, true, std::max(1.5, size / 56.0)};
}

void paintTile(QPainter& p, int size, const Detail& d) {
    const double margin = size <= 24 ? 0.0 : 2.0;
    const QPainterPath tile = roundedRect(margin, margin, kGrid - 2 * margin, kGrid - 2 * margin, 12.0);
    if (d.shadows) paintSoftShadow(p, tile, QPointF(size / 64.0, size / 48.0), size / 40.0);
    p.save();
    p.setClipPath(tile);
    if (d.fine) {
        const QImage felt = feltTexture(size, size, 11);
        p.save();
        p.resetTransform();
        p.drawImage(0, 0, felt);
        p.restore();
    } else {
        p.fillPath(tile, QColor(kFeltGreen));
    }
    // The room's light from the top left.
    QRadialGradient light(QPointF(14, 10), 70);
    light.setColorAt(0, QColor(255, 255, 255, 46));
    light.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillPath(tile, light);
    p.restore();
    strokeWalnut(p, tile, d.outline);
}

// A straight of track across the lower part of the tile, rails along x.
void paintTrack(QPainter& p, const Detail& d) {
    const QPainterPath rail = d.fine ? roundedRect(3, 45, 58, 12, 2.5) : roundedRect(0, 50, 64, 9, 0);
    if (d.shadows) paintSoftShadow(p, rail, QPointF(1.5, 2.0), 1.5);
    if (d.fine)
        fillBeech(p, rail, 5);
    else
        p.fillPath(rail, QColor(kBeechBody));
    if (d.fine) {
        p.fillRect(QRectF(4, 48.2, 56, 1.6), QColor(kBeechGroove));
        p.fillRect(QRectF(4, 52.4, 56, 1.6), QColor(kBeechGroove));
        p.fillRect(QRectF(4, 46.0, 56, 0.9), withAlpha(kBeechHighlight, 0.9));
    }
    strokeWalnut(p, rail, d.outline);
}

void paintWheel(QPainter& p, double cx, double cy, double r, const Detail& d) {
    const QPainterPath wheel = circle(cx, cy, r);
    if (!d.fine) {
        // Too small for grain: a dark wheel stands out from the pale track.
        p.fillPath(wheel, QColor(kWalnut));
        return;
    }
    fillEndGrain(p, wheel, QPointF(cx, cy), static_cast<uint32_t>(cx * 7));
    strokeWalnut(p, wheel, d.outline);
    p.fillPath(circle(cx, cy, r * 0.34), QColor(kWalnut));
}

// Each piece is filled and outlined before the next one covers it, front
// to back, so no outline shows through a piece in front of it.
void paintPiece(QPainter& p, const QPainterPath& piece, QRgb colour, const Detail& d, double depth = 2.0) {
    if (colour == kChimneyBlack)
        p.fillPath(piece, QColor(kChimneyBlack));
    else
        paintLacquered(p, piece, colour, d.fine ? depth : 0.0);
    strokeWalnut(p, piece, d.outline);
}

void paintEngine(QPainter& p, const Detail& d) {
    // Facing left: chimney and boiler in front, the cab behind. At the small
    // sizes the pieces grow so that each keeps a few pixels of its own.
    const bool small = !d.fine;
    const QPainterPath boiler = small ? roundedRect(7, 24, 34, 18, 5) : roundedRect(9, 26, 32, 16, 6);
    const QPainterPath cab = small ? roundedRect(37, 12, 20, 30, 3) : roundedRect(38, 15, 17, 27, 3);
    const QPainterPath roof = small ? roundedRect(34, 8, 26, 7, 2) : roundedRect(35.5, 12, 22, 5.5, 2.5);
    const QPainterPath chimney = small ? roundedRect(12, 8, 12, 18, 2) : roundedRect(14, 12, 8, 15, 1.8);
    const QPainterPath chimneyTop = roundedRect(12, 9.5, 12, 5, 2);
    const QPainterPath frame = roundedRect(6, 39, 51, 6, 2);
    QPainterPath body = boiler.united(cab).united(roof).united(chimney).united(frame);
    if (d.shadows) paintSoftShadow(p, body, QPointF(2.0, 2.5), 2.0);

    p.fillPath(frame, QColor(kChimneyBlack));
    paintPiece(p, chimney, kChimneyBlack, d);
    if (d.fine) {
        paintPiece(p, chimneyTop, kChimneyBlack, d);
        paintTopLight(p, chimney, 0.6);
        p.fillRect(QRectF(14, 20, 8, 2.6), QColor(kBrass));  // the brass band
    }
    paintPiece(p, boiler, kLacquerRed, d);
    paintPiece(p, cab, kLacquerRed, d);
    paintPiece(p, roof, kLacquerYellow, d, 1.5);
    if (d.fine) {
        const QPainterPath window = roundedRect(42, 19, 9, 9, 2);
        p.fillPath(window, QColor(kCream));
        strokeWalnut(p, window, d.outline * 0.8);
        p.fillPath(circle(12.5, 34, 2.2), QColor(kBrass));  // the lamp
        // The yellow buffer beam at the front.
        paintPiece(p, roundedRect(3.5, 37.5, 5, 7, 1.5), kLacquerYellow, d, 1.0);
    }

    if (small) {
        paintWheel(p, 18, 47, 7.5, d);
        paintWheel(p, 46, 47, 7.5, d);
    } else {
        paintWheel(p, 17, 46, 6.5, d);
        paintWheel(p, 32, 46, 6.5, d);
        paintWheel(p, 48, 46, 6.5, d);
    }
}

}  // namespace

const std::vector<int>& appIconSizes() {
    static const std::vector<int> sizes = {16, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

QImage paintAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(size / kGrid, size / kGrid);
    const Detail detail = detailFor(size);
    paintTile(p, size, detail);
    paintTrack(p, detail);
    paintEngine(p, detail);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}
