// tools/art/pages_scenery.h -- toy pieces painted into the page scenes: track
// along any path, a little engine and wagons seen from above, trees, houses,
// building blocks, and the crop of a page-sized drawing to its ink.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <cstdint>

#include "tools/art/art.h"
#include "tools/art/paint_common.h"

namespace pages {

// Beech track about 22 px wide with its two grooves, laid along `path`
// (scaled by `scale` for small pictures).
void paintTrackAlong(QPainter& painter, const QPainterPath& path, double scale = 1.0);
// A toy engine seen from above, its nose towards `headingDeg` (0 = right,
// 90 = down); about 48 by 28 px at scale 1.
void paintToyEngine(QPainter& painter, const QPointF& centre, double headingDeg, double scale = 1.0);
// A wagon of the given lacquer colour with a load of blocks.
void paintToyWagon(QPainter& painter, const QPointF& centre, double headingDeg, QRgb colour, double scale = 1.0);
// A round toy tree on a peg; `size` is the crown's diameter.
void paintToyTree(QPainter& painter, const QPointF& centre, double size, uint32_t seed);
// A toy house from above: a block with a pitched roof of the given colour.
void paintToyHouse(QPainter& painter, const QPointF& centre, double width, double height, QRgb roof, uint32_t seed);
// A lacquered building block (a cube seen from above) of the given colour.
void paintToyBlock(QPainter& painter, const QPointF& centre, double size, double angleDeg, QRgb colour);
// A signal post from above: a striped arm on a post with a lamp.
void paintToySignal(QPainter& painter, const QPointF& foot, double scale = 1.0);

// The frame of a picture painted on a page-sized image, cropped to where it
// has ink, with the hot spot where the page's (`anchorX`, `anchorY`) lands.
ArtFrame croppedFrame(const QImage& page, int anchorX, int anchorY);

}  // namespace pages
