// tools/art/paint_common.h -- the shared look of every painted picture: the
// palette, wood, felt and lacquer fills, the walnut outline, the soft shadow,
// deterministic noise, and the fonts with outlined cream text.
//
// Light always comes from the top left of the screen. The helpers that place
// light or shadow (lacquer, shadow, text) work in device space: whatever
// rotation or scale the painter carries, the highlight stays top left and the
// shadow falls down right, so a rotated car keeps the room's light.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <cstdint>

namespace paint {

// --- palette (sRGB, opaque) ---
constexpr QRgb kBeechBody = 0xFFE2BC86;
constexpr QRgb kBeechGroove = 0xFFB98D57;
constexpr QRgb kBeechEndGrain = 0xFFC99B63;
constexpr QRgb kBeechHighlight = 0xFFF3D7A8;
constexpr QRgb kFeltGreen = 0xFF4F7D46;
constexpr QRgb kOakFloor = 0xFFA8774A;
constexpr QRgb kLacquerRed = 0xFFD8433B;
constexpr QRgb kLacquerBlue = 0xFF2F6FC2;
constexpr QRgb kLacquerGreen = 0xFF3F9E4D;
constexpr QRgb kLacquerYellow = 0xFFF2C230;
constexpr QRgb kChimneyBlack = 0xFF2B2B2B;
constexpr QRgb kBrass = 0xFFD4A63A;
constexpr QRgb kWalnut = 0xFF4A2F1B;
constexpr QRgb kCream = 0xFFFFF4DC;

// --- the house rules of outline and shadow ---
constexpr double kOutlineWidth = 1.5;
constexpr double kOutlineOpacity = 0.70;
constexpr double kShadowOpacity = 0.33;
constexpr double kShadowBlur = 3.0;
const QPointF kShadowOffset(3.0, 4.0);

// `rgb` with the given alpha (0..1).
QColor withAlpha(QRgb rgb, double alpha);
// `rgb` scaled towards white (factor > 1) or black (factor < 1), by HSV value
// and a little saturation, so lacquer shades stay clean rather than grey.
QColor shade(QRgb rgb, double factor);
// Linear mix of two colours, t = 0 gives a.
QColor mix(const QColor& a, const QColor& b, double t);

// --- deterministic noise: a fixed-seed integer hash, never rand() ---
uint32_t hash3(int32_t x, int32_t y, uint32_t seed);
// Uniform in [0, 1) for one lattice point.
double noise01(int32_t x, int32_t y, uint32_t seed);
// Smooth value noise in [0, 1) at any point; `x`, `y` in lattice units.
double valueNoise(double x, double y, uint32_t seed);
// A few octaves of value noise, in [0, 1).
double fractalNoise(double x, double y, uint32_t seed, int octaves = 3);

// --- fills ---
// A beech texture of the given size whose grain runs along `grainAngleDeg`
// (0 = along x). Tile it or use it as a brush; `seed` varies the pattern.
QImage beechTexture(int width, int height, double grainAngleDeg, uint32_t seed);
// Fills `shape` (in the painter's coordinates) with beech grain running along
// the painter's x axis, so that grain turns with a rotated painter.
void fillBeech(QPainter& painter, const QPainterPath& shape, uint32_t seed, QRgb base = kBeechBody);
// Fills `shape` with end grain: rings about `centre`, as on a sawn peg.
void fillEndGrain(QPainter& painter, const QPainterPath& shape, const QPointF& centre, uint32_t seed);
// A felt texture (faint woven threads and fluff) of the given size.
QImage feltTexture(int width, int height, uint32_t seed, QRgb base = kFeltGreen);

// Lacquered paint as on a toy block seen from above with a touch of depth:
// a darker side showing below right (`depth` px in device space), then the
// top face with a gradient lighter towards the top left and a soft gloss.
void paintLacquered(QPainter& painter, const QPainterPath& shape, QRgb base, double depth = 3.0);
// Only the gloss and gradient of a lit top face over an already filled shape.
void paintTopLight(QPainter& painter, const QPainterPath& shape, double strength = 1.0);

// The walnut outline: 1.5 px #4A2F1B at 70 % (width in device pixels).
void strokeWalnut(QPainter& painter, const QPainterPath& shape, double width = kOutlineWidth);

// The soft shadow of `shape` (painter coordinates): black at 33 %, offset
// (3, 4) and blurred about 3 px in device space. Paint it before the shape.
void paintSoftShadow(QPainter& painter, const QPainterPath& shape, const QPointF& deviceOffset = kShadowOffset,
                     double blur = kShadowBlur, double opacity = kShadowOpacity);
// Blurs an ARGB32 (premultiplied) picture in place, about a Gaussian of the
// given radius (three box passes each way).
void blurImage(QImage& image, double radius);
// The vector in the painter's coordinates that shows as `deviceVector` on
// the device, for offsets that must not turn with the painter.
QPointF logicalVector(const QPainter& painter, const QPointF& deviceVector);

// --- fonts ---
enum class FontFace { Rounded, Sans, Cjk };
// Registers Comfortaa Bold, Noto Sans and WenQuanYi Micro Hei from the
// standard font folders (found at run time). Safe to call often; returns
// false if a face was not found (Qt's default face then stands in).
bool registerFonts();
// The family name of a face once registered.
QString fontFamily(FontFace face);
// A font of the face at a pixel size; the rounded face falls back to Noto
// Sans for the letters it lacks.
QFont artFont(FontFace face, double pixelSize, bool bold = true);

// The path of `text` with its baseline starting at `origin`.
QPainterPath textPath(const QFont& font, const QString& text, const QPointF& origin = QPointF());
// Paints a text path cream (or `fill`) with a walnut outline of `outline`
// px and the soft shadow under it.
void paintOutlinedPath(QPainter& painter, const QPainterPath& path, double outline = 2.0, QRgb fill = kCream,
                       bool shadow = true);
// Paints `text` centred on `centre` (both ways, by the ink's box), cream
// with a walnut outline and the soft shadow. Returns the ink box.
QRectF paintOutlinedText(QPainter& painter, const QFont& font, const QString& text, const QPointF& centre,
                         double outline = 2.0, QRgb fill = kCream, bool shadow = true);

}  // namespace paint
