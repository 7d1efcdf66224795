// screens/start_level.cpp -- the start-level screen: start anew, continue at
// any level up to the highest one reached, chosen with two arrow buttons, or
// practise that level alone, with its best practice shown.
#include <cstdio>

#include "base/persistent_state.h"
#include "base/settings.h"
#include "graphics/blit.h"
#include "graphics/draw_list.h"
#include "graphics/page_words.h"
#include "graphics/sprite_bank.h"
#include "graphics/sprite_ids.h"
#include "graphics/text.h"
#include "screens/level_pages.h"
#include "screens/screens.h"

namespace {

enum StartLevelItem : int {
    ItemStartFirst = 0,
    ItemContinueAt = 1,
    ItemBack = 2,
    ItemPreviousLevel = 3,
    ItemNextLevel = 4,
    ItemPractice = 5,
    StartLevelItemCount = 6,
};
constexpr int kKeyboardItems = 3;  // the column of signs placed from kItems
// Up and Down go down the page's signs, the practice's above back, and
// never reach the arrow buttons.
constexpr int kKeyboardOrder[] = {ItemStartFirst, ItemContinueAt, ItemPractice, ItemBack};
constexpr int kKeyboardOrderCount = 4;

constexpr int kPracticeY = 528;
// The chosen level's best practice at the last difficulty chosen, right of
// the arrow buttons: its word, then its time and its score.
constexpr int kBestX = 712;
constexpr int kBestWordY = 452;
constexpr int kBestTimeY = 530;  // glyphs from y - 58 to y - 25
constexpr int kBestScoreY = 564;
constexpr int kBestHalfWidth = 60;
constexpr int kGlyphTop = 58;
constexpr int kGlyphBottom = 25;

constexpr int kNumberX = 512;
constexpr int kNumberY = 464;
constexpr int kWidestNumber = 999;
constexpr int kPreviousX = 442;
constexpr int kNextX = 582;

constexpr PageItem kItems[kKeyboardItems] = {
    {SpriteTextStartFirst, 309}, {SpriteTextContinueAt, 404}, {SpriteTextBack, 592}};

void stepLevel(MenuState& menu, int step) {
    const int next = menu.chosenLevel + step;
    if (next >= 0 && next <= persistentState.highestLevel) menu.chosenLevel = next;
}

// The next sign down (step +1) or up (-1) the page; from an arrow button,
// the first or the last.
int keyboardStep(int selected, int step) {
    int at = -1;
    for (int k = 0; k < kKeyboardOrderCount; ++k)
        if (kKeyboardOrder[k] == selected) at = k;
    if (at < 0) return kKeyboardOrder[step > 0 ? 0 : kKeyboardOrderCount - 1];
    return kKeyboardOrder[(at + step + kKeyboardOrderCount) % kKeyboardOrderCount];
}

ScreenState onKey(MenuState& menu, const SDL_keysym& key, void*) {
    if (isChooseKey(key.sym)) {
        practiceRequested = menu.selected == ItemPractice;
        switch (menu.selected) {
        case ItemStartFirst: return ScreenState::Difficulty;
        case ItemContinueAt:
        case ItemPractice: persistentState.level = menu.chosenLevel; return ScreenState::Difficulty;
        case ItemBack: return ScreenState::MainMenu;
        case ItemPreviousLevel: stepLevel(menu, -1); return ScreenState::Stay;
        case ItemNextLevel: stepLevel(menu, +1); return ScreenState::Stay;
        default: return ScreenState::Stay;
        }
    }
    switch (key.sym) {
    case SDLK_ESCAPE: return ScreenState::MainMenu;
    case SDLK_UP: menu.selected = keyboardStep(menu.selected, -1); return ScreenState::Stay;
    case SDLK_DOWN: menu.selected = keyboardStep(menu.selected, +1); return ScreenState::Stay;
    case SDLK_RIGHT:
        stepLevel(menu, +1);
        menu.selected = ItemContinueAt;
        return ScreenState::Stay;
    case SDLK_LEFT:
        stepLevel(menu, -1);
        menu.selected = ItemContinueAt;
        return ScreenState::Stay;
    default: return ScreenState::Stay;
    }
}

void drawBestLine(int y, const char* text) {
    if (SDL_Surface* canvas = menuCanvas())
        restoreRect(spriteBank[SpriteMenuCanvas], kBestX - kBestHalfWidth, y - kGlyphBottom, kBestX + kBestHalfWidth,
                    y - kGlyphTop, canvas);
    drawText(kBestX - textWidth(text) / 2, y, text);
}

void drawBest(int level) {
    const int difficulty = persistentState.difficulty;
    PracticeBest best{0, 0};
    if (level >= 0 && level < kPracticeLevels && difficulty >= 0 && difficulty < kPracticeDifficulties)
        best = gameSettings.practiceBest[level][difficulty];
    char time[24] = "-", score[24] = "-";
    if (best.ms > 0) {
        formatTenths(best.ms, time, sizeof time);
        std::snprintf(score, sizeof score, "%d", static_cast<int>(best.score));
    }
    drawBestLine(kBestTimeY, time);
    drawBestLine(kBestScoreY, score);
}

void drawFrame(MenuState& menu, void*) {
    eraseNumber(kNumberX, kNumberY, kWidestNumber, menuCanvas());
    DrawList& list = drawLists[menu.parity & 1];
    pushFrame(list, SpriteArrowButtons, boundedFrame(SpriteArrowButtons, previousLevelButtonFrame(menu)), kPreviousX,
              kNumberY);
    pushFrame(list, SpriteArrowButtons,
              boundedFrame(SpriteArrowButtons, nextLevelButtonFrame(menu, persistentState.highestLevel)), kNextX,
              kNumberY);
    // Straight to the screen: the erase above wipes it two frames later.
    drawNumber(kNumberX, kNumberY, menu.chosenLevel + 1);
    drawBest(menu.chosenLevel);
    if (menu.selected != ItemPreviousLevel && menu.selected != ItemNextLevel) drawSelectorMirrored(menu, kNumberX);
}

}  // namespace

