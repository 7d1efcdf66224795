// tools/art/languages_flags.cpp -- the flag plaques of the language page
// (sprites 66 and up): a flag painted on a wooden plaque with the language's
// own name under it, in its own script.
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <map>

#include "tools/art/languages_common.h"
#include "tools/art/pages_common.h"

namespace {

using paint::FontFace;

// The plaque fits the language page's grid: columns 341 px apart and rows
// 96 px apart leave a little air around 152 by 90.
constexpr int kFrameWidth = 152;
constexpr int kFrameHeight = 90;
// The frame reaches 4 px past the plaque on the right and 8 px below, which leaves room for the
// shadow that makeFlagSprite drops by (2, 3).
const QRectF kPlaque(3, 2, 145, 80);
// The flag ends at y 58 and its inlay at 61, so the name centred on kNameY has the strip from
// there to the plaque's lower edge at 82.
const QRectF kFlag(29, 8, 94, 50);
constexpr double kNameY = 71.0;
constexpr double kNamePixels = 17.0;

constexpr double kPi = 3.14159265358979323846;

// Builds a closed five-pointed star from ten corners 36 degrees apart, alternating between the
// outer and inner radius. As y grows downwards, the -90 puts the first point straight up at
// rotation 0, and a positive rotation turns the star clockwise.
QPainterPath starPath(const QPointF& centre, double outer, double inner, double rotationDeg) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = (rotationDeg - 90.0 + i * 36.0) * kPi / 180.0;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Fills f with bands side by side (vertical) or stacked, each as wide as its share of the total
// weight. No weights means equal bands; otherwise there must be a weight for every colour, as w[i]
// is read without a check. Weights 1, 2, 1 on a 50 px high flag start the bands at 0, 12.5 and
// 37.5.
void stripes(QPainter& p, const QRectF& f, bool vertical, std::initializer_list<QRgb> colours,
             std::initializer_list<double> weights = {}) {
    std::vector<double> w(weights);
    if (w.empty()) w.assign(colours.size(), 1.0);
    double total = 0;
    for (double x : w) total += x;
    double at = 0;
    size_t i = 0;
    for (QRgb c : colours) {
        const double from = at / total, to = (at + w[i]) / total;
        // The extra half pixel runs under the next band, so no background shows through at a
        // fractional edge. The last band spills out of f instead, and paintFlag's clip cuts that
        // off.
        const QRectF band =
            vertical ? QRectF(f.left() + f.width() * from, f.top(), f.width() * (to - from) + 0.5, f.height())
                     : QRectF(f.left(), f.top() + f.height() * from, f.width(), f.height() * (to - from) + 0.5);
        p.fillRect(band, QColor::fromRgb(c));
        at += w[i++];
    }
}

// A Nordic cross: its upright stands a little towards the hoist.
void nordicCross(QPainter& p, const QRectF& f, QRgb field, QRgb cross, QRgb border = 0) {
    p.fillRect(f, QColor::fromRgb(field));
    const double unit = f.height() / 8.0;
    const double cx = f.left() + f.width() * 0.36, cy = f.center().y();
    auto bar = [&](double half, QRgb c) {
        p.fillRect(QRectF(cx - half, f.top(), 2 * half, f.height()), QColor::fromRgb(c));
        p.fillRect(QRectF(f.left(), cy - half, f.width(), 2 * half), QColor::fromRgb(c));
    };
    // A border of 0 means none; an opaque black border is 0xFF000000 and still counts. The wider
    // border goes down first, so the cross leaves a rim of it: at 50 px high, bars of 12.5 px
    // under bars of about 6.9 px.
    if (border) {
        bar(unit * 1.0, border);
        bar(unit * 0.55, cross);
    } else {
        bar(unit * 0.75, cross);
    }
}

void unionFlag(QPainter& p, const QRectF& f) {
    p.fillRect(f, QColor(0x01, 0x21, 0x69));
    const double t = f.height() / 30.0;
    // The flat ends of these lines stick out past the flag's corners, which fills the corners
    // completely but relies on the caller's clip.
    auto diagonal = [&](double width, QColor c) {
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(f.topLeft(), f.bottomRight());
        p.drawLine(f.bottomLeft(), f.topRight());
    };
    diagonal(6 * t, Qt::white);
    diagonal(2 * t, QColor(0xC8, 0x10, 0x2E));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(f.center().x() - 5 * t, f.top(), 10 * t, f.height()), Qt::white);
    p.fillRect(QRectF(f.left(), f.center().y() - 5 * t, f.width(), 10 * t), Qt::white);
    p.fillRect(QRectF(f.center().x() - 3 * t, f.top(), 6 * t, f.height()), QColor(0xC8, 0x10, 0x2E));
    p.fillRect(QRectF(f.left(), f.center().y() - 3 * t, f.width(), 6 * t), QColor(0xC8, 0x10, 0x2E));
}

