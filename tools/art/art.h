// tools/art/art.h -- what every painted sprite of the generator is made of,
// and the painting helpers the sprite families share.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "graphics/sprite_format.h"

// One painted frame. Opaque frames are stored with 3 bytes a pixel, the
// others with alpha.
struct ArtFrame {
    QImage image;
    int hotX = 0;
    int hotY = 0;
    bool opaque = false;
};

using ArtSprite = std::vector<ArtFrame>;

// A transparent ARGB32 picture of the given size, ready for QPainter.
QImage newArtImage(int width, int height);
// A frame with its hot spot at the centre (half the size, rounded down).
ArtFrame centredFrame(const QImage& image, bool opaque = false);
SpriteRecordData toSpriteRecord(const ArtSprite& sprite);
// Crops every frame with alpha to the box of its visible pixels, moving the
// hot spot with it: the picture lands where it did, and the game blits and
// erases fewer pixels each frame. Only for sprites whose frame sizes no
// layout reads.
void trimToVisiblePixels(ArtSprite& sprite);

// Where the generator finds its sources (the assets folder), for tables of
// text and for fonts registered from the system's font files.
void setAssetsFolder(const QString& folder);
QString assetsFolder();
