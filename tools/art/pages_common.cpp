// tools/art/pages_common.cpp -- signboards, plaques, pegs, fitted text and
// the oak floor that the pages are painted with.
#include "tools/art/pages_common.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace pages {

using namespace paint;

// Paints the wooden, metal and cloth parts of the pages by laying translucent gradients over
// material fills, and measures and places the text on them. Boards and pegs are built from back to
// front: shadow, fill, light, then outline. The functions that change the painter's pen, clip,
// transform or modes save and restore it, so callers can mix them freely. Seeds are passed on to
// the textures and noise, which lets neighbouring pieces differ.
QPainterPath roundedBox(const QRectF& box, double radius) {
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

void paintBoard(QPainter& painter, const QRectF& box, double radius, uint32_t seed, QRgb stain, bool shadow) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = roundedBox(box, radius);
    if (shadow) paintSoftShadow(painter, shape);
    fillBeech(painter, shape, seed, stain);
    // The bevel: a lit band along the top and left, a dark one bottom right.
    const double bevel = std::clamp(std::min(box.width(), box.height()) * 0.09, 2.0, 6.0);
    // A box of 200 by 50 has a bevel of 4.5, or 9% of its shorter side. With radius 10 the inner
    // corners get 5.5, which keeps the rim even round the bends; the floor of 1 serves radii
    // smaller than the bevel.
    const QPainterPath inner = roundedBox(box.adjusted(bevel, bevel, -bevel, -bevel), std::max(1.0, radius - bevel));
    const QPainterPath rim = shape.subtracted(inner);
    QLinearGradient light(box.topLeft(), box.bottomRight());
    light.setColorAt(0.0, QColor(255, 240, 210, 120));
    light.setColorAt(0.5, QColor(255, 240, 210, 20));
    // Two stops almost on top of each other make the rim switch from light to dark at mid-diagonal
    // instead of blending.
    light.setColorAt(0.5001, QColor(40, 20, 5, 20));
    light.setColorAt(1.0, QColor(40, 20, 5, 120));
    painter.fillPath(rim, light);
    paintTopLight(painter, inner, 0.45);
    strokeWalnut(painter, shape, 1.6);
    painter.restore();
}

void paintPaintedBoard(QPainter& painter, const QRectF& box, double radius, uint32_t seed, QRgb lacquer, bool shadow) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = roundedBox(box, radius);
    if (shadow) paintSoftShadow(painter, shape);
    // The board's thickness shows below right.
    const QPainterPath side = roundedBox(box.translated(1.5, 3.0), radius);
    // Only the strip that the shifted copy leaves uncovered is filled. The board therefore reaches
    // past its box by 1.5 px on the right and 3 px below, besides any shadow, and the image needs
    // room for that.
    painter.fillPath(side.subtracted(shape), shade(lacquer, 0.55));
    strokeWalnut(painter, side.united(shape), 1.4);
    painter.fillPath(shape, QColor::fromRgb(lacquer));
    // The grain under the paint.
    painter.save();
    // Multiplying can only darken, so the lacquer's colour stays and the grain shows through it
    // faintly. The inner save and restore end this mode before the bevel, whose white light would
    // have no effect when multiplied.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.setOpacity(0.45);
    fillBeech(painter, shape, seed);
    painter.restore();
    const double bevel = std::clamp(std::min(box.width(), box.height()) * 0.08, 2.0, 5.0);
    const QPainterPath inner = roundedBox(box.adjusted(bevel, bevel, -bevel, -bevel), std::max(1.0, radius - bevel));
    QLinearGradient light(box.topLeft(), box.bottomRight());
    light.setColorAt(0.0, QColor(255, 255, 255, 110));
    light.setColorAt(0.5, QColor(255, 255, 255, 15));
    light.setColorAt(0.5001, QColor(0, 0, 0, 15));
    light.setColorAt(1.0, QColor(0, 0, 0, 90));
    painter.fillPath(shape.subtracted(inner), light);
    paintTopLight(painter, inner, 0.5);
    strokeWalnut(painter, shape, 1.6);
    painter.restore();
}

void paintPeg(QPainter& painter, const QPointF& centre, double radius, uint32_t seed) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath head;
    head.addEllipse(centre, radius, radius);
    paintSoftShadow(painter, head, QPointF(1.0, 1.5), 1.2, 0.35);
    fillEndGrain(painter, head, centre, seed);
    paintTopLight(painter, head, 0.8);
    strokeWalnut(painter, head, 1.2);
    painter.restore();
}

