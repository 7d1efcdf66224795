// shell/video_modes.h -- the full-screen display modes the options screen
// offers: which sizes this desktop can show, and the list built from them in
// the game's own order, smallest first.
#pragma once

#include "host/host.h"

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

// The list from offered modes: modes smaller than 800 by 600 are left out;
// each kept mode goes in before the first entry larger in both width and
// height, or, when there is none, where the previous kept mode went (the
// start, for the first); then the list is put smallest first (by width,
// then height), which that insertion alone does not achieve.
VideoModeList buildVideoModeList(const VideoModeList& offered);

// The index of the listed size nearest to the given one (the least sum of
// squared differences; the first of equals, the smaller), or -1 for an
// empty list.
int nearestVideoMode(const VideoModeList& list, HostSize size);
