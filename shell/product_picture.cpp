// shell/product_picture.cpp -- the About dialog's picture, painted from the
// pieces of the game's world: green felt, a curve of beech track with its
// grooves, the red engine and two lacquered wagons, light from the top left.
#include "shell/product_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

// Paints the picture back to front with one QPainter: felt over the whole image, then the track,
// the three cars and the signboard, so each layer covers the one before. The track and the cars
// share one centre and radius, both taken from the image size, which keeps the cars on the rails
// at any size. The helpers set the pens and brushes they need and leave them changed, so none may
// count on the painter's colours from an earlier call. Cars are drawn at the origin in units of a
// 240-pixel-wide picture and put in place by the painter's transform.
const QColor kFelt(0x4f, 0x7d, 0x46);
const QColor kBeech(0xe2, 0xbc, 0x86);
const QColor kGroove(0xb9, 0x8d, 0x57);
const QColor kBeechLight(0xf3, 0xd7, 0xa8);
const QColor kRed(0xd8, 0x43, 0x3b);
const QColor kBlue(0x2f, 0x6f, 0xc2);
const QColor kYellow(0xf2, 0xc2, 0x30);
const QColor kChimney(0x2b, 0x2b, 0x2b);
const QColor kBrass(0xd4, 0xa6, 0x3a);
const QColor kWalnut(0x4a, 0x2f, 0x1b, 178);  // 70 % opacity
const QColor kShadow(0, 0, 0, 84);            // about a third
constexpr double kPi = 3.14159265358979323846;

void paintFelt(QPainter& p, QSize size) {
    p.fillRect(QRect(QPoint(0, 0), size), kFelt);
    // A faint weave: alternate rows a shade lighter.
    QColor weave = kFelt.lighter(106);
    // The weave is translucent and one pixel high on every fourth row, so it tints the felt
    // instead of striping it.
    weave.setAlpha(90);
    for (int y = 0; y < size.height(); y += 4) p.fillRect(0, y, size.width(), 1, weave);
    // The light is laid over the weave: white at alpha 40 near the top left, turning to black at
    // alpha 50. Past the radius the gradient keeps its last colour, so far corners stay evenly
    // dark.
    QRadialGradient light(QPointF(size.width() * 0.25, size.height() * 0.2), size.width() * 0.9);
    light.setColorAt(0, QColor(255, 255, 255, 40));
    light.setColorAt(1, QColor(0, 0, 0, 50));
    p.fillRect(QRect(QPoint(0, 0), size), light);
}