// Paints the flag for a language code into f. The clip trims whatever the helpers paint beyond f,
// and save and restore keep the clip, pen and brush from reaching the caller's later painting.
void paintFlag(QPainter& p, const QString& code, const QRectF& f) {
    p.save();
    p.setClipRect(f);
    p.setRenderHint(QPainter::Antialiasing);
    const QRgb white = 0xFFFFFFFF;
    if (code == "en")
        unionFlag(p, f);
    else if (code == "fr")
        stripes(p, f, true, {0xFF0055A4, white, 0xFFEF4135});
    else if (code == "de")
        stripes(p, f, false, {0xFF000000, 0xFFDD0000, 0xFFFFCE00});
    else if (code == "es")
        stripes(p, f, false, {0xFFAA151B, 0xFFF1BF00, 0xFFAA151B}, {1, 2, 1});
    else if (code == "it")
        stripes(p, f, true, {0xFF009246, white, 0xFFCE2B37});
    else if (code == "pt") {
        stripes(p, f, true, {0xFF046A38, 0xFFDA291C}, {2, 3});
        // The badge sits on the seam: weights 2 and 3 put it at 2/5 of the width, the same 0.4 as
        // here.
        const QPointF c(f.left() + f.width() * 0.4, f.center().y());
        const double r = f.height() * 0.26;
        p.setPen(QPen(QColor(0xFF, 0xE9, 0x00), r * 0.28));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r, r);
        p.setPen(Qt::NoPen);
        QPainterPath shield;
        shield.addRoundedRect(QRectF(c.x() - r * 0.5, c.y() - r * 0.6, r, r * 1.2), r * 0.3, r * 0.3);
        p.fillPath(shield, Qt::white);
        // Cutting the smaller box out of the shield leaves a red rim of even width, 0.18 r on
        // every side, around a white middle.
        p.fillPath(shield.subtracted([&] {
            QPainterPath in;
            in.addRoundedRect(QRectF(c.x() - r * 0.32, c.y() - r * 0.42, r * 0.64, r * 0.84), r * 0.2, r * 0.2);
            return in;
        }()),
                   QColor(0xDA, 0x29, 0x1C));
    } else if (code == "nl")
        stripes(p, f, false, {0xFFAE1C28, white, 0xFF21468B});
    else if (code == "sv")
        nordicCross(p, f, 0xFF006AA7, 0xFFFECC00);
    else if (code == "da")
        nordicCross(p, f, 0xFFC8102E, white);
    else if (code == "no")
        nordicCross(p, f, 0xFFBA0C2F, 0xFF00205B, white);
    else if (code == "fi")
        nordicCross(p, f, white, 0xFF002F6C);
    else if (code == "pl")
        stripes(p, f, false, {white, 0xFFDC143C});
    else if (code == "cs") {
        stripes(p, f, false, {white, 0xFFD7141A});
        QPainterPath wedge;
        wedge.moveTo(f.topLeft());
        wedge.lineTo(f.left() + f.width() * 0.5, f.center().y());
        wedge.lineTo(f.bottomLeft());
        wedge.closeSubpath();
        p.fillPath(wedge, QColor(0x11, 0x45, 0x7E));
    } else if (code == "hu")
        stripes(p, f, false, {0xFFCD2A3E, white, 0xFF436F4D});
    else if (code == "tr") {
        p.fillRect(f, QColor(0xE3, 0x0A, 0x17));
        const double h = f.height();
        // The crescent is a disc with a smaller one cut out, shifted towards the fly. At h = 50
        // the disc spans 12.5 to 37.5 px from the hoist and the cut 18.1 to 38.1, so the cut
        // passes the disc's right edge and leaves the horns open.
        QPainterPath outer, inner;
        outer.addEllipse(QPointF(f.left() + h * 0.5, f.center().y()), h * 0.25, h * 0.25);
        inner.addEllipse(QPointF(f.left() + h * 0.5625, f.center().y()), h * 0.2, h * 0.2);
        p.fillPath(outer.subtracted(inner), Qt::white);
        p.fillPath(starPath(QPointF(f.left() + h * 0.86, f.center().y()), h * 0.125, h * 0.05, -90.0 + 18.0),
                   Qt::white);
    } else if (code == "el") {
        const QRgb blue = 0xFF0D5EAF;
        stripes(p, f, false, {blue, white, blue, white, blue, white, blue, white, blue});
        // The canton is five bands square, so a cross one band thick that starts at band 2 has two
        // blue bands on either side.
        const double band = f.height() / 9.0;
        const QRectF canton(f.left(), f.top(), band * 5, band * 5);
        p.fillRect(canton, QColor::fromRgb(blue));
        p.fillRect(QRectF(canton.left(), canton.top() + band * 2, canton.width(), band), Qt::white);
        p.fillRect(QRectF(canton.left() + band * 2, canton.top(), band, canton.height()), Qt::white);
    } else if (code == "ru")
        stripes(p, f, false, {white, 0xFF0039A6, 0xFFD52B1E});
    else if (code == "zh") {
        p.fillRect(f, QColor(0xDE, 0x29, 0x10));
        const QColor gold(0xFF, 0xDE, 0x00);
        // Star positions and sizes count in twentieths of the height, so the group keeps its shape
        // at the hoist however wide the flag is. At 50 px high, u is 2.5 and the large star's
        // centre lies 12.5 px from the left and top.
        const double u = f.height() / 20.0;
        p.fillPath(starPath(QPointF(f.left() + 5 * u, f.top() + 5 * u), 3 * u, 1.15 * u, 0), gold);
        const QPointF small[4] = {{10, 2}, {12, 4}, {12, 7}, {10, 9}};
        for (const QPointF& s : small)
            p.fillPath(starPath(QPointF(f.left() + s.x() * u, f.top() + s.y() * u), u, 0.38 * u, 20.0), gold);
    } else if (code == "ja") {
        p.fillRect(f, Qt::white);
        QPainterPath disc;
        disc.addEllipse(f.center(), f.height() * 0.3, f.height() * 0.3);
        p.fillPath(disc, QColor(0xBC, 0x00, 0x2D));
    } else {
        // A language without a case above still gets a plaque, with a plain grey field.
        p.fillRect(f, Qt::gray);
    }
    p.restore();
}

}  // namespace

