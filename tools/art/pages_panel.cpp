// tools/art/pages_panel.cpp -- the panel under the start-level, difficulty
// and pause menus (sprite 33, about 520 by 420) and the plaque above the
// start-level and difficulty panels (sprite 18: an engine by a signal and
// the game's name).
#include <QPainter>

#include "tools/art/pages_common.h"
#include "tools/art/pages_scenery.h"
#include "tools/art/sprite_makers.h"

namespace {

using namespace paint;
using namespace pages;

constexpr int kPanelWidth = 520;
constexpr int kPanelHeight = 420;
constexpr int kPlaqueWidth = 440;
constexpr int kPlaqueHeight = 112;

}  // namespace

ArtSprite makeMenuPanelSprite() {
    const int m = kShadowMargin;
    QImage image = newArtImage(kPanelWidth + 2 * m, kPanelHeight + 2 * m);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(m, m, kPanelWidth, kPanelHeight);
    // A beech frame around a stained board, screwed at the corners.
    paintBoard(p, outer, 22, 3300u, kBeechBody);
    const QRectF inner = outer.adjusted(18, 18, -18, -18);
    const QPainterPath field = roundedBox(inner, 12);
    fillBeech(p, field, 3301u, shade(kSignStain, 0.82).rgba());
    paintSunkenEdges(p, field, 20, 130);
    paintTopLight(p, field, 0.25);
    strokeWalnut(p, field, 1.5);
    for (const QPointF& s : {outer.topLeft() + QPointF(10, 10), outer.topRight() + QPointF(-10, 10),
                             outer.bottomLeft() + QPointF(10, -10), outer.bottomRight() + QPointF(-10, -10)})
        paintScrew(p, s, 5, 40);
    p.end();
    return ArtSprite{centredFrame(image)};
}

ArtSprite makeLevelPageTopSprite() {
    const int m = kShadowMargin;
    QImage image = newArtImage(kPlaqueWidth + 2 * m, kPlaqueHeight + 2 * m);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plaque(m, m, kPlaqueWidth, kPlaqueHeight);
    paintBoard(p, plaque, 20, 1800u, kBeechBody);
    paintPeg(p, QPointF(plaque.left() + 18, plaque.center().y()), 5, 1801u);
    paintPeg(p, QPointF(plaque.right() - 18, plaque.center().y()), 5, 1802u);
    // A short piece of track with the engine on it, by its signal.
    QPainterPath track;
    const double railY = plaque.center().y() + 12;
    track.moveTo(plaque.left() + 30, railY);
    track.lineTo(plaque.left() + 196, railY);
    paintTrackAlong(p, track, 1.1);
    paintToySignal(p, QPointF(plaque.left() + 204, railY - 16), 0.62);
    paintToyWagon(p, QPointF(plaque.left() + 66, railY), 0, kLacquerYellow, 1.15);
    paintToyEngine(p, QPointF(plaque.left() + 128, railY), 0, 1.15);
    const QString name = QStringLiteral("Ferrowick");
    const QFont font = fittedFont(FontFace::Rounded, name, 176, 56);
    QPainterPath path = textPath(font, name);
    path.translate(QPointF(plaque.left() + 314, plaque.center().y() + 2) - path.boundingRect().center());
    paintOutlinedPath(p, path, 3.0, kCream, true);
    p.fillPath(path, QColor::fromRgb(kLacquerRed));
    paintTopLight(p, path, 0.8);
    strokeWalnut(p, path, 1.2);
    p.end();
    return ArtSprite{centredFrame(image)};
}
