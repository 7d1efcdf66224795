// screens/level_pages.h -- what the start-level, difficulty and options pages
// share: the table-top background with its panel and the arrow buttons'
// frames.
#pragma once

#include "screens/screen_framework.h"

// Frames of sprite 24, the arrow buttons.
enum ArrowButtonFrame : int {
    ArrowLeftUnavailable = 0,
    ArrowLeft = 1,
    ArrowLeftHighlighted = 2,
    ArrowRightUnavailable = 3,
    ArrowRight = 4,
    ArrowRightHighlighted = 5,
};

// Sprite 38, the panel (33) and the page top (18) onto the menu canvas.
void drawLevelPageBackground();

// The start-level screen's arrow buttons for the level it shows.
int previousLevelButtonFrame(const MenuState& menu);
int nextLevelButtonFrame(const MenuState& menu, int highestLevel);

// The row of signs under a page's board: a page word's sign centred at
// signX (hotspot signItem), and the back sign with its left edge at
// backLeft (hotspot backItem; menu.backItemX is its centre).
void placeSignAndBack(MenuState& menu, int signItem, int word, int signX, int backItem, int backLeft, int y);
