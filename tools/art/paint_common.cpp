// tools/art/paint_common.cpp -- palette helpers, wood, felt and lacquer
// fills, the walnut outline, the soft shadow, noise and the fonts.
#include "tools/art/paint_common.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace paint {

namespace {

constexpr double kPi = 3.14159265358979323846;

double clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

// The slope is zero at both 0 and 1, so neighbouring noise cells meet without a crease. Nothing is
// clamped here: `t` must already lie in 0..1, as the fractions from valueNoise do.
double smoothstep(double t) { return t * t * (3.0 - 2.0 * t); }

QColor walnutPenColor(double alpha) { return withAlpha(kWalnut, alpha); }

}  // namespace

QColor withAlpha(QRgb rgb, double alpha) {
    QColor c = QColor::fromRgb(rgb);
    c.setAlphaF(static_cast<float>(clamp01(alpha)));
    return c;
}

QColor shade(QRgb rgb, double factor) {
    const QColor c = QColor::fromRgb(rgb);
    if (factor >= 1.0) {
        // Lighter: move towards white, losing a little saturation.
        const double t = clamp01(factor - 1.0);
        return mix(c, QColor(255, 255, 255), t);
    }
    // Darker: keep the hue rich by darkening value more than saturation.
    float h, s, v, a;
    c.getHsvF(&h, &s, &v, &a);
    const double nv = v * factor;
    const double ns = std::min(1.0, s * (1.0 + (1.0 - factor) * 0.25));
    QColor out;
    out.setHsvF(h < 0 ? 0.0f : h, static_cast<float>(ns), static_cast<float>(nv), a);
    return out;
}

QColor mix(const QColor& a, const QColor& b, double t) {
    // Clamping lets callers pass a computed strength without checking it: anything past 1 gives
    // `b`, anything negative gives `a`.
    t = clamp01(t);
    auto lerp = [t](float x, float y) { return static_cast<float>(x + (y - x) * t); };
    QColor out;
    out.setRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()), lerp(a.blueF(), b.blueF()),
                lerp(a.alphaF(), b.alphaF()));
    return out;
}

// --- noise ---

uint32_t hash3(int32_t x, int32_t y, uint32_t seed) {
    // All arithmetic is unsigned, so overflow wraps in a defined way and negative coordinates are
    // valid input. Changing any constant or shift repaints every grain and felt pattern.
    uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double noise01(int32_t x, int32_t y, uint32_t seed) {
    // Dropping the low 8 bits leaves a 24-bit number, whose largest value over 2^24 is still just
    // below 1. A double holds it exactly.
    return static_cast<double>(hash3(x, y, seed) >> 8) / static_cast<double>(1u << 24);
}

double valueNoise(double x, double y, uint32_t seed) {
    // Floor, not a plain cast, keeps cells continuous below zero: -0.3 falls in cell -1 at
    // fraction 0.7, whereas a cast would give cell 0 and fraction -0.3.
    const double fx = std::floor(x), fy = std::floor(y);
    const int32_t ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
    const double tx = smoothstep(x - fx), ty = smoothstep(y - fy);
    const double a = noise01(ix, iy, seed), b = noise01(ix + 1, iy, seed);
    const double c = noise01(ix, iy + 1, seed), d = noise01(ix + 1, iy + 1, seed);
    // Blends along x on the upper and lower lattice rows, then between the rows along y. The
    // result never leaves the range of the four corner values.
    const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

// Each octave doubles the frequency and halves the weight, with its own seed so that the layers do
// not line up. Three octaves weigh 1, 0.5 and 0.25, and dividing by 1.75 restores the range.
// `octaves` must be at least 1, or the division is 0 by 0.
double fractalNoise(double x, double y, uint32_t seed, int octaves) {
    double sum = 0.0, weight = 1.0, total = 0.0, scale = 1.0;
    for (int o = 0; o < octaves; ++o) {
        sum += valueNoise(x * scale, y * scale, seed + static_cast<uint32_t>(o) * 101u) * weight;
        total += weight;
        weight *= 0.5;
        scale *= 2.0;
    }
    return sum / total;
}

// --- fills ---

QImage beechTexture(int width, int height, double grainAngleDeg, uint32_t seed) {
    // Zero or negative sizes become one pixel, so the result still works as a brush.
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    const double a = grainAngleDeg * kPi / 180.0;
    const double ca = std::cos(a), sa = std::sin(a);
    const QColor body = QColor::fromRgb(kBeechBody);
    const QColor dark = QColor::fromRgb(kBeechGroove);
    const QColor light = QColor::fromRgb(kBeechHighlight);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Turns the pixel position into grain coordinates, so every pattern below is written
            // as if the grain ran along x. At angle 0, u is x and v is y.
            const double u = x * ca + y * sa;   // along the grain
            const double v = -x * sa + y * ca;  // across it
            // Growth lines: thin darker streaks, gently wandering.
            const double warp = fractalNoise(u / 37.0, v / 9.0, seed, 2) * 5.0;
            const double line = 0.5 + 0.5 * std::sin((v + warp) * 2.0 * kPi / 5.3);
            // The sixth power narrows the sine wave to thin lines: halfway up, 0.5 becomes about
            // 0.016, while the crest stays at 1 and gives the full 30 % of groove colour. Crests
            // lie 5.3 px apart before the warp bends them.
            const double streak = std::pow(line, 6.0) * 0.30;
            // Broad figure and fine fibre flecks.
            const double figure = (fractalNoise(u / 60.0, v / 14.0, seed + 7u, 2) - 0.5) * 0.18;
            const double fibre =
                (noise01(static_cast<int32_t>(u / 3.0), static_cast<int32_t>(v), seed + 13u) - 0.5) * 0.06;
            QColor c = mix(body, dark, streak);
            // `figure` stays within 0.09 of zero, so it mixes in at most 18 % highlight or 13.5 %
            // groove colour. mix takes no negative amounts, hence the two branches.
            if (figure > 0)
                c = mix(c, light, figure * 2.0);
            else
                c = mix(c, dark, -figure * 1.5);
            c = fibre > 0 ? mix(c, light, fibre * 2.0) : mix(c, dark, -fibre * 2.0);
            // The mixed colours are opaque, so their plain ARGB value equals the premultiplied one
            // this format stores. A translucent palette colour would need premultiplying here.
            row[x] = c.rgba();
        }
    }
    return image;
}

