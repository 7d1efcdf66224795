// tools/art/pages_common.h -- the painted wood of the pages: signboards,
// plaques, pegs and screws, text fitted to a width, and opaque page frames.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <cstdint>

#include "tools/art/art.h"
#include "tools/art/paint_common.h"

namespace pages {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// The stain of the signboards: a warm mid-brown that cream letters stand
// out on, with the beech grain showing through.
constexpr QRgb kSignStain = 0xFF8A5530;
// Margin left around a board inside its frame for the soft shadow.
constexpr int kShadowMargin = 12;

QPainterPath roundedBox(const QRectF& box, double radius);

// A wooden board: shadow, stained grain, bevelled rim lit from the top left,
// walnut outline. `stain` tints the beech; kBeechBody leaves it plain.
void paintBoard(QPainter& painter, const QRectF& box, double radius, uint32_t seed, QRgb stain = kSignStain,
                bool shadow = true);
// A board painted with lacquer over its grain: the darker side below right,
// the colour, the grain showing faintly through, lit from the top left.
void paintPaintedBoard(QPainter& painter, const QRectF& box, double radius, uint32_t seed, QRgb lacquer,
                       bool shadow = true);
// A round peg head with end grain (a dowel through the board).
void paintPeg(QPainter& painter, const QPointF& centre, double radius, uint32_t seed);
// A brass screw head with its slot at `slotAngleDeg`.
void paintScrew(QPainter& painter, const QPointF& centre, double radius, double slotAngleDeg);
// A groove cut into wood: dark inside, lit lower edge, for slots and rails.
void paintGroove(QPainter& painter, const QRectF& box, double radius);

// The largest font of the face not above `pixelSize` (and not below
// `minPixelSize`) whose text advances at most `maxWidth`.
QFont fittedFont(paint::FontFace face, const QString& text, double maxWidth, double pixelSize,
                 double minPixelSize = 8.0);
// False (naming the first missing letter in `missing`) when a letter of the
// text is in none of the font's families, so it would show as a box.
bool fontsCover(const QFont& font, const QString& text, QString& missing);
// Width of the text's ink in the font.
double inkWidth(const QFont& font, const QString& text);
// Paints one line of cream text with its walnut outline, centred on x by the
// ink and placed on y by the font's cap height and descent rather than the
// ink, so that signs with and without descenders sit alike.
void paintSignText(QPainter& painter, const QFont& font, const QString& text, const QPointF& centre,
                   double outline = 2.2, QRgb fill = paint::kCream);

// A frame for an opaque full-screen (or larger) page.
ArtFrame opaqueFrame(const QImage& image, int hotX, int hotY);
// An opaque RGB picture to paint on.
QImage newPageImage(int width, int height);

// Fills the whole painter area with oak floor boards running along x,
// `boardHeight` px each, with their seams and a little variation per board.
void paintOakFloor(QPainter& painter, const QRectF& area, double boardHeight, uint32_t seed);
// The room's light on a whole page: warm from the top left, dimmer towards
// the bottom right, and a soft vignette of the given strength at the corners.
void paintRoomLight(QPainter& painter, const QRectF& area, int lightAlpha, int shadeAlpha, double vignette);
// The shade that a recess's rim casts inside it: along its top and its left
// edge, `depth` px deep, for light from the top left.
void paintSunkenEdges(QPainter& painter, const QPainterPath& recess, double depth, int alpha);
// Fills `shape` with felt of the given colour, its weave anchored at the
// shape's top left so that it does not shift with the shape.
void fillFelt(QPainter& painter, const QPainterPath& shape, uint32_t seed, QRgb base = paint::kFeltGreen);
// A soft vignette darkening the corners of a full page.
void paintVignette(QPainter& painter, const QRectF& area, double strength);

}  // namespace pages
