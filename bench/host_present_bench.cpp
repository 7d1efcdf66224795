// bench/host_present_bench.cpp -- what showing one frame costs: the host's
// present of the 1024 by 768 surface into a view of the same size and into
// one of 1920 by 1080, against a plain memcpy of the same pixels (and of the
// 1920 by 1080 output) measured in the same run.
#include <QApplication>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/host/host.h"
#include "core/host/host_pages.h"
#include "core/host/host_view.h"

namespace {

constexpr int kRounds = 300;

using Clock = std::chrono::steady_clock;

// Median milliseconds of one call, over kRounds calls after a warm-up.
template <typename Step>
double medianMs(Step step)
{
    for (int i = 0; i < 10; ++i)
        step();
    std::vector<double> times;
    times.reserve(kRounds);
    for (int i = 0; i < kRounds; ++i) {
        const auto start = Clock::now();
        step();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + kRounds / 2, times.end());
    return times[kRounds / 2];
}

double memcpyMs(size_t bytes)
{
    std::vector<unsigned char> from(bytes, 0x5a);
    std::vector<unsigned char> to(bytes);
    return medianMs([&] {
        std::memcpy(to.data(), from.data(), bytes);
        // Keep the copy from being optimised away.
        asm volatile("" : : "r"(to.data()) : "memory");
    });
}

void fillTestPicture(SDL_Surface* surface)
{
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            row[x] = static_cast<Uint32>(((x * 7) & 0xff) << 16 | ((y * 5) & 0xff) << 8 | ((x + y) & 0xff));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    hostPrepareVideoDriver();
    QApplication app(argc, argv);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* screen = SDL_SetVideoMode(1024, 768, 32, SDL_DOUBLEBUF);
    if (screen == nullptr) {
        std::fprintf(stderr, "SDL_SetVideoMode: %s\n", SDL_GetError());
        return 1;
    }
    fillTestPicture(screen);

    HostView view;
    view.show();
    QCoreApplication::processEvents();

    const size_t frameBytes = static_cast<size_t>(screen->pitch) * screen->h;
    const size_t outputBytes = size_t{1920} * 1080 * 4;
    const double copyFrame = memcpyMs(frameBytes);
    const double copyOutput = memcpyMs(outputBytes);

    struct Target {
        const char* name;
        int width;
        int height;
        double memcpyMs;
        double limit;
    };
    const Target targets[] = {
        {"1024x768 unscaled", 1024, 768, copyFrame, 2.0},
        {"scaled to 1920x1080", 1920, 1080, copyOutput, 10.0},
    };
    std::printf("memcpy of the frame (%zu bytes): %.3f ms\n", frameBytes, copyFrame);
    std::printf("memcpy of a 1920x1080 output (%zu bytes): %.3f ms\n", outputBytes, copyOutput);
    bool allMet = true;
    for (const Target& t : targets) {
        view.resize(t.width, t.height);
        QCoreApplication::processEvents();
        // The flip's present: the picture painted into the view, no copy.
        const double present = medianMs([&] {
            view.presentNow(QImage(static_cast<const uchar*>(screen->pixels), screen->w, screen->h,
                                   screen->pitch, QImage::Format_RGB32));
        });
        const double flip = medianMs([&] { hostFlip(screen); });
        const double movie = medianMs([&] { hostPresent(screen); });
        const double ratio = present / t.memcpyMs;
        const bool met = ratio <= t.limit;
        allMet = allMet && met;
        std::printf("%s: present %.3f ms = %.2fx memcpy (target %.0fx: %s); hostFlip %.3f ms; hostPresent %.3f ms\n",
                    t.name, present, ratio, t.limit, met ? "met" : "MISSED", flip, movie);
    }
    hostReleasePages();
    SDL_Quit();
    return allMet ? 0 : 1;
}