void fillBeech(QPainter& painter, const QPainterPath& shape, uint32_t seed, QRgb base) {
    const QRectF bounds = shape.boundingRect();
    if (bounds.isEmpty()) return;
    // Textures are cached by size and seed; cars reuse theirs for every frame.
    // One cache a thread: the generator paints sprites side by side.
    using Key = std::tuple<int, int, uint32_t>;
    thread_local std::map<Key, QImage> cache;
    // With the origin one pixel before the floored corner, two extra pixels cover the far edge
    // too. A shape from 3.9 to 13.9 gets a 12 px texture spanning 2 to 14. A smaller one would
    // repeat inside the shape.
    const int w = static_cast<int>(std::ceil(bounds.width())) + 2;
    const int h = static_cast<int>(std::ceil(bounds.height())) + 2;
    // The base colour is not in the key, because tinting happens on the painter after the texture
    // is laid. Nor is the grain angle, which is always 0 here; varying it would mean adding it.
    const Key key{w, h, seed};
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, beechTexture(w, h, 0.0, seed)).first;
    QBrush brush(it->second);
    QTransform t;
    t.translate(std::floor(bounds.left()) - 1.0, std::floor(bounds.top()) - 1.0);
    brush.setTransform(t);
    painter.fillPath(shape, brush);
    if (base != kBeechBody) {
        // Another wood: tint the beech towards the base colour, keeping grain.
        painter.save();
        // Multiplying keeps any fade the caller has set. The remaining 35 % of the beech shows
        // through as grain.
        painter.setOpacity(painter.opacity() * 0.65);
        painter.fillPath(shape, QColor::fromRgb(base));
        painter.restore();
    }
}

void fillEndGrain(QPainter& painter, const QPainterPath& shape, const QPointF& centre, uint32_t seed) {
    const QRectF bounds = shape.boundingRect();
    if (bounds.isEmpty()) return;
    const int w = static_cast<int>(std::ceil(bounds.width())) + 2;
    const int h = static_cast<int>(std::ceil(bounds.height())) + 2;
    const double ox = std::floor(bounds.left()) - 1.0, oy = std::floor(bounds.top()) - 1.0;
    // Rings are drawn finer than a pixel so that small pegs still show them.
    constexpr int kScale = 3;
    QImage image(w * kScale, h * kScale, QImage::Format_ARGB32_Premultiplied);
    const QColor ring = QColor::fromRgb(kBeechEndGrain);
    const QColor dark = QColor::fromRgb(kBeechGroove);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Takes the centre of each fine pixel back to painter units, measured from the ring
            // centre. `centre` need not be the middle of the shape.
            const double px = ox + (x + 0.5) / kScale - centre.x();
            const double py = oy + (y + 0.5) / kScale - centre.y();
            const double angle = std::atan2(py, px);
            // Noise taken by angle shifts the distance by up to 0.6 px either way, so the rings
            // are not perfect circles.
            const double d = std::hypot(px, py) + (valueNoise(angle * 2.0 + 9.0, 0.5, seed) - 0.5) * 1.2;
            // Dark bands peak at distances 0, 2.2, 4.4 and so on. The cube below makes them
            // narrower than the pale wood between.
            const double r = 0.5 + 0.5 * std::cos(d * 2.0 * kPi / 2.2);
            row[x] = mix(ring, dark, std::pow(r, 3.0) * 0.45).rgba();
        }
    }
    QBrush brush(image);
    QTransform t;
    t.translate(ox, oy);
    // Qt applies the last call first: the image shrinks by three, then moves to (ox, oy). Swapping
    // the two calls would shrink the offset as well.
    t.scale(1.0 / kScale, 1.0 / kScale);
    brush.setTransform(t);
    painter.fillPath(shape, brush);
}