int previousLevelButtonFrame(const MenuState& menu) {
    if (menu.chosenLevel < 1) return ArrowLeftUnavailable;
    return menu.selected == ItemPreviousLevel ? ArrowLeftHighlighted : ArrowLeft;
}

int nextLevelButtonFrame(const MenuState& menu, int highestLevel) {
    if (menu.chosenLevel >= highestLevel) return ArrowRightUnavailable;
    return menu.selected == ItemNextLevel ? ArrowRightHighlighted : ArrowRight;
}

ScreenState runStartLevelScreen(MenuState& menu) {
    setHotspots(hotspotTable);
    menu.selected = ItemStartFirst;
    menu.chosenLevel = persistentState.highestLevel;
    persistentState.level = 0;
    // Nothing to choose before a level was completed; a negative count from
    // a damaged record is treated the same way.
    if (persistentState.highestLevel <= 0) {
        menu.chosenLevel = 0;
        return ScreenState::Difficulty;
    }
    drawLevelPageBackground();
    placeColumn(kItems, kKeyboardItems, kScreenCentreX);
    drawOnCanvas(SpritePageWords, kScreenCentreX, kPracticeY, WordPractice);
    setHotspotFromFrame(ItemPractice, SpritePageWords, WordPractice, kScreenCentreX, kPracticeY);
    drawOnCanvas(SpritePageWords, kBestX, kBestWordY, WordBest);
    setHotspotFromSprite(ItemPreviousLevel, SpriteArrowButtons, kPreviousX, kNumberY);
    setHotspotFromSprite(ItemNextLevel, SpriteArrowButtons, kNextX, kNumberY);
    endHotspots(StartLevelItemCount);
    presentPage(menu);
    return runScreenLoop({&menu, onKey, drawFrame, nullptr, true});
}
