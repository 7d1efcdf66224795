// tools/art/app_icon.h -- the program's icon: the red toy engine on its beech
// track, on a tile of playroom felt, painted for each size it is shown at.
#pragma once

#include <QImage>

#include <vector>

// The sizes the desktop's icon theme asks for, in pixels.
const std::vector<int>& appIconSizes();

// The icon at one size (square, with alpha). Small sizes drop the fine
// detail (grain, grooves, window, brass band) and thicken the outline, so
// the engine still reads at 16 pixels.
QImage paintAppIcon(int size);
