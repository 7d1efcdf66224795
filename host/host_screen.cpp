// host/host_screen.cpp -- what the host knows about the desktop: its
// depth, the primary screen's size and the default display size.
#include "host/host.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// What SDL's own X11 driver reports for a true-colour desktop.
constexpr int kTrueColourDepth = 32;

QScreen* primaryScreen() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return nullptr;
    return QGuiApplication::primaryScreen();
}

}  // namespace

int hostDesktopDepth() {
    QScreen* screen = primaryScreen();
    const int depth = screen != nullptr ? screen->depth() : 0;
    // A 24-bit desktop stores its pixels in 32 bits, and so do we.
    if (depth <= 0 || depth == 24) return kTrueColourDepth;
    return depth;
}

HostSize hostPrimaryScreenSize() {
    QScreen* screen = primaryScreen();
    if (screen == nullptr) return {0, 0};
    const QSize size = screen->geometry().size();
    return {size.width(), size.height()};
}

HostSize hostLargestFourByThree(HostSize area) {
    // Heights that are multiples of 3 give whole widths.
    int height = std::min(area.height, area.width * 3 / 4);
    height -= height % 3;
    if (height <= 0) return {0, 0};
    return {height * 4 / 3, height};
}

HostSize hostFindInitialScreenResolution(HostSize wished) {
    const HostSize screen = hostPrimaryScreenSize();
    if (screen.width <= 0 || screen.height <= 0) return wished;
    // The offscreen platform (tests, CI) has no real screen to fill: its
    // whole virtual screen is the display area.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return screen;
    return hostLargestFourByThree(screen);
}