QImage feltTexture(int width, int height, uint32_t seed, QRgb base) {
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    const QColor c0 = QColor::fromRgb(base);
    const QColor lighter = shade(base, 1.10);
    const QColor darker = shade(base, 0.86);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A faint weave of two-pixel threads, fluff in clouds, and grain.
            const double weave = ((x / 2 + y / 2) % 2 == 0 ? 1.0 : -1.0) * 0.08;
            const double cloud = (fractalNoise(x / 23.0, y / 23.0, seed, 3) - 0.5) * 0.9;
            const double grain = (noise01(x, y, seed + 3u) - 0.5) * 0.5;
            // The parts reach at most 0.08 + 0.45 + 0.25 = 0.78 either way, so no pixel goes all
            // the way to the lighter or darker shade.
            const double t = weave + cloud + grain;
            row[x] = (t > 0 ? mix(c0, lighter, t) : mix(c0, darker, -t)).rgba();
        }
    }
    return image;
}

// Subtracting the mapped origin removes the translation and leaves a pure direction and length. At
// scale 2, (3, 4) becomes (1.5, 2). A transform that cannot be inverted, such as scale 0, returns
// the vector unchanged.
QPointF logicalVector(const QPainter& painter, const QPointF& deviceVector) {
    bool invertible = false;
    const QTransform inv = painter.combinedTransform().inverted(&invertible);
    if (!invertible) return deviceVector;
    return inv.map(deviceVector) - inv.map(QPointF(0, 0));
}

namespace {

// The shape's box in device space, mapped back as the top-left and the
// bottom-right corners in the painter's coordinates.
std::pair<QPointF, QPointF> deviceDiagonal(const QPainter& painter, const QPainterPath& shape) {
    const QTransform t = painter.combinedTransform();
    // Maps the shape itself, not its bounding box, so the device box stays tight when the painter
    // is rotated.
    const QRectF box = t.map(shape).boundingRect();
    bool invertible = false;
    const QTransform inv = t.inverted(&invertible);
    if (!invertible) return {box.topLeft(), box.bottomRight()};
    return {inv.map(box.topLeft()), inv.map(box.bottomRight())};
}

}  // namespace

void paintTopLight(QPainter& painter, const QPainterPath& shape, double strength) {
    const auto [tl, br] = deviceDiagonal(painter, shape);
    QLinearGradient light(tl, br);
    // `strength` scales the alphas directly. Above about 2.3 this one would pass 255, outside the
    // range QColor accepts.
    light.setColorAt(0.0, QColor(255, 255, 255, static_cast<int>(110 * strength)));
    light.setColorAt(0.45, QColor(255, 255, 255, static_cast<int>(20 * strength)));
    light.setColorAt(0.6, QColor(0, 0, 0, 0));
    light.setColorAt(1.0, QColor(0, 0, 0, static_cast<int>(55 * strength)));
    painter.fillPath(shape, light);
    // A soft gloss spot near the lit corner.
    const QPointF spot = tl + (br - tl) * 0.28;
    const double radius = std::hypot(br.x() - tl.x(), br.y() - tl.y()) * 0.32;
    QRadialGradient gloss(spot, radius);
    gloss.setColorAt(0.0, QColor(255, 255, 255, static_cast<int>(70 * strength)));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillPath(shape, gloss);
}

