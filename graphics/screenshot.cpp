// graphics/screenshot.cpp -- the screen picture as a PNG file that never
// replaces another: the folder, the names, the conversion from SDL's surface
// and the reports of what failed.
#include "graphics/screenshot.h"

#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QStandardPaths>
#include <QString>

#include <cstdio>

#include "base/files.h"

namespace {

// More pictures than this within one second means something is wrong
// (a key stuck in auto-repeat, a folder full of leftovers): give up.
constexpr int kMaxPicturesPerSecond = 1000;
constexpr int kPngQuality = 80;  // Qt's PNG quality: higher is faster, less packed

void reportFailure(const std::string& what, const QString& why) {
    std::fprintf(stderr, "ferrowick: screenshot not saved: %s: %s\n", what.c_str(), qPrintable(why));
}

// A copy of the surface in Qt's 32-bit layout, whatever the screen's own.
QImage pictureOf(SDL_Surface* surface) {
    SDL_Surface* rgb =
        SDL_CreateRGBSurface(SDL_SWSURFACE, surface->w, surface->h, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    if (!rgb) return {};
    SDL_Rect all = {0, 0, static_cast<Uint16>(surface->w), static_cast<Uint16>(surface->h)};
    // The screen has no alpha of its own, so this is a plain copy.
    const bool copied = SDL_BlitSurface(surface, &all, rgb, &all) == 0;
    QImage picture;
    if (copied)
        picture =
            QImage(static_cast<const uchar*>(rgb->pixels), rgb->w, rgb->h, rgb->pitch, QImage::Format_RGB32).copy();
    SDL_FreeSurface(rgb);
    return picture;
}

}  // namespace

std::string screenshotFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFile::encodeName(pictures + QStringLiteral("/Ferrowick")).toStdString();
}

std::string screenshotFileName(std::time_t when, int number) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    std::string name = std::string("Ferrowick_") + stamp;
    if (number > 1) name += "_" + std::to_string(number);
    return name + ".png";
}

std::string writeScreenshot(SDL_Surface* surface) {
    return writeScreenshotTo(surface, screenshotFolder(), std::time(nullptr));
}

std::string writeScreenshotTo(SDL_Surface* surface, const std::string& folder, std::time_t when) {
    if (!surface) {
        reportFailure(folder, QStringLiteral("no picture to save"));
        return {};
    }
    if (!makeFolders(folder)) {
        reportFailure(folder, QStringLiteral("the folder cannot be made"));
        return {};
    }
    const QImage picture = pictureOf(surface);
    if (picture.isNull()) {
        reportFailure(folder, QString::fromUtf8(SDL_GetError()));
        return {};
    }
    for (int number = 1; number <= kMaxPicturesPerSecond; ++number) {
        const std::string path = folder + "/" + screenshotFileName(when, number);
        QFile file(QFile::decodeName(path.c_str()));
        // NewOnly opens with O_EXCL: an existing file, even one made by
        // another program a moment ago, is never touched.
        if (file.exists()) continue;
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists()) continue;
            reportFailure(path, file.errorString());
            return {};
        }
        QImageWriter writer(&file, "png");
        // The picture is taken inside a frame of play: light compression
        // (about 45 ms for a screen, against 220 ms at Qt's default level)
        // keeps the hitch short for a file a sixth larger.
        writer.setQuality(kPngQuality);
        const bool written = writer.write(picture);
        const QString why = written ? file.errorString() : writer.errorString();
        const bool flushed = written && file.flush();
        file.close();
        if (!written || !flushed || file.error() != QFileDevice::NoError) {
            reportFailure(path, why.isEmpty() ? file.errorString() : why);
            file.remove();  // ours alone: made by this open
            return {};
        }
        return path;
    }
    reportFailure(folder, QStringLiteral("too many pictures in one second"));
    return {};
}
