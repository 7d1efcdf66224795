// tools/art/gameplay_text.cpp -- the 50-glyph font (sprite 16) and the ten
// digits (sprite 17): cream letters with a walnut outline, about 30 px tall.
//
// The game places a glyph by its hot spot on the text's y and wipes only the
// band y - 58 .. y - 25 under a name being typed, so every glyph frame is 32
// px tall with its hot spot 57 px below its top: whatever a glyph paints lies
// inside the band. Digits are centred on their point.
#include <QLinearGradient>
#include <algorithm>
#include <cmath>

#include "tools/art/gameplay_shapes.h"
#include "tools/art/paint_common.h"
#include "tools/art/sprite_makers.h"

using namespace board_art;

namespace {

const char kGlyphs[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-!?*+<>%$()&;";
constexpr int kGlyphHeight = 32;  // frame height, outline and shadow included
constexpr int kGlyphHotY = 57;    // text y lies 57 px below the frame's top
constexpr double kCapTop = 3.5;   // ink rows of a capital inside the frame
constexpr double kBaseline = 27.5;
constexpr double kOutline = 2.0;
constexpr double kMargin = 0.75;  // clear pixels beside the outline

// The font's pixel size that gives capitals the height kBaseline - kCapTop.
double capitalPixelSize() {
    const QFont probe = paint::artFont(paint::FontFace::Rounded, 100.0);
    const QRectF h = paint::textPath(probe, "H").boundingRect();
    return 100.0 * (kBaseline - kCapTop) / std::max(1.0, h.height());
}

// The outline of one character placed on the baseline, squeezed to the
// frame's rows if it would reach beyond them (brackets, $, ;).
QPainterPath glyphPath(QChar c, double pixelSize) {
    const QFont font = paint::artFont(paint::FontFace::Rounded, pixelSize);
    QPainterPath path = paint::textPath(font, QString(c), QPointF(0, kBaseline));
    const double top = kCapTop - 1.0, bottom = kBaseline + 1.0;
    const QRectF ink = path.boundingRect();
    if (ink.top() < top || ink.bottom() > bottom) {
        const double scale = std::min(1.0, (bottom - top) / ink.height());
        QTransform t;
        const double cy =
            std::clamp(ink.center().y(), top + ink.height() * scale / 2, bottom - ink.height() * scale / 2);
        t.translate(ink.center().x(), cy);
        t.scale(scale, scale);
        t.translate(-ink.center().x(), -ink.center().y());
        path = t.map(path);
    }
    return path;
}

// Paints a glyph path: a soft close shadow, the walnut rim, then cream
// lighter at the top like a painted letter catching the light.
QImage paintGlyph(const QPainterPath& source) {
    const QRectF ink = source.boundingRect();
    const int width = static_cast<int>(std::ceil(ink.width() + 2 * (kOutline + kMargin) + 1.0));
    QImage image = newArtImage(width, kGlyphHeight);
    QPainter p;
    beginPainter(p, image);
    const QPainterPath path = source.translated(kOutline + kMargin - ink.left(), 0);
    QPainterPathStroker stroker;
    stroker.setWidth(2 * kOutline);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath rim = stroker.createStroke(path).united(path);
    paint::paintSoftShadow(p, rim, QPointF(0.8, 1.4), 0.8, 0.45);
    p.fillPath(rim, paint::withAlpha(paint::kWalnut, 0.95));
    QLinearGradient fill(0, kCapTop, 0, kBaseline);
    fill.setColorAt(0.0, QColor(255, 251, 240));
    fill.setColorAt(0.55, QColor::fromRgb(paint::kCream));
    fill.setColorAt(1.0, QColor(244, 222, 178));
    p.fillPath(path, fill);
    p.end();
    return image;
}

std::vector<QImage> paintGlyphs(const char* chars) {
    const double size = capitalPixelSize();
    std::vector<QImage> images;
    for (const char* c = chars; *c; ++c) images.push_back(paintGlyph(glyphPath(QChar(*c), size)));
    return images;
}

}  // namespace

ArtSprite makeFontSprite() {
    ArtSprite sprite;
    for (const QImage& image : paintGlyphs(kGlyphs))
        sprite.push_back(frameWithHotSpot(image, image.width() / 2, kGlyphHotY));
    return sprite;
}

ArtSprite makeDigitSprite() {
    ArtSprite sprite;
    for (const QImage& image : paintGlyphs("0123456789"))
        sprite.push_back(frameWithHotSpot(image, image.width() / 2, image.height() / 2));
    return sprite;
}

ArtFrame makeDigitColonFrame() {
    const QImage image = paintGlyphs(":").at(0);
    return frameWithHotSpot(image, image.width() / 2, image.height() / 2);
}
