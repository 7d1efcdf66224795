// tools/art/art.cpp -- conversion of painted frames into sprite records.
#include "tools/art/art.h"

namespace {
QString gAssetsFolder;
}

QImage newArtImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

ArtFrame centredFrame(const QImage& image, bool opaque) {
    ArtFrame frame;
    frame.image = image;
    frame.hotX = image.width() / 2;
    frame.hotY = image.height() / 2;
    frame.opaque = opaque;
    return frame;
}

SpriteRecordData toSpriteRecord(const ArtSprite& sprite) {
    SpriteRecordData record;
    record.reserve(sprite.size());
    for (const ArtFrame& art : sprite) {
        SpriteFrameData frame;
        frame.width = art.image.width();
        frame.height = art.image.height();
        frame.hotX = art.hotX;
        frame.hotY = art.hotY;
        frame.bytesPerPixel = art.opaque ? 3 : 4;
        const QImage converted = art.image.convertToFormat(
            art.opaque ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
        const int rowBytes = frame.width * frame.bytesPerPixel;
        frame.pixels.resize(static_cast<size_t>(rowBytes) * static_cast<size_t>(frame.height));
        for (int y = 0; y < frame.height; ++y) {
            const uchar* row = converted.constScanLine(y);
            std::copy(row, row + rowBytes, frame.pixels.begin() + static_cast<ptrdiff_t>(y) * rowBytes);
        }
        record.push_back(std::move(frame));
    }
    return record;
}

void setAssetsFolder(const QString& folder) { gAssetsFolder = folder; }
QString assetsFolder() { return gAssetsFolder; }
