// bench/picture_scale_bench.cpp -- what the view's scaler costs to draw the
// whole game picture at the sizes full screen shows it in (1440x1080 on a
// 1080p screen, 2880x2160 on a 4K one, and 2048x1536 whole-number), on its
// wide path and its narrow one, beside a memcpy of as many bytes as it
// writes, measured in the same run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "host/host_picture.h"

namespace {

constexpr int kRounds = 60;
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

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

}  // namespace

int main() {
    std::vector<uint32_t> source(static_cast<size_t>(kWidth) * kHeight);
    std::mt19937 random(3);
    for (uint32_t& p : source) p = static_cast<uint32_t>(random()) & 0xFFFFFF;
    const struct { int width, height; } sizes[] = {{1440, 1080}, {2880, 2160}, {2048, 1536}};
    std::printf("%-10s %10s %10s %10s %8s %8s\n", "size", "wide ms", "narrow ms", "memcpy ms", "wide x", "narrow x");
    for (const auto& size : sizes) {
        std::vector<uint32_t> target(static_cast<size_t>(size.width) * size.height);
        std::vector<uint32_t> copy(target.size());
        PictureScaler scaler;
        scaler.configure(kWidth, kHeight, size.width, size.height);
        const auto scaleWhole = [&] {
            scaler.scale(source.data(), kWidth, target.data(), size.width, {0, 0, size.width, size.height});
            asm volatile("" : : "r"(target.data()) : "memory");
        };
        PictureScaler::setWideKernels(true);
        const bool wide = PictureScaler::wideKernels();
        const double wideMs = wide ? medianMs(scaleWhole) : 0;
        PictureScaler::setWideKernels(false);
        const double narrowMs = medianMs(scaleWhole);
        const double copyMs = medianMs([&] {
            std::memcpy(copy.data(), target.data(), target.size() * sizeof(uint32_t));
            asm volatile("" : : "r"(copy.data()) : "memory");
        });
        std::printf("%4dx%-5d %10.3f %10.3f %10.3f %8.1f %8.1f\n", size.width, size.height, wideMs, narrowMs, copyMs,
                    wide ? wideMs / copyMs : 0.0, narrowMs / copyMs);
    }
    PictureScaler::setWideKernels(true);
    return 0;
}
