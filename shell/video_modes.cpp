// shell/video_modes.cpp -- the display modes of this desktop and the order
// the options screen lists them in.
#include "shell/video_modes.h"

#include <algorithm>

namespace {

// Common sizes of 4:3 and 16:9 displays; a desktop offers those that fit.
constexpr HostSize kCommonModes[] = {
    {800, 600},  {1024, 768}, {1152, 864}, {1280, 960},  {1400, 1050}, {1600, 1200}, {1920, 1440}, {2048, 1536},
    {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3200, 1800}, {3840, 2160},
};

bool sameSize(HostSize a, HostSize b) { return a.width == b.width && a.height == b.height; }

// Leaves the list as it is for an empty size, a duplicate or a full array, so callers need not
// check first.
void addUnique(VideoModeList& list, HostSize size) {
    if (size.width <= 0 || size.height <= 0 || list.count >= kMaxVideoModes) return;
    for (int i = 0; i < list.count; ++i)
        if (sameSize(list.modes[i], size)) return;
    list.modes[list.count++] = size;
}

}  // namespace

VideoModeList desktopModes(HostSize screen) {
    VideoModeList list;
    addUnique(list, screen);
    addUnique(list, hostLargestFourByThree(screen));
    for (HostSize mode : kCommonModes)
        if (mode.width <= screen.width && mode.height <= screen.height) addUnique(list, mode);
    // Equal widths fall back to height: 1920 by 1440 comes before 1920 by 1080. No two entries are
    // equal, so the order is fully determined.
    std::sort(list.modes, list.modes + list.count,
              [](HostSize a, HostSize b) { return a.width != b.width ? a.width > b.width : a.height > b.height; });
    return list;
}

VideoModeList buildVideoModeList(const VideoModeList& offered) {
    VideoModeList list;
    int position = 0;
    const int offeredCount = std::clamp(offered.count, 0, kMaxVideoModes);
    for (int m = 0; m < offeredCount; ++m) {
        const HostSize mode = offered.modes[m];
        if (mode.width < kMinimumModeWidth || mode.height < kMinimumModeHeight) continue;
        if (list.count >= kMaxVideoModes) break;
        for (int i = 0; i < list.count; ++i) {
            if (list.modes[i].width > mode.width && list.modes[i].height > mode.height) {
                position = i;
                break;
            }
        }
        std::copy_backward(list.modes + position, list.modes + list.count, list.modes + list.count + 1);
        list.modes[position] = mode;
        ++list.count;
    }
    // The insertion alone leaves sizes that are not larger in both ways out
    // of order (1280x720 before 1024x768): the list the player steps
    // through goes from the narrowest to the widest, the lower first.
    std::stable_sort(list.modes, list.modes + list.count,
                     [](HostSize a, HostSize b) { return a.width != b.width ? a.width < b.width : a.height < b.height; });
    return list;
}

int nearestVideoMode(const VideoModeList& list, HostSize size) {
    int nearest = -1;
    long long best = 0;
    for (int i = 0; i < list.count && i < kMaxVideoModes; ++i) {
        const long long dw = list.modes[i].width - size.width;
        const long long dh = list.modes[i].height - size.height;
        const long long distance = dw * dw + dh * dh;
        if (nearest < 0 || distance < best) {
            nearest = i;
            best = distance;
        }
    }
    return nearest;
}
