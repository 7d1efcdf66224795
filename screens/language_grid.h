// screens/language_grid.h -- where the language screen puts its flags: three
// columns filled from top to bottom, column after column.
#pragma once

#include "screens/screen_framework.h"

constexpr int kLanguageColumns = 3;
constexpr int kLanguageFirstColumnX = 170;
constexpr int kLanguageColumnStep = 341;

struct LanguageGrid {
    int count = 0;  // flags shown: the languages, at most a page's 19 items
    int rows = 1;   // count / 3 rounded up, at least 1
    int step = 0;   // 768 / (rows + 1)
};

struct LanguagePosition {
    int x, y;
};

LanguageGrid languageGrid(int languageCount);
LanguagePosition languageFlagPosition(const LanguageGrid& grid, int language);
