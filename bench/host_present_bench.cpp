// bench/host_present_bench.cpp -- what showing one frame costs: the host's
// flip presenting the whole frame and presenting only what changed, for a
// frame of play with a 60-car train and a menu frame (selector and
// pointer), in a view of the picture's own size and scaled to 1920x1080 and
// 3840x2160, each beside a memcpy of as many bytes as that present changes
// in the view, measured in the same run; and the page flip alone (the
// search for what changed). Under Xvfb (QT_QPA_PLATFORM=xcb) the figures
// include the copy to the X server; the default is offscreen.
#include <QApplication>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/screen_surface.h"
#include "host/host.h"
#include "host/host_pages.h"
#include "host/host_view.h"

namespace {

constexpr int kRounds = 200;
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

using Clock = std::chrono::steady_clock;

double median(std::vector<double> times) {
    std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
    return times[times.size() / 2];
}

double memcpyMs(size_t bytes) {
    if (bytes == 0) return 0;
    std::vector<unsigned char> from(bytes, 0x5a);
    std::vector<unsigned char> to(bytes);
    std::vector<double> times;
    for (int i = 0; i < kRounds + 10; ++i) {
        const auto start = Clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        asm volatile("" : : "r"(to.data()) : "memory");  // keep the copy
        if (i >= 10) times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return median(times);
}

Uint32* row(SDL_Surface* s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<unsigned char*>(s->pixels) + y * s->pitch);
}

// The background every frame is drawn over: soft gradients, like a canvas.
std::vector<Uint32> background() {
    std::vector<Uint32> pixels(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            pixels[static_cast<size_t>(y) * kWidth + x] =
                static_cast<Uint32>(((x * 7) & 0xff) << 16 | ((y * 5) & 0xff) << 8 | ((x + y) & 0xff));
    return pixels;
}

struct Box {
    int x, y, w, h;
};

// A frame's moving pictures: the 60 cars of a train on a ring round the
// board, or a menu's two selector arrows and the pointer.
std::vector<Box> pictures(bool play, int frame) {
    std::vector<Box> boxes;
    if (play) {
        // Each car 56 pixels square, 45 apart along the ring, two pixels on
        // each frame.
        const int ring[4] = {760, 620, 760, 620};
        const int perimeter = 2 * (ring[0] + ring[1]);
        for (int car = 0; car < 60; ++car) {
            int d = (frame * 2 + car * 45) % perimeter;
            int x = 40, y = 40;
            if (d < ring[0]) {
                x += d;
            } else if ((d -= ring[0]) < ring[1]) {
                x += ring[0];
                y += d;
            } else if ((d -= ring[1]) < ring[2]) {
                x += ring[0] - d;
                y += ring[1];
            } else {
                y += ring[1] - (d - ring[2]);
            }
            boxes.push_back({x, y, 56, 56});
        }
    } else {
        boxes.push_back({700, 320, 40, 44});  // the selector, animated in place
        boxes.push_back({1030 - 70, 320, 40, 44});
        boxes.push_back({400 + (frame % 40), 300 + (frame % 25), 32, 40});  // the pointer
    }
    return boxes;
}

// Draws frame `frame` as the draw lists do: the pictures of two frames ago
// erased from the background, the new ones drawn, every rectangle noted.
void drawFrame(const std::vector<Uint32>& canvas, bool play, int frame) {
    for (const Box& b : pictures(play, frame - 2)) {
        for (int y = std::max(b.y, 0); y < std::min(b.y + b.h, kHeight); ++y)
            std::memcpy(row(screen, y) + b.x, &canvas[static_cast<size_t>(y) * kWidth + b.x],
                        static_cast<size_t>(std::min(b.w, kWidth - b.x)) * 4);
        hostNoteScreenChange(SDL_Rect{static_cast<Sint16>(b.x), static_cast<Sint16>(b.y), static_cast<Uint16>(b.w),
                                      static_cast<Uint16>(b.h)});
    }
    int n = 0;
    for (const Box& b : pictures(play, frame)) {
        const Uint32 colour = 0x00204060u + static_cast<Uint32>((frame / 4 + n++) % 8) * 0x00101010u;
        for (int y = std::max(b.y, 0); y < std::min(b.y + b.h, kHeight); ++y) {
            Uint32* r = row(screen, y);
            for (int x = b.x + 4; x < std::min(b.x + b.w - 4, kWidth); ++x)
                r[x] = colour ^ static_cast<Uint32>(x & 0x0f);
        }
        hostNoteScreenChange(SDL_Rect{static_cast<Sint16>(b.x), static_cast<Sint16>(b.y), static_cast<Uint16>(b.w),
                                      static_cast<Uint16>(b.h)});
    }
}

struct Figures {
    double ms;
    double bytes;  // the view's bytes the present changed, on average
};

// Both pages show the background, as a screen presents its static picture
// before anything moves.
void presentBackground(const std::vector<Uint32>& canvas) {
    for (int page = 0; page < 2; ++page) {
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(row(screen, y), &canvas[static_cast<size_t>(y) * kWidth], kWidth * 4);
        hostNoteWholeScreenChange();
        hostFlip(screen);
    }
}

Figures measure(HostView& view, const std::vector<Uint32>& canvas, bool play, bool whole) {
    presentBackground(canvas);
    std::vector<double> times;
    double area = 0;
    for (int frame = 0; frame < kRounds + 10; ++frame) {
        drawFrame(canvas, play, frame);
        if (whole) {
            // As if nothing said what changed: every pixel compared, the
            // whole picture repainted.
            hostPagesOutOfStep();
            hostNoteWholeScreenChange();
            view.forgetShown();
        }
        const auto start = Clock::now();
        hostFlip(screen);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (frame >= 10) {
            times.push_back(ms);
            area += static_cast<double>(view.lastPresentArea());
        }
    }
    return {median(times), area / kRounds * 4};
}

// The page flip alone, without the view: the search for what changed and
// the move to the other page, as the frames are drawn in step.
double pagesMs(const std::vector<Uint32>& canvas, bool play) {
    presentBackground(canvas);
    std::vector<double> times;
    for (int frame = 0; frame < kRounds + 10; ++frame) {
        drawFrame(canvas, play, frame);
        ChangeRegion changed;
        const auto start = Clock::now();
        hostExchangeChangedPages(screen, hostWrittenRegion(), changed);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        clearChanges(hostWrittenRegion());
        if (frame >= 10) times.push_back(ms);
    }
    return median(times);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    hostPrepareVideoDriver();
    QApplication app(argc, argv);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    // The game's `screen`: every flip moves it to the other page.
    screen = hostSetVideoMode(kWidth, kHeight, 32, SDL_DOUBLEBUF);
    if (screen == nullptr) {
        std::fprintf(stderr, "SDL_SetVideoMode: %s\n", SDL_GetError());
        return 1;
    }
    const std::vector<Uint32> canvas = background();
    HostView view;
    view.show();
    QCoreApplication::processEvents();

    struct Target {
        const char* name;
        int width, height;
    };
    const Target targets[] = {
        {"unscaled 1024x768", 1024, 768}, {"scaled to 1920x1080", 1920, 1080}, {"scaled to 3840x2160", 3840, 2160}};
    std::printf("platform %s; medians of %d flips\n", qPrintable(QGuiApplication::platformName()), kRounds);
    std::printf("the page flip alone: play, 60 cars %.3f ms; menu %.3f ms\n", pagesMs(canvas, true),
                pagesMs(canvas, false));
    for (const Target& t : targets) {
        view.resize(t.width, t.height);
        QCoreApplication::processEvents();
        const PictureRect place = view.pictureRect();
        std::printf("%s (picture %dx%d):\n", t.name, place.w, place.h);
        for (const bool play : {true, false}) {
            const Figures full = measure(view, canvas, play, true);
            const Figures partial = measure(view, canvas, play, false);
            const double fullCopy = memcpyMs(static_cast<size_t>(full.bytes));
            const double partialCopy = memcpyMs(static_cast<size_t>(partial.bytes));
            const char* name = play ? "  play, 60 cars" : "  menu, selector and pointer";
            std::printf("%s: changes %.1f %% of the picture\n", name, 100.0 * partial.bytes / full.bytes);
            std::printf("    full    %7.3f ms, memcpy of its %8.0f bytes %6.3f ms: %5.1fx\n", full.ms, full.bytes,
                        fullCopy, full.ms / std::max(fullCopy, 1e-6));
            std::printf("    partial %7.3f ms, memcpy of its %8.0f bytes %6.3f ms: %5.1fx; %.1fx faster than full\n",
                        partial.ms, partial.bytes, partialCopy, partial.ms / std::max(partialCopy, 1e-6),
                        full.ms / std::max(partial.ms, 1e-6));
        }
    }
    hostReleasePages();
    SDL_Quit();
    return 0;
}
