// tools/movies/movie_stage.h -- what every movie scene is built from: the
// picture size and rate, the camera over a world drawn at the board's scale,
// track paths a train follows by distance, the train itself with its steam,
// the title signboard, and easing curves for calm motion.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

constexpr int kMovieWidth = 800;
constexpr int kMovieHeight = 600;
constexpr int kMovieFps = 25;
constexpr double kCarSpacing = 50.0;  // centre to centre along the track

// Where the camera looks (a world point at the picture's centre) and how
// close (1: world pixels as the board shows them, scaled to the movie).
struct Camera {
    QPointF centre;
    double zoom = 1.0;
};
QTransform cameraTransform(const Camera& camera);

double smoothStep(double t);                    // 0..1, eased both ends
double ramp(double t, double from, double to);  // 0 before, 1 after, linear
double mixValue(double a, double b, double t);
QPointF mixPoint(const QPointF& a, const QPointF& b, double t);

// A track line sampled every pixel, so that a train can be placed on it by
// distance. Closed paths wrap round.
struct TrackPath {
    std::vector<QPointF> points;
    double length = 0;
    bool closed = false;
    QPainterPath path;
};
TrackPath makeTrackPath(const QPainterPath& path, bool closed);

// Lays track the way the toy set does: straights and quarter circles.
// Headings are degrees clockwise on screen (0 right, 90 down); a positive
// turn bends right.
struct TrackTurtle {
    QPainterPath path;
    QPointF at;
    double heading = 0;
    TrackTurtle(const QPointF& start, double headingDeg);
    void straight(double length);
    void turn(double radius, double degrees);
};
QPointF trackPoint(const TrackPath& track, double s);
// Heading at distance s, degrees clockwise on screen from facing right.
double trackHeading(const TrackPath& track, double s);

// A felt board of the given size with a beech frame, lit from the top left.
QImage paintFeltWorld(int width, int height, uint32_t seed);

struct Train {
    int wagons = 3;
    double scale = 1.0;
};
// The wagons' lacquer colours in the order they follow the engine.
QRgb wagonColour(int index);
// One car (kind 0 the engine, 1 and up the wagons in their colours) from a
// cache of the artists' painted cars, turned in steps of 2 degrees: painting
// each car afresh every picture would cost most of the rendering time.
void paintCar(QPainter& painter, int kind, const QPointF& centre, double headingDeg, double scale = 1.0);
// The engine with its nose at distance `nose`, the wagons behind it.
void paintTrainOnTrack(QPainter& painter, const TrackPath& track, double nose, const Train& train);

// Steam: puffs left by the chimney of an engine whose nose was at
// `noseAt(time)`; drawn for the last second and a half before `time`.
template <typename NoseAt>
void paintSteam(QPainter& painter, const TrackPath& track, NoseAt noseAt, double time, double period,
                double scale = 1.0);
void paintPuff(QPainter& painter, const QPointF& centre, double radius, double opacity);

// A toy piece painted once into a picture `side` pixels square, with its
// centre in the middle, to be drawn turned, scaled and faded in every frame
// without painting its wood and shadow again.
struct PropImage {
    QImage image;
};
PropImage paintProp(int side, const std::function<void(QPainter& painter, const QPointF& centre)>& paint);
void drawProp(QPainter& painter, const PropImage& prop, const QPointF& at, double angleDeg = 0.0, double scale = 1.0,
              double opacity = 1.0);

// The game's title on a wooden signboard centred on `centre`, `width` wide.
void paintTitleSign(QPainter& painter, const QPointF& centre, double width, const QString& title);
// The same sign painted once into a transparent picture with room for its
// shadow, to be drawn centred on its middle in every picture.
QImage titleSignImage(double width, const QString& title);

template <typename NoseAt>
void paintSteam(QPainter& painter, const TrackPath& track, NoseAt noseAt, double time, double period, double scale) {
    constexpr double kLife = 1.5;
    const double first = std::max(0.0, time - kLife);
    for (double emitted = std::ceil(first / period) * period; emitted <= time; emitted += period) {
        const double age = time - emitted;
        const double s = noseAt(emitted);
        const double heading = trackHeading(track, s) * 3.14159265358979 / 180.0;
        const QPointF chimney = trackPoint(track, s) + QPointF(std::cos(heading), std::sin(heading)) * 12.0 * scale;
        // The puff drifts up and to the right, as the room's air does.
        const QPointF drift(10.0 * age * scale, -16.0 * age * scale);
        paintPuff(painter, chimney + drift, (5.0 + 9.0 * age) * scale, 0.75 * (1.0 - age / kLife));
    }
}
