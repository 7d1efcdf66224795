// tools/art/languages_loading.cpp -- the loading animation (sprite 44 of
// language.dat): a little engine running round a loop of track on a felt
// mat, shown on a black screen while the files load.
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "tools/art/pages_common.h"
#include "tools/art/pages_scenery.h"
#include "tools/art/sprite_makers.h"

namespace {

// One lap in 32 frames of 40 ms: about 1.3 s, brisk but easy to follow.
constexpr int kFrames = 32;
constexpr int kWidth = 240;
constexpr int kHeight = 160;
constexpr double kRadiusX = 78.0;
constexpr double kRadiusY = 44.0;
constexpr double kPi = 3.14159265358979323846;

QPointF onLoop(double t) {
    return QPointF(kWidth / 2.0 + kRadiusX * std::cos(t), kHeight / 2.0 + kRadiusY * std::sin(t));
}

double headingAt(double t) {
    // The direction of travel (increasing t), in degrees for the painter.
    return std::atan2(kRadiusY * std::cos(t), -kRadiusX * std::sin(t)) * 180.0 / kPi;
}

// The mat, the track and the trees: the same in every frame.
QImage paintStill() {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A felt mat that fades into the black screen at its rim.
    QPainterPath mat;
    mat.addEllipse(QRectF(6, 6, kWidth - 12, kHeight - 12));
    pages::fillFelt(p, mat, 303u);
    QRadialGradient rim(QPointF(kWidth / 2.0, kHeight / 2.0), kWidth / 2.0);
    rim.setColorAt(0.0, QColor(0, 0, 0, 0));
    rim.setColorAt(0.72, QColor(0, 0, 0, 30));
    rim.setColorAt(1.0, QColor(0, 0, 0, 255));
    p.setTransform(QTransform()
                       .translate(kWidth / 2.0, kHeight / 2.0)
                       .scale(1.0, double(kHeight) / kWidth)
                       .translate(-kWidth / 2.0, -kHeight / 2.0));
    p.fillRect(QRectF(-kWidth, -2.0 * kHeight, 3.0 * kWidth, 5.0 * kHeight), rim);
    p.resetTransform();
    QPainterPath loop;
    loop.addEllipse(QPointF(kWidth / 2.0, kHeight / 2.0), kRadiusX, kRadiusY);
    pages::paintTrackAlong(p, loop, 0.8);
    pages::paintToyTree(p, QPointF(kWidth / 2.0 - 18, kHeight / 2.0 - 2), 26, 11u);
    pages::paintToyTree(p, QPointF(kWidth / 2.0 + 20, kHeight / 2.0 + 4), 20, 12u);
    pages::paintToyHouse(p, QPointF(kWidth / 2.0 + 2, kHeight / 2.0 - 6), 18, 16, paint::kLacquerBlue, 13u);
    return image;
}

// The loop's parameter at a distance along it, so that the cars keep an even
// spacing on the flat ellipse.
constexpr int kSteps = 720;

const double* loopLengths() {
    static double lengths[kSteps + 1];
    static bool ready = false;
    if (!ready) {
        lengths[0] = 0;
        for (int i = 1; i <= kSteps; ++i) {
            const QPointF a = onLoop(2 * kPi * (i - 1) / kSteps), b = onLoop(2 * kPi * i / kSteps);
            lengths[i] = lengths[i - 1] + std::hypot(b.x() - a.x(), b.y() - a.y());
        }
        ready = true;
    }
    return lengths;
}

double lapLength() { return loopLengths()[kSteps]; }

double parameterAt(double distance) {
    const double* lengths = loopLengths();
    const double lap = lengths[kSteps];
    double d = std::fmod(distance, lap);
    if (d < 0) d += lap;
    int i = 1;
    while (i < kSteps && lengths[i] < d) ++i;
    const double f = (d - lengths[i - 1]) / (lengths[i] - lengths[i - 1]);
    return 2 * kPi * (i - 1 + f) / kSteps;
}

}  // namespace

ArtSprite makeLoadingAnimationSprite() {
    const QImage still = paintStill();
    ArtSprite sprite;
    for (int i = 0; i < kFrames; ++i) {
        QImage image = still.copy();
        QPainter p(&image);
        // Engine in front, two wagons following round the loop, 38 px apart.
        const double s = i * lapLength() / kFrames;
        const double t0 = parameterAt(s), t1 = parameterAt(s - 38.0), t2 = parameterAt(s - 76.0);
        pages::paintToyWagon(p, onLoop(t2), headingAt(t2), paint::kLacquerYellow, 0.75);
        pages::paintToyWagon(p, onLoop(t1), headingAt(t1), paint::kLacquerBlue, 0.75);
        pages::paintToyEngine(p, onLoop(t0), headingAt(t0), 0.75);
        p.end();
        sprite.push_back(pages::opaqueFrame(image, kWidth / 2, kHeight / 2));
    }
    return sprite;
}
