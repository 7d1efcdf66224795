// tools/movies/movie_stage.cpp -- the camera, track sampling, the felt world,
// the train and its steam, and the title sign.
#include "tools/movies/movie_stage.h"

#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "tools/art/pages_common.h"
#include "tools/art/pages_scenery.h"
#include "tools/art/paint_common.h"

// Supplies the scenes' shared drawing kit: camera, easing, tracks, train, signs and props. A
// turtle lays out a path, makeTrackPath samples it by distance, and trackPoint and trackHeading
// turn a distance into a place and an angle, by which paintTrainOnTrack sets each car. Cars, signs
// and props can be painted once into images and then only moved, turned and scaled. The camera's
// steps apply to a point in reverse order: its centre goes to the origin, is zoomed about, and
// lands mid-picture.
QTransform cameraTransform(const Camera& camera) {
    QTransform t;
    t.translate(kMovieWidth / 2.0, kMovieHeight / 2.0);
    t.scale(camera.zoom, camera.zoom);
    t.translate(-camera.centre.x(), -camera.centre.y());
    return t;
}

// Eases in and out with zero slope at both ends: 0.25 gives about 0.16, 0.5 gives 0.5. Times
// outside 0 to 1 hold the end values.
double smoothStep(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Progress of t through a time span, held at 0 before and 1 after: ramp(3, 2, 6) is 0.25. The two
// ends must differ, as their distance is the divisor.
double ramp(double t, double from, double to) { return std::clamp((t - from) / (to - from), 0.0, 1.0); }
// Not clamped: t outside 0 to 1 runs on past a or b.
double mixValue(double a, double b, double t) { return a + (b - a) * t; }
QPointF mixPoint(const QPointF& a, const QPointF& b, double t) { return a + (b - a) * t; }

TrackPath makeTrackPath(const QPainterPath& path, bool closed) {
    TrackPath track;
    track.path = path;
    track.closed = closed;
    track.length = path.length();
    // One point per unit of length, plus the end: length 99.5 gives 101 points, the last held at
    // 99.5. trackPoint can then use a distance as an index instead of measuring the path for each
    // car and frame. It also needs two points for a direction, hence the minimum.
    const int count = std::max(2, static_cast<int>(std::ceil(track.length)) + 1);
    track.points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        track.points.push_back(
            path.pointAtPercent(path.percentAtLength(std::min(track.length, static_cast<double>(i)))));
    return track;
}

// Heading 0 points right, and since y grows downwards, positive angles turn clockwise on screen.
TrackTurtle::TrackTurtle(const QPointF& start, double headingDeg) : at(start), heading(headingDeg) {
    path.moveTo(start);
}

void TrackTurtle::straight(double length) {
    const double a = heading * 3.14159265358979323846 / 180.0;
    at += QPointF(std::cos(a), std::sin(a)) * length;
    path.lineTo(at);
}

void TrackTurtle::turn(double radius, double degrees) {
    // Positive degrees turn right, so the circle's centre lies a radius away on that side. From
    // (0,0) with heading 0, turn(50, 90) has its centre at (0,50), starts at Qt angle 90 and
    // sweeps -90, ending at (50,50) with heading 90.
    const double side = degrees >= 0 ? 90.0 : -90.0;
    const double a = (heading + side) * 3.14159265358979323846 / 180.0;
    const QPointF centre = at + QPointF(std::cos(a), std::sin(a)) * radius;
    const QPointF v = at - centre;
    // Qt's arc angles run counter-clockwise on screen.
    const double start = std::atan2(-v.y(), v.x()) * 180.0 / 3.14159265358979323846;
    path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), start, -degrees);
    // Taken from the path itself so that the next piece starts exactly where the arc ended.
    at = path.currentPosition();
    heading += degrees;
}

QPointF trackPoint(const TrackPath& track, double s) {
    const double n = static_cast<double>(track.points.size() - 1);
    if (track.closed) {
        // fmod keeps the sign, so a wagon behind the start is lifted by one lap: -10 on a loop of
        // 100 becomes 90. The length must not be zero.
        s = std::fmod(s, track.length);
        if (s < 0) s += track.length;
    }
    // Off the ends of an open track the train runs on straight.
    if (s <= 0) {
        const QPointF d = track.points[1] - track.points[0];
        // s is negative here, so this steps backwards along the first gap's direction.
        return track.points[0] + d * s;
    }
    if (s >= n) {
        const QPointF d = track.points.back() - track.points[track.points.size() - 2];
        return track.points.back() + d * (s - n);
    }
    const size_t k = static_cast<size_t>(s);
    const double t = s - static_cast<double>(k);
    return mixPoint(track.points[k], track.points[std::min(k + 1, track.points.size() - 1)], t);
}