// The track is an arc about (cx, cy) of the given radius.
void paintTrack(QPainter& p, QPointF centre, double radius, double width) {
    const QRectF arc(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    // Qt counts arc angles in degrees anticlockwise from three o'clock. Starting at 100 and
    // sweeping -110 runs clockwise from just left of the top to 10 degrees below the right-hand
    // side.
    path.arcMoveTo(arc, 100);
    path.arcTo(arc, 100, -110);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kShadow, width, Qt::SolidLine, Qt::FlatCap));
    // The save and restore keep the shadow's offset from moving the strokes that follow.
    p.save();
    p.translate(3, 4);
    p.drawPath(path);
    p.restore();
    // Drawn 3 wider than the beech that covers its middle, the walnut shows as a 1.5-pixel outline
    // on both sides.
    p.setPen(QPen(kWalnut, width + 3, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(path);
    p.setPen(QPen(kBeech, width, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(path);
    p.setPen(QPen(kBeechLight, 2, Qt::SolidLine, Qt::FlatCap));
    // The 2-pixel highlight sits just inside the wood. For a width of 22 the edge is 9 from the
    // centre line, so the highlight covers 8 to 10 of the 11 pixels on each side.
    const double edge = width / 2 - 2;
    for (double r : {radius - edge, radius + edge}) {
        QPainterPath rim;
        const QRectF rimArc(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        rim.arcMoveTo(rimArc, 100);
        rim.arcTo(rimArc, 100, -110);
        p.drawPath(rim);
    }
    p.setPen(QPen(kGroove, width / 7, Qt::SolidLine, Qt::FlatCap));
    // For a width of 22 the grooves run about 4.9 to each side of the centre line and are about
    // 3.1 wide.
    for (double r : {radius - width / 4.5, radius + width / 4.5}) {
        QPainterPath groove;
        const QRectF grooveArc(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        groove.arcMoveTo(grooveArc, 100);
        groove.arcTo(grooveArc, 100, -110);
        p.drawPath(groove);
    }
}

// One car centred at the origin, drawn along +x.
void paintCar(QPainter& p, double length, double width, const QColor& paint, bool engine) {
    const QRectF body(-length / 2, -width / 2, length, width);
    p.setPen(Qt::NoPen);
    p.setBrush(kShadow);
    p.drawRoundedRect(body.translated(3, 4), 5, 5);
    // Wheels: rounded wooden pegs at the sides.
    p.setBrush(kBeech.darker(110));
    p.setPen(QPen(kWalnut, 1.5));
    // Each peg is 6 high and straddles the body's edge. Being drawn before the body, its inner
    // half is covered and 3 units stick out.
    for (double x : {-length * 0.3, length * 0.3})
        for (double y : {-width / 2 - 3, width / 2 - 3}) p.drawRoundedRect(QRectF(x - 6, y, 12, 6), 3, 3);
    // The gradient runs across the car, from its -y side to its +y side, in the car's own
    // coordinates, so it turns with the car.
    QLinearGradient lacquer(body.topLeft(), body.bottomLeft());
    lacquer.setColorAt(0, paint.lighter(135));
    lacquer.setColorAt(0.45, paint);
    lacquer.setColorAt(1, paint.darker(140));
    p.setBrush(lacquer);
    p.drawRoundedRect(body, 5, 5);
    if (engine) {
        p.setBrush(paint.darker(120));
        // The cab sits at the rear, since the front is +x: for a length of 48 it spans x from -21
        // to about -2.8, with the chimney ahead of it at x = 12.
        p.drawRoundedRect(QRectF(-length / 2 + 3, -width / 2 + 4, length * 0.38, width - 8), 3, 3);
        p.setBrush(kChimney);
        p.drawEllipse(QPointF(length * 0.25, 0), width * 0.22, width * 0.22);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kBrass, 2.5));
        p.drawEllipse(QPointF(length * 0.25, 0), width * 0.22, width * 0.22);
    } else {
        p.setBrush(paint.darker(115));
        p.drawRoundedRect(body.adjusted(5, 5, -5, -5), 3, 3);
    }
}

// The name on a small wooden signboard, cream letters outlined in walnut.
void paintSign(QPainter& p, QRectF board, const QString& name) {
    p.setPen(Qt::NoPen);
    p.setBrush(kShadow);
    p.drawRoundedRect(board.translated(3, 4), 6, 6);
    QLinearGradient wood(board.topLeft(), board.bottomLeft());
    wood.setColorAt(0, kBeechLight);
    wood.setColorAt(1, kBeech.darker(115));
    p.setBrush(wood);
    p.setPen(QPen(kWalnut, 1.5));
    p.drawRoundedRect(board, 6, 6);
    QFont font(QStringLiteral("Comfortaa"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(board.height() * 0.55));
    QPainterPath letters;
    letters.addText(0, 0, font, name);
    const QRectF bounds = letters.boundingRect();
    // The text path starts at the baseline, so it is centred by the bounds of its drawn outlines,
    // not by font metrics.
    letters.translate(board.center() - bounds.center());
    // The outline goes first and the fill over it, which leaves only the outer half of the 3-pixel
    // stroke visible and the letters at full weight.
    p.setPen(QPen(QColor(0x4a, 0x2f, 0x1b), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(letters);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf4, 0xdc));
    p.drawPath(letters);
}

}  // namespace

QImage paintProductPicture(QSize size) {
    // A new QImage holds undefined pixels; the felt, filling the whole rectangle, must therefore
    // come first.
    QImage picture(size, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    paintFelt(p, size);

    const double scale = size.width() / 240.0;
    const QPointF centre(size.width() * 0.08, size.height() * 1.05);
    const double radius = size.width() * 0.72;
    paintTrack(p, centre, radius, 22 * scale);

    struct Placed {
        double degrees;
        QColor paint;
        bool engine;
        double length;
    };
    // Along the arc, the engine in front; the cars turn with the curve.
    const Placed cars[] = {
        {28, kRed, true, 48},
        {52, kBlue, false, 48},
        {76, kYellow, false, 48},
    };
    for (const Placed& car : cars) {
        const double a = car.degrees * kPi / 180.0;
        // The sine is subtracted because y grows downwards in the image while the angles run
        // anticlockwise.
        const QPointF at(centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a));
        p.save();
        p.translate(at);
        // The transforms act on the car in reverse order: scaled about its own centre, turned,
        // then moved. The engine at 28 degrees turns by 62, which points +x along the arc. Cars 24
        // degrees apart on a radius of 172.8 units are about 72 apart, leaving a gap of some 24
        // between lengths of 48.
        p.rotate(90 - car.degrees);  // heading clockwise, front along +x
        p.scale(scale, scale);
        paintCar(p, car.length, 28, car.paint, car.engine);
        p.restore();
    }
    paintSign(p, QRectF(size.width() * 0.06, size.height() * 0.70, size.width() * 0.52, size.height() * 0.2),
              QStringLiteral("Ferrowick"));
    return picture;
}