void paintScrew(QPainter& painter, const QPointF& centre, double radius, double slotAngleDeg) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath head;
    head.addEllipse(centre, radius, radius);
    // The highlight sits up and to the left of the centre. The far rim is about 1.57 radii away
    // from it, so the darkest stop, at 1.6, falls close to the lower right edge.
    QRadialGradient metal(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.6);
    metal.setColorAt(0.0, shade(kBrass, 1.45));
    metal.setColorAt(0.5, QColor::fromRgb(kBrass));
    metal.setColorAt(1.0, shade(kBrass, 0.55));
    painter.fillPath(head, metal);
    strokeWalnut(painter, head, 1.0);
    // The origin moves to the screw's centre before the rotation, so the slot turns about that
    // point; the shaded head, already painted, keeps its light from the top left.
    painter.translate(centre);
    painter.rotate(slotAngleDeg);
    painter.setPen(QPen(shade(kBrass, 0.35), std::max(1.0, radius * 0.32), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(-radius * 0.65, 0), QPointF(radius * 0.65, 0));
    painter.restore();
}

void paintGroove(QPainter& painter, const QRectF& box, double radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = roundedBox(box, radius);
    QLinearGradient inside(box.topLeft(), box.bottomLeft());
    inside.setColorAt(0.0, QColor(30, 15, 5, 170));
    inside.setColorAt(0.35, QColor(40, 22, 8, 110));
    inside.setColorAt(1.0, QColor(60, 35, 15, 70));
    painter.fillPath(shape, inside);
    // Light catches the far (lower right) lip of the cut.
    QPainterPathStroker lip;
    // The stroker makes a band of 1 px on either side of the outline. The intersection keeps its
    // lower half without the leftmost tenth, and the 4 px added at the right and bottom keep the
    // band's outer side from being cut off.
    lip.setWidth(2.0);
    const QPainterPath lower =
        lip.createStroke(shape).intersected(roundedBox(box.adjusted(box.width() * 0.1, box.height() * 0.5, 4, 4), 0));
    painter.fillPath(lower, QColor(255, 235, 200, 90));
    strokeWalnut(painter, shape, 1.2);
    painter.restore();
}

// Tries each letter in the font's families one at a time and stops at the first letter that none
// of them has, which goes into missing. Splitting into UCS-4 keeps a letter stored as a surrogate
// pair whole. Spaces are skipped, so empty or blank text passes, and missing is left alone on
// success.
bool fontsCover(const QFont& font, const QString& text, QString& missing) {
    const QList<uint> letters = text.toUcs4();
    for (uint letter : letters) {
        if (QChar::isSpace(letter)) continue;
        bool found = false;
        for (const QString& family : font.families()) {
            QFont one(family);
            one.setPixelSize(font.pixelSize());
            one.setWeight(font.weight());
            if (QFontMetricsF(one).inFontUcs4(letter)) {
                found = true;
                break;
            }
        }
        if (!found) {
            missing = QString::fromUcs4(reinterpret_cast<const char32_t*>(&letter), 1);
            return false;
        }
    }
    return true;
}

// Measures the outlines themselves, not the advance widths, so the blank room beside the outer
// letters does not count.
double inkWidth(const QFont& font, const QString& text) { return textPath(font, text).boundingRect().width(); }

// Shrinks the font a pixel at a time until the ink fits. From 28 with a minimum of 26 it tries 28,
// 27 and 26, then returns 26 even if the text is still too wide, so a caller with a hard limit
// must measure the result.
QFont fittedFont(FontFace face, const QString& text, double maxWidth, double pixelSize, double minPixelSize) {
    double size = pixelSize;
    QFont font = artFont(face, size);
    while (size > minPixelSize && inkWidth(font, text) > maxWidth) {
        size -= 1.0;
        font = artFont(face, size);
    }
    return font;
}

void paintSignText(QPainter& painter, const QFont& font, const QString& text, const QPointF& centre, double outline,
                   QRgb fill) {
    // The reference letter sets the baseline: a capital for alphabets, an
    // ideograph for Chinese and Japanese (whose fonts have no capitals).
    const bool cjk = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
    const QRectF ref = textPath(font, cjk ? QString(QChar(0x4E2D)) : QStringLiteral("H")).boundingRect();
    QPainterPath path = textPath(font, text);
    const QRectF ink = path.boundingRect();
    // Across, the text is centred on its own ink; down, on the reference letter, so a descender
    // does not lift its word. If the reference spans -20 to 0, the path moves to 10 below the
    // centre.
    path.translate(centre.x() - ink.center().x(), centre.y() - (ref.top() + ref.bottom()) / 2.0);
    paintOutlinedPath(painter, path, outline, fill, true);
}

// The pixels are not checked for transparency; the caller vouches for an image without any.
ArtFrame opaqueFrame(const QImage& image, int hotX, int hotY) {
    ArtFrame frame;
    frame.image = image;
    frame.hotX = hotX;
    frame.hotY = hotY;
    frame.opaque = true;
    return frame;
}

// A new QImage holds undefined pixels, so it is filled at once; walnut stays wherever a page
// paints nothing.
QImage newPageImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgb(kWalnut));
    return image;
}