// Measures the direction across 6 units, not at a single point, so cars swing gently where a
// straight meets a curve. The result lies within -180 to 180 and can jump between those ends;
// paintCar brings it into one turn.
double trackHeading(const TrackPath& track, double s) {
    const QPointF d = trackPoint(track, s + 3.0) - trackPoint(track, s - 3.0);
    return std::atan2(d.y(), d.x()) * 180.0 / 3.14159265358979323846;
}

// Paints from the bottom up: floor, wooden board, felt, then shadows. The felt starts 40 pixels in
// from each side, so both sizes must be above 80; the board reaches 14 pixels beyond it and shows
// as the frame.
QImage paintFeltWorld(int width, int height, uint32_t seed) {
    QImage world(width, height, QImage::Format_RGB32);
    QPainter p(&world);
    p.setRenderHint(QPainter::Antialiasing);
    pages::paintOakFloor(p, QRectF(0, 0, width, height), 46.0, seed);
    const QRectF board(40, 40, width - 80, height - 80);
    pages::paintBoard(p, board.adjusted(-14, -14, 14, 14), 16.0, seed + 1, paint::kBeechBody, true);
    const QImage felt = paint::feltTexture(static_cast<int>(board.width()), static_cast<int>(board.height()), seed + 2);
    p.drawImage(board.topLeft(), felt);
    // The frame's inner edge throws a little shadow onto the felt.
    QLinearGradient top(board.topLeft(), board.topLeft() + QPointF(0, 14));
    top.setColorAt(0, QColor(0, 0, 0, 70));
    top.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(board.left(), board.top(), board.width(), 14), top);
    QLinearGradient left(board.topLeft(), board.topLeft() + QPointF(14, 0));
    left.setColorAt(0, QColor(0, 0, 0, 60));
    left.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(board.left(), board.top(), 14, board.height()), left);
    return world;
}

QRgb wagonColour(int index) {
    static const QRgb colours[] = {paint::kLacquerBlue, paint::kLacquerYellow, paint::kLacquerGreen,
                                   paint::kLacquerRed};
    // The colours repeat after four, so index 4 is blue again. The index must not be negative.
    return colours[index % 4];
}

namespace {

constexpr double kCarRenderScale = 2.0;  // cached cars stay sharp in close-ups
// At the render scale of 2 this leaves a car 80 units of room, which it must fit at every heading.
constexpr int kCarImageSide = 160;
// Gives at most 180 images for each kind of car.
constexpr int kHeadingStepDeg = 2;

struct CarCache {
    std::mutex lock;
    std::map<std::pair<int, int>, QImage> images;  // (kind, heading step)
};

// The reference outlives the lock: map entries stay in place when others are added, and none is
// ever removed. Holding the lock while painting keeps two threads from changing the map at once or
// painting the same car twice.
const QImage& cachedCar(int kind, int step) {
    static CarCache cache;
    std::lock_guard<std::mutex> guard(cache.lock);
    auto found = cache.images.find({kind, step});
    if (found != cache.images.end()) return found->second;
    QImage image(kCarImageSide, kCarImageSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kCarImageSide / 2.0, kCarImageSide / 2.0);
    const double heading = step * kHeadingStepDeg;
    if (kind == 0)
        pages::paintToyEngine(p, centre, heading, kCarRenderScale);
    else
        pages::paintToyWagon(p, centre, heading, wagonColour(kind - 1), kCarRenderScale);
    // Painting must be over before the image is copied into the map.
    p.end();
    return cache.images.emplace(std::make_pair(kind, step), image).first->second;
}

}  // namespace

