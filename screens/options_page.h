// screens/options_page.h -- the options page's volume rules and the little
// trains that show the two volumes.
#pragma once

#include <cstddef>

#include "screens/options_layout.h"

constexpr double kVolumeStep = 12.8;
constexpr double kVolumeMin = 0.0;
constexpr double kVolumeMax = 128.0;

constexpr int kVolumeTrainFirstFrame = 120;  // the cars' run to the right
constexpr int kVolumeTrainFrames = 40;

// Cars shown for a volume: one per step of 12.8, 0 to 10.
int volumeCarCount(float volume);
// x of car i; the last car shown is the engine.
int volumeCarX(int car);
// The display-size row's text: the size the picture is shown at, which
// after the window was resized by hand is no longer the mode's; -1 x -1
// without a main window.
void displaySizeText(char* text, size_t size);
