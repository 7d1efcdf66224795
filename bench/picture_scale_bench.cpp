// bench/picture_scale_bench.cpp -- what the view's scaler costs to draw the
// whole game picture at the sizes full screen shows it in (1440x1080 on a
// 1080p screen, 2880x2160 on a 4K one, and 2048x1536 whole-number), on its
// wide path and its narrow one, beside a memcpy of as many bytes as it
// writes, measured in the same run. The picture is written where the game
// writes it: into a screen-wide picture that starts on a page, the picture
// rectangle centred in it, so every row starts on a 32-byte line. One more
// line writes rows that do not, as a picture kept outside the window
// system's memory may have them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "host/host_picture.h"

namespace {

constexpr int kRounds = 60;
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr size_t kPage = 4096;

using Clock = std::chrono::steady_clock;

template <typename Work>
double medianMs(Work&& work) {
    std::vector<double> times;
    for (int i = 0; i < kRounds + 5; ++i) {
        const auto start = Clock::now();
        work();
        if (i >= 5) times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
    return times[times.size() / 2];
}

struct FreeDeleter {
    void operator()(uint32_t* p) const { std::free(p); }
};
using Pixels = std::unique_ptr<uint32_t[], FreeDeleter>;

Pixels pagePixels(size_t count) {
    const size_t bytes = (count * sizeof(uint32_t) + kPage - 1) / kPage * kPage;
    return Pixels(static_cast<uint32_t*>(std::aligned_alloc(kPage, bytes)));
}

}  // namespace

int main() {
    std::vector<uint32_t> source(static_cast<size_t>(kWidth) * kHeight);
    std::mt19937 random(3);
    for (uint32_t& p : source) p = static_cast<uint32_t>(random()) & 0xFFFFFF;
    const struct {
        int screenWidth, screenHeight;
        size_t shift;  // pixels the rows start past a 32-byte line
    } cases[] = {{1920, 1080, 0}, {3840, 2160, 0}, {2048, 1536, 0}, {1920, 1080, 1}};
    std::printf("%-10s %-9s %10s %10s %10s %8s %8s\n", "size", "rows", "wide ms", "narrow ms", "memcpy ms", "wide x",
                "narrow x");
    for (const auto& c : cases) {
        const PictureRect place = hostPictureRect(c.screenWidth, c.screenHeight, kWidth, kHeight);
        const size_t pixels = static_cast<size_t>(c.screenWidth) * c.screenHeight;
        const Pixels screen = pagePixels(pixels + c.shift);
        std::fill(screen.get(), screen.get() + pixels + c.shift, 0u);
        uint32_t* target =
            screen.get() + c.shift + static_cast<size_t>(place.y) * static_cast<size_t>(c.screenWidth) + place.x;
        const size_t bytes = static_cast<size_t>(place.w) * place.h * sizeof(uint32_t);
        const Pixels from = pagePixels(bytes / sizeof(uint32_t)), to = pagePixels(bytes / sizeof(uint32_t));
        std::memset(from.get(), 1, bytes);
        std::memset(to.get(), 2, bytes);
        PictureScaler scaler;
        scaler.configure(kWidth, kHeight, place.w, place.h);
        const auto scaleWhole = [&] {
            scaler.scale(source.data(), kWidth, target, c.screenWidth, {0, 0, place.w, place.h});
            asm volatile("" : : "r"(target) : "memory");
        };
        PictureScaler::setWideKernels(true);
        const bool wide = PictureScaler::wideKernels();
        const double wideMs = wide ? medianMs(scaleWhole) : 0;
        PictureScaler::setWideKernels(false);
        const double narrowMs = medianMs(scaleWhole);
        const double copyMs = medianMs([&] {
            std::memcpy(to.get(), from.get(), bytes);
            asm volatile("" : : "r"(to.get()) : "memory");
        });
        std::printf("%4dx%-5d %-9s %10.3f %10.3f %10.3f %8.1f %8.1f\n", place.w, place.h,
                    c.shift == 0 ? "aligned" : "unaligned", wideMs, narrowMs, copyMs, wide ? wideMs / copyMs : 0.0,
                    narrowMs / copyMs);
    }
    PictureScaler::setWideKernels(true);
    return 0;
}