void paintCar(QPainter& painter, int kind, const QPointF& centre, double headingDeg, double scale) {
    double h = std::fmod(headingDeg, 360.0);
    if (h < 0) h += 360.0;
    // Rounds to the nearest step, at most 1 degree off. The remainder matters near a full turn:
    // 359.5 rounds to step 180, which must become step 0 to share its image.
    const int step = static_cast<int>(std::lround(h / kHeadingStepDeg)) % (360 / kHeadingStepDeg);
    const QImage& image = cachedCar(kind, step);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(centre);
    // Undoes the enlarged rendering, so scale 1 draws the image at half size.
    painter.scale(scale / kCarRenderScale, scale / kCarRenderScale);
    painter.drawImage(QPointF(-kCarImageSide / 2.0, -kCarImageSide / 2.0), image);
    painter.restore();
}

void paintTrainOnTrack(QPainter& painter, const TrackPath& track, double nose, const Train& train) {
    // From the last wagon forward, so that each car overlaps the one behind.
    for (int i = train.wagons; i >= 1; --i) {
        // The loop number is both the place in the train and the kind, so it also picks the
        // colour. Spacing grows with the scale to keep the gaps in proportion. `nose` is where the
        // engine's centre goes.
        const double s = nose - i * kCarSpacing * train.scale;
        paintCar(painter, i, trackPoint(track, s), trackHeading(track, s), train.scale);
    }
    paintCar(painter, 0, trackPoint(track, nose), trackHeading(track, nose), train.scale);
}

void paintPuff(QPainter& painter, const QPointF& centre, double radius, double opacity) {
    // Lets callers pass puffs that have faded out or not yet begun. Opacity should stay at or
    // below 1 to keep the alpha values in range.
    if (opacity <= 0 || radius <= 0) return;
    painter.save();
    painter.setPen(Qt::NoPen);
    // The bright centre sits up and to the left, so the puff looks lit from there and fades out
    // towards the lower right.
    QRadialGradient g(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    g.setColorAt(0, QColor(255, 255, 255, static_cast<int>(235 * opacity)));
    g.setColorAt(0.6, QColor(240, 236, 228, static_cast<int>(170 * opacity)));
    g.setColorAt(1, QColor(220, 214, 205, 0));
    painter.setBrush(g);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void paintTitleSign(QPainter& painter, const QPointF& centre, double width, const QString& title) {
    // Board and lettering follow the width: 500 gives a height of 160 and text fitted into 410 by
    // about 99. The screws keep a fixed size and inset, so a very small sign would crowd them.
    const double height = width * 0.32;
    const QRectF box(centre.x() - width / 2, centre.y() - height / 2, width, height);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    pages::paintBoard(painter, box, height * 0.18, 77u);
    for (const QPointF& corner : {box.topLeft() + QPointF(18, 18), box.topRight() + QPointF(-18, 18),
                                  box.bottomLeft() + QPointF(18, -18), box.bottomRight() + QPointF(-18, -18)})
        pages::paintScrew(painter, corner, 6.0, 35.0);
    const QFont font = pages::fittedFont(paint::FontFace::Rounded, title, width * 0.82, height * 0.62);
    pages::paintSignText(painter, font, title, centre, 3.0);
    painter.restore();
}

QImage titleSignImage(double width, const QString& title) {
    constexpr int kMargin = 24;
    // A transparent margin surrounds the sign: width 500 gives an image of 548 by 208. The sign
    // sits at its centre, so place it by that point.
    QImage image(static_cast<int>(width) + 2 * kMargin, static_cast<int>(width * 0.32) + 2 * kMargin,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintTitleSign(p, QPointF(image.width() / 2.0, image.height() / 2.0), width, title);
    return image;
}

// The callback draws around the given centre; whatever reaches beyond the square is cut off, so
// `side` must leave room for outlines and glows.
PropImage paintProp(int side, const std::function<void(QPainter& painter, const QPointF& centre)>& paint) {
    PropImage prop;
    prop.image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    prop.image.fill(Qt::transparent);
    QPainter p(&prop.image);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p, QPointF(side / 2.0, side / 2.0));
    return prop;
}

void drawProp(QPainter& painter, const PropImage& prop, const QPointF& at, double angleDeg, double scale,
              double opacity) {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Multiplies with the painter's own opacity, so a prop still fades along with a scene that is
    // fading.
    painter.setOpacity(painter.opacity() * opacity);
    painter.translate(at);
    painter.rotate(angleDeg);
    painter.scale(scale, scale);
    // Offset by half the image so that `at` marks the prop's middle and it turns and scales about
    // that point.
    painter.drawImage(QPointF(-prop.image.width() / 2.0, -prop.image.height() / 2.0), prop.image);
    painter.restore();
}
