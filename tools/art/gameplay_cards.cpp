// tools/art/gameplay_cards.cpp -- the cards play lays over its board
// (frames of its sprite, 40, after the board): the level-complete card that holds the tally, the smaller
// card of the lives left after a crash, and a colon in the digits' style
// for the time.
#include <QPainter>

#include "graphics/sprite_ids.h"
#include "tools/art/pages_common.h"
#include "tools/art/sprite_makers.h"

namespace {

using namespace paint;
using namespace pages;

// The tally card: a title sign across its top, four rows of a label and its
// number below (the game lays them on, 52 px apart).
constexpr int kCompleteWidth = 440;
constexpr int kCompleteHeight = 330;
constexpr int kLivesWidth = 380;
constexpr int kLivesHeight = 96;

// A beech frame around a stained field, screwed at its corners, as the
// menus' panel is: the card reads as part of the same set.
ArtFrame paintCard(int width, int height, int frameWidth, uint32_t seed) {
    const int m = kShadowMargin;
    QImage image = newArtImage(width + 2 * m, height + 2 * m);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(m, m, width, height);
    paintBoard(p, outer, 18, seed, kBeechBody);
    const QRectF inner = outer.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
    const QPainterPath field = roundedBox(inner, 10);
    fillBeech(p, field, seed + 1u, shade(kSignStain, 0.78).rgba());
    paintSunkenEdges(p, field, 14, 120);
    paintTopLight(p, field, 0.22);
    strokeWalnut(p, field, 1.5);
    const double screw = frameWidth / 2.0;
    for (const QPointF& s :
         {outer.topLeft() + QPointF(screw, screw), outer.topRight() + QPointF(-screw, screw),
          outer.bottomLeft() + QPointF(screw, -screw), outer.bottomRight() + QPointF(-screw, -screw)})
        paintScrew(p, s, 4.5, 35);
    p.end();
    return centredFrame(image);
}

}  // namespace

ArtSprite makePlayCardFrames() {
    // In the order of PlayCard.
    return {paintCard(kCompleteWidth, kCompleteHeight, 16, 3500u), paintCard(kLivesWidth, kLivesHeight, 12, 3510u),
            makeDigitColonFrame()};
}
