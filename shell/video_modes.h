// shell/video_modes.h -- the full-screen display modes the options screen
// offers: which sizes this desktop can show, and the list built from them in
// the game's own insertion order.
#pragma once

#include "core/host/host.h"

constexpr int kMaxVideoModes = 32;
// Modes below this size are never offered.
constexpr int kMinimumModeWidth = 800;
constexpr int kMinimumModeHeight = 600;

struct VideoModeList {
    HostSize modes[kMaxVideoModes];
    int count = 0;
};

// The sizes a desktop of this size offers, largest first (the order a
// display driver lists its modes in): the screen's own size, the largest 4:3
// size that fits, and the common 4:3 and 16:9 sizes that fit.
VideoModeList desktopModes(HostSize screen);

// The list from offered modes in their given order: modes smaller than 800
// by 600 are left out; each kept mode goes in before the first entry larger
// in both width and height, or, when there is none, where the previous kept
// mode went (the start, for the first).
VideoModeList buildVideoModeList(const VideoModeList& offered);
