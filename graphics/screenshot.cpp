// graphics/screenshot.cpp -- the screen picture as a PNG file that never
// replaces another: the folder, the names, the conversion from SDL's surface
// and the reports of what failed.
#include "graphics/screenshot.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QStandardPaths>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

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

// Writes every byte and closes the file; false with errno saying why.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    size_t left = static_cast<size_t>(bytes.size());
    while (left > 0) {
        const ssize_t n = write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            const int saved = errno;
            close(fd);
            errno = saved;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return close(fd) == 0;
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
    // Packed in memory first: a writer that fails on the disk says only
    // "Unknown error", and the system's reason is what the player needs.
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        // The picture is taken inside a frame of play: light compression
        // (about 45 ms for a screen, against 220 ms at Qt's default level)
        // keeps the hitch short for a file a sixth larger.
        writer.setQuality(kPngQuality);
        if (!writer.write(picture)) {
            reportFailure(folder, writer.errorString());
            return {};
        }
    }
    for (int number = 1; number <= kMaxPicturesPerSecond; ++number) {
        const std::string path = folder + "/" + screenshotFileName(when, number);
        // O_EXCL: an existing file, even one made by another program a moment
        // ago, is never touched.
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            reportFailure(path, QString::fromLocal8Bit(std::strerror(errno)));
            return {};
        }
        if (!writeAll(fd, png)) {
            reportFailure(path, QString::fromLocal8Bit(std::strerror(errno)));
            unlink(path.c_str());  // ours alone: made by this open
            return {};
        }
        return path;
    }
    reportFailure(folder, QStringLiteral("too many pictures in one second"));
    return {};
}