void paintLacquered(QPainter& painter, const QPainterPath& shape, QRgb base, double depth) {
    // The side: the outline swept down right, darker, outlined once.
    QPainterPath side;
    const int steps = std::max(1, static_cast<int>(std::ceil(depth)));
    for (int i = 1; i <= steps; ++i) {
        // A depth of 3 lays copies at device offsets (0.55, 1), (1.1, 2) and (1.65, 3). Steps are
        // at most one pixel down, so the union reads as a solid side.
        const QPointF d = logicalVector(painter, QPointF(0.55, 1.0) * (depth * i / steps));
        side = side.united(shape.translated(d));
    }
    painter.fillPath(side, shade(base, 0.62));
    strokeWalnut(painter, side);
    // The top face goes over the side and its outline, hiding the part of that line which crosses
    // the face. Its own outline comes last, so the gloss does not wash it out.
    painter.fillPath(shape, QColor::fromRgb(base));
    paintTopLight(painter, shape);
    strokeWalnut(painter, shape);
}

void strokeWalnut(QPainter& painter, const QPainterPath& shape, double width) {
    painter.save();
    // Width in device pixels whatever the painter's scale.
    const double scale = std::hypot(painter.combinedTransform().m11(), painter.combinedTransform().m12());
    QPen pen(walnutPenColor(kOutlineOpacity), width / (scale > 0 ? scale : 1.0));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    painter.restore();
}