void paintOakFloor(QPainter& painter, const QRectF& area, double boardHeight, uint32_t seed) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(area);
    // Rounding up covers the whole height: 600 px with boards of 70 takes 9 rows, and the clip
    // cuts the 30 px that run over.
    const int rows = static_cast<int>(std::ceil(area.height() / boardHeight));
    for (int r = 0; r < rows; ++r) {
        const double y = area.top() + r * boardHeight;
        // Boards of 300 to 600 px, their joints staggered from row to row.
        double x = area.left() - noise01(r, 0, seed) * 400.0;
        int piece = 0;
        while (x < area.right()) {
            // Row and piece numbers feed the noise, so length, tone and grain vary from plank to
            // plank.
            const double length = 300.0 + noise01(r, piece + 1, seed + 5u) * 300.0;
            const QRectF plank(x, y, length, boardHeight);
            QPainterPath shape;
            shape.addRect(plank);
            const QColor tone = shade(kOakFloor, 0.88 + 0.22 * noise01(r, piece, seed + 9u));
            fillBeech(painter, shape, seed + static_cast<uint32_t>(r * 31 + piece), tone.rgba());
            // Each plank draws just its top and left seams, as its neighbours supply the others.
            // The inset of 0.7 is half the pen's width and keeps the seam inside the plank.
            QPen seam(withAlpha(kWalnut, 0.55), 1.4);
            painter.setPen(seam);
            painter.drawLine(QPointF(plank.left(), plank.top() + 0.7), QPointF(plank.right(), plank.top() + 0.7));
            painter.drawLine(QPointF(plank.left() + 0.7, plank.top()), QPointF(plank.left() + 0.7, plank.bottom()));
            painter.setPen(QPen(QColor(255, 230, 190, 45), 1.0));
            painter.drawLine(QPointF(plank.left() + 1, plank.top() + 2), QPointF(plank.right() - 1, plank.top() + 2));
            x += length;
            ++piece;
        }
    }
    painter.restore();
}

// Meant to go over finished painting: warm light fades out at 55% of the diagonal, then shade
// grows towards the lower right. Both alphas must lie within 0 to 255.
void paintRoomLight(QPainter& painter, const QRectF& area, int lightAlpha, int shadeAlpha, double vignette) {
    QLinearGradient light(area.topLeft(), area.bottomRight());
    light.setColorAt(0.0, QColor(255, 236, 200, lightAlpha));
    light.setColorAt(0.55, QColor(255, 236, 200, 0));
    light.setColorAt(1.0, QColor(30, 10, 0, shadeAlpha));
    painter.fillRect(area, light);
    paintVignette(painter, area, vignette);
}

// Darkens only the top and left, where the walls of a recess block light from the upper left.
// Depth 20 and alpha 120 give 20 px at the top, but 16 px and alpha 90 at the left. The gradients
// follow the bounding box, not the curves of the path.
void paintSunkenEdges(QPainter& painter, const QPainterPath& recess, double depth, int alpha) {
    const QRectF box = recess.boundingRect();
    QLinearGradient top(box.topLeft(), box.topLeft() + QPointF(0, depth));
    top.setColorAt(0.0, QColor(15, 6, 0, alpha));
    top.setColorAt(1.0, QColor(15, 6, 0, 0));
    painter.fillPath(recess, top);
    QLinearGradient left(box.topLeft(), box.topLeft() + QPointF(depth * 0.8, 0));
    left.setColorAt(0.0, QColor(15, 6, 0, alpha * 3 / 4));
    left.setColorAt(1.0, QColor(15, 6, 0, 0));
    painter.fillPath(recess, left);
}

void fillFelt(QPainter& painter, const QPainterPath& shape, uint32_t seed, QRgb base) {
    const QRectF box = shape.boundingRect();
    // The 2 spare pixels make up for rounding the origin down. A box from 6.5 to 234.2 gets 230 px
    // of cloth starting at 6, enough to reach its end without the brush repeating.
    const QImage cloth = feltTexture(static_cast<int>(std::ceil(box.width())) + 2,
                                     static_cast<int>(std::ceil(box.height())) + 2, seed, base);
    QBrush brush(cloth);
    // A texture brush starts at the painter's origin, not at the shape, so it is moved there, by
    // whole pixels to keep the weave sharp.
    brush.setTransform(QTransform::fromTranslate(std::floor(box.left()), std::floor(box.top())));
    painter.fillPath(shape, brush);
}

void paintVignette(QPainter& painter, const QRectF& area, double strength) {
    painter.save();
    // The centre is shifted up and left, so the lower right darkens most. An area of 800 by 600
    // has a radius of 620 and stays clear within 372; its lower right corner lies 587 away, its
    // upper left only 413. Strength runs from 0 to 1.
    QRadialGradient shade(area.center() - QPointF(area.width() * 0.08, area.height() * 0.1),
                          std::hypot(area.width(), area.height()) * 0.62);
    shade.setColorAt(0.0, QColor(0, 0, 0, 0));
    shade.setColorAt(0.6, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(20, 8, 0, static_cast<int>(255 * strength)));
    painter.fillRect(area, shade);
    painter.restore();
}

}  // namespace pages
