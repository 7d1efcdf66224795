// tools/credits/credits_painter.h -- the credits' lines painted once onto a
// tall transparent strip as wide as the movie's panel, in the lettering of
// the game's signs.
#pragma once

#include <QImage>
#include <vector>

#include "tools/art/paint_common.h"
#include "tools/credits/credits_lines.h"

QImage paintCreditsStrip(const std::vector<CreditLine>& lines, paint::FontFace face);