void blurImage(QImage& image, double radius) {
    if (radius <= 0.0 || image.isNull()) return;
    // Averaging needs premultiplied colour, otherwise the hidden colour of transparent pixels
    // would bleed into the edges. The caller's image keeps the new format.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Three box passes approximate a Gaussian of sigma ~ radius.
    const int half = std::max(1, static_cast<int>(std::lround(std::sqrt(4.0 * radius * radius + 1.0) / 2.0)));
    const int w = image.width(), h = image.height();
    std::vector<int> buf(static_cast<size_t>(std::max(w, h)) * 4);
    auto pass = [&](bool horizontal) {
        const int lines = horizontal ? h : w, len = horizontal ? w : h;
        for (int line = 0; line < lines; ++line) {
            auto at = [&](int i) -> QRgb& {
                return horizontal ? reinterpret_cast<QRgb*>(image.scanLine(line))[i]
                                  : reinterpret_cast<QRgb*>(image.scanLine(i))[line];
            };
            // Copies the whole line first, because results overwrite it in place while the sliding
            // sum still needs the old values behind it.
            for (int i = 0; i < len; ++i) {
                const QRgb p = at(i);
                buf[i * 4 + 0] = qAlpha(p);
                buf[i * 4 + 1] = qRed(p);
                buf[i * 4 + 2] = qGreen(p);
                buf[i * 4 + 3] = qBlue(p);
            }
            const int window = 2 * half + 1;
            int sum[4] = {0, 0, 0, 0};
            // Pixels beyond the ends count as transparent while the divisor stays the full window,
            // so ink near the border fades out.
            for (int i = -half; i <= half; ++i)
                if (i >= 0 && i < len)
                    for (int c = 0; c < 4; ++c) sum[c] += buf[i * 4 + c];
            for (int i = 0; i < len; ++i) {
                at(i) = qRgba((sum[1] + window / 2) / window, (sum[2] + window / 2) / window,
                              (sum[3] + window / 2) / window, (sum[0] + window / 2) / window);
                // Slides the window by one pixel, so the cost does not grow with the radius. With
                // half = 3 at i = 5, pixel 2 leaves and pixel 9 enters.
                const int out = i - half, in = i + half + 1;
                for (int c = 0; c < 4; ++c) {
                    if (out >= 0) sum[c] -= buf[out * 4 + c];
                    if (in < len) sum[c] += buf[in * 4 + c];
                }
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
}

void paintSoftShadow(QPainter& painter, const QPainterPath& shape, const QPointF& deviceOffset, double blur,
                     double opacity) {
    const QPainterPath device = painter.combinedTransform().map(shape);
    const QRectF box = device.boundingRect();
    if (box.isEmpty()) return;
    // Leaves room for the blur to fade out inside the mask. Blur 3 gives 11 px, while three passes
    // of half-width 3 spread the ink by 9.
    const int margin = static_cast<int>(std::ceil(blur * 3.0)) + 2;
    const int x0 = static_cast<int>(std::floor(box.left() + deviceOffset.x())) - margin;
    const int y0 = static_cast<int>(std::floor(box.top() + deviceOffset.y())) - margin;
    const int x1 = static_cast<int>(std::ceil(box.right() + deviceOffset.x())) + margin;
    const int y1 = static_cast<int>(std::ceil(box.bottom() + deviceOffset.y())) + margin;
    QImage mask(x1 - x0, y1 - y0, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::Antialiasing);
        mp.fillPath(device.translated(deviceOffset.x() - x0, deviceOffset.y() - y0), QColor(0, 0, 0));
    }
    blurImage(mask, blur);
    painter.save();
    // The mask is already in device pixels, so the painter's own transform would apply twice.
    painter.resetTransform();
    painter.setOpacity(painter.opacity() * opacity);
    painter.drawImage(x0, y0, mask);
    painter.restore();
}

// --- fonts ---

namespace {

struct FaceFile {
    FontFace face;
    const char* fileName;
    const char* fallbackFamily;
};

// Sans has two rows sharing one slot, so both weights get registered. The last file that loads
// names the family.
const FaceFile kFaceFiles[] = {
    {FontFace::Rounded, "Comfortaa-Bold.ttf", "Comfortaa"},
    {FontFace::Sans, "NotoSans-Regular.ttf", "Noto Sans"},
    {FontFace::Sans, "NotoSans-Bold.ttf", "Noto Sans"},
    {FontFace::Cjk, "wqy-microhei.ttc", "WenQuanYi Micro Hei"},
};

// Indexed by the value of FontFace and filled by registerFonts. A new face needs a larger array as
// well as a row above.
QString gFamilies[3];

QStringList fontFolders() {
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
    folders += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "fonts", QStandardPaths::LocateDirectory);
    folders.removeDuplicates();
    return folders;
}

QString findFontFile(const QStringList& folders, const QString& name) {
    for (const QString& folder : folders) {
        // Searches subfolders too and stops at the first match, so the order of the folders
        // decides between copies.
        QDirIterator it(folder, QStringList{name}, QDir::Files, QDirIterator::Subdirectories);
        if (it.hasNext()) return it.next();
    }
    return QString();
}

}  // namespace

bool registerFonts() {
    static bool done = false;
    static bool allFound = true;
    if (done) return allFound;
    // The search runs once per process and later calls repeat its result, so fonts installed
    // meanwhile are not noticed.
    done = true;
    const QStringList folders = fontFolders();
    for (const FaceFile& f : kFaceFiles) {
        const int slot = static_cast<int>(f.face);
        const QString file = findFontFile(folders, QString::fromLatin1(f.fileName));
        int id = -1;
        if (!file.isEmpty()) id = QFontDatabase::addApplicationFont(file);
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        if (families.isEmpty()) {
            allFound = false;
            // A missing file does not overwrite a name its sibling row has already loaded, but it
            // still makes the result false.
            if (gFamilies[slot].isEmpty()) gFamilies[slot] = QString::fromLatin1(f.fallbackFamily);
        } else {
            gFamilies[slot] = families.first();
        }
    }
    return allFound;
}

QString fontFamily(FontFace face) {
    registerFonts();
    return gFamilies[static_cast<int>(face)];
}

QFont artFont(FontFace face, double pixelSize, bool bold) {
    registerFonts();
    QFont font;
    // Qt tries the families in order for each missing letter: Rounded, then Sans, then Cjk. Sans
    // falls back to Cjk alone.
    QStringList families{fontFamily(face)};
    if (face == FontFace::Rounded) families << fontFamily(FontFace::Sans);
    if (face != FontFace::Cjk) families << fontFamily(FontFace::Cjk);
    font.setFamilies(families);
    // Rounds to whole pixels, 12.5 to 13, with a floor of 1 because Qt rejects a pixel size of
    // zero.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QPainterPath textPath(const QFont& font, const QString& text, const QPointF& origin) {
    QPainterPath path;
    path.addText(origin, font, text);
    return path;
}

void paintOutlinedPath(QPainter& painter, const QPainterPath& path, double outline, QRgb fill, bool shadow) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPathStroker stroker;
    // A stroke is centred on its path, so double the width leaves `outline` px outside. The inner
    // half disappears under the fill.
    stroker.setWidth(outline * 2.0);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Uniting with the path closes the inside of the letters, so the shadow falls from solid
    // shapes and not from hollow rims.
    const QPainterPath rim = stroker.createStroke(path).united(path);
    if (shadow) paintSoftShadow(painter, rim);
    painter.fillPath(rim, walnutPenColor(0.9));
    painter.fillPath(path, QColor::fromRgb(fill));
    painter.restore();
}

QRectF paintOutlinedText(QPainter& painter, const QFont& font, const QString& text, const QPointF& centre,
                         double outline, QRgb fill, bool shadow) {
    QPainterPath path = textPath(font, text);
    const QRectF ink = path.boundingRect();
    // Centres the ink itself, not the baseline or advance width, so words with and without
    // descenders sit at different baselines.
    path.translate(centre - ink.center());
    paintOutlinedPath(painter, path, outline, fill, shadow);
    // The returned box includes the walnut rim but not the shadow, which reaches further down and
    // right.
    return path.boundingRect().adjusted(-outline, -outline, outline, outline);
}

}  // namespace paint
