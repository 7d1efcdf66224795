// tools/art/art.cpp -- conversion of painted frames into sprite records.
#include "tools/art/art.h"

#include <algorithm>

namespace {
// Turns painted frames into packed byte records for sprites and keeps the one assets path the
// generator shares. A frame starts as a cleared image, gains a hot spot, and may be cropped before
// conversion, which copies size and hot spot as they then stand. The path stays empty until it is
// set.
QString gAssetsFolder;
}

QImage newArtImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // QImage leaves new pixels uninitialised, so without this fill stray memory would show around
    // the painting.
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
        // Both target formats fix the byte order in memory as R, G, B(, A) on any machine, and the
        // alpha one also undoes premultiplication.
        const QImage converted =
            art.image.convertToFormat(art.opaque ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
        const int rowBytes = frame.width * frame.bytesPerPixel;
        frame.pixels.resize(static_cast<size_t>(rowBytes) * static_cast<size_t>(frame.height));
        // QImage pads rows to four bytes, so an opaque row 5 pixels wide holds 15 bytes but
        // occupies 16; copying by row drops the padding.
        for (int y = 0; y < frame.height; ++y) {
            const uchar* row = converted.constScanLine(y);
            std::copy(row, row + rowBytes, frame.pixels.begin() + static_cast<ptrdiff_t>(y) * rowBytes);
        }
        record.push_back(std::move(frame));
    }
    return record;
}

void trimToVisiblePixels(ArtSprite& sprite) {
    for (ArtFrame& frame : sprite) {
        if (frame.opaque) continue;
        const QImage image = frame.image.convertToFormat(QImage::Format_ARGB32);
        // The box starts inside out, so the first visible pixel sets all four edges.
        int left = image.width(), top = image.height(), right = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(row[x]) == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (right < 0) continue;  // nothing visible: keep the frame as painted
        frame.image = frame.image.copy(left, top, right - left + 1, bottom - top + 1);
        // With hotX 36 and left 10 the result is 26; it turns negative if the hot spot lies left
        // of the box.
        frame.hotX -= left;
        frame.hotY -= top;
    }
}

void setAssetsFolder(const QString& folder) { gAssetsFolder = folder; }
QString assetsFolder() { return gAssetsFolder; }
