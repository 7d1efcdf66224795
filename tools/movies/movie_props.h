// tools/movies/movie_props.h -- toy pieces the movies need beyond the board's
// own: water, a bridge, a tunnel hill, a platform, a carousel, balloons and
// bunting, sky things for the night, snow; painted in the game's wooden
// style with the shared palette, outline and light.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <initializer_list>

// The artists' toy trees at each place, their sizes varied by the seed.
void paintTrees(QPainter& painter, std::initializer_list<QPointF> where, uint32_t seed);
// A pond of painted blue with a pale rim and ripples moving with `time`.
void paintPond(QPainter& painter, const QRectF& box, double time);
// Little white glints drifting down over water within `area`.
void paintWaterGlints(QPainter& painter, const QRectF& area, double time, uint32_t seed);
// A river band between two shores running down the board, `width` wide.
void paintRiver(QPainter& painter, double centreX, double width, double top, double bottom, double time);
// A clump of little flowers of mixed colours around `centre`.
void paintFlowers(QPainter& painter, const QPointF& centre, double radius, uint32_t seed);
// A wooden bridge deck from `from` to `to` (horizontal), with rails.
void paintBridge(QPainter& painter, const QPointF& from, const QPointF& to, double width);
// A small toy boat, bobbing with `time`.
void paintBoat(QPainter& painter, const QPointF& centre, double time);
// A felt-covered hill over the track between two tunnel mouths.
void paintTunnelHill(QPainter& painter, const QRectF& box, double mouthY, uint32_t seed);
// A station platform along a horizontal track at `trackY`.
void paintPlatform(QPainter& painter, const QRectF& box);
// A carousel seen from above in three layers, so that only the canopy
// turns: its shadow, the striped canopy turned by `angleDeg`, and the light
// and rim over it.
void paintCarouselShadow(QPainter& painter, const QPointF& centre, double radius);
void paintCarouselCanopy(QPainter& painter, const QPointF& centre, double radius, double angleDeg);
void paintCarouselLight(QPainter& painter, const QPointF& centre, double radius);
// A balloon and, apart, its string hanging from it; `sway` in -1 .. 1.
void paintBalloon(QPainter& painter, const QPointF& centre, double radius, QRgb colour);
void paintBalloonString(QPainter& painter, const QPointF& centre, double radius, double sway);
// A line of little flags from a to b sagging by `sag`.
void paintBunting(QPainter& painter, const QPointF& a, const QPointF& b, double sag, double time);
// A five-pointed star of the given radius and colour, with outline.
void paintStar(QPainter& painter, const QPointF& centre, double radius, double angleDeg, QRgb colour,
               double opacity = 1.0);
// A crescent moon with a soft glow.
void paintMoon(QPainter& painter, const QPointF& centre, double radius);
// Snow caps on a tree painted at `centre` of that size.
void paintSnowCap(QPainter& painter, const QPointF& centre, double size, uint32_t seed);
// One falling snowflake.
void paintSnowflake(QPainter& painter, const QPointF& centre, double radius);