// Paints from the back forwards: plaque, inlay, flag, light and rim, then the name. An index
// outside the shipped languages gives an empty sprite. gen_sprites calls this from several threads
// at once, after registering the fonts on the main thread, and each call paints into its own
// image.
ArtSprite makeFlagSprite(int language) {
    const std::vector<LanguageInfo>& languages = shippedLanguages();
    if (language < 0 || language >= static_cast<int>(languages.size())) return {};
    const LanguageInfo& info = languages[static_cast<size_t>(language)];
    QImage image = newArtImage(kFrameWidth, kFrameHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath plaque = pages::roundedBox(kPlaque, 9);
    paint::paintSoftShadow(p, plaque, QPointF(2.0, 3.0), 2.0, 0.33);
    pages::paintBoard(p, kPlaque, 9, 9100u + static_cast<uint32_t>(language), pages::kSignStain, false);
    // The flag is painted on a thin beech inlay, then lacquered.
    const QRectF inlay = kFlag.adjusted(-3, -3, 3, 3);
    QPainterPath inlayPath = pages::roundedBox(inlay, 4);
    paint::paintSoftShadow(p, inlayPath, QPointF(1.0, 1.5), 1.2, 0.4);
    paint::fillBeech(p, inlayPath, 9200u + static_cast<uint32_t>(language));
    paint::strokeWalnut(p, inlayPath, 1.2);
    paintFlag(p, info.code, kFlag);
    QPainterPath flagPath;
    flagPath.addRect(kFlag);
    // The light goes on after the flag so that it lies over the colours, and the walnut line comes
    // last to cover the flag's cut edge.
    paint::paintTopLight(p, flagPath, 0.55);
    paint::strokeWalnut(p, flagPath, 1.0);
    const QFont font =
        pages::fittedFont(languageFace(language), info.nativeName, kPlaque.width() - 16, kNamePixels, 10);
    pages::paintSignText(p, font, info.nativeName, QPointF(kPlaque.center().x(), kNameY), 1.6);
    // The painter must let go of the image before it is handed on as a frame.
    p.end();
    return ArtSprite{centredFrame(image)};
}
