// screens/start_level.cpp -- the start-level screen: start anew, or continue
// at any level up to the highest one reached, chosen with two arrow buttons;
// with more than one level set, the set to play, chosen the same way.
#include "base/persistent_state.h"
#include "graphics/blit.h"
#include "graphics/draw_list.h"
#include "graphics/sprite_ids.h"
#include "graphics/text.h"
#include "screens/level_pages.h"
#include "screens/level_set_choice.h"
#include "screens/screens.h"

namespace {

enum StartLevelItem : int {
    ItemStartFirst = 0,
    ItemContinueAt = 1,
    ItemBack = 2,
    ItemPreviousLevel = 3,
    ItemNextLevel = 4,
    ItemLevelSet = 5,
    ItemPreviousSet = 6,
    ItemNextSet = 7,
    StartLevelItemCount = 8,
};
constexpr int kKeyboardItems = 3;  // Up and Down never reach the arrow buttons

// The level-set row, on the floor below the panel, shown when there is more
// than one set: the set's title between two arrow buttons.
constexpr int kSetY = 698;
constexpr int kPreviousSetX = 292;
constexpr int kNextSetX = 732;
constexpr int kSetTitleWidth = 340;
constexpr int kSetTitleHalfHeight = 20;
constexpr int kSetTitleBaseline = 42;  // the font's glyphs stand this far above the y they are drawn at

bool offersSets() { return levelSetCount() > 1; }

// Up and Down go through the rows from the top, the set row last when
// there is one.
int stepSelection(int selected, int step) {
    if (!offersSets()) {
        const int next = selected + step;
        return next >= 0 && next < kKeyboardItems ? next : step > 0 ? 0 : kKeyboardItems - 1;
    }
    static constexpr int kOrder[] = {ItemStartFirst, ItemContinueAt, ItemBack, ItemLevelSet};
    constexpr int n = static_cast<int>(sizeof kOrder / sizeof kOrder[0]);
    int at = 0;
    while (at < n && kOrder[at] != selected) ++at;
    if (at == n) return step > 0 ? kOrder[0] : kOrder[n - 1];
    return kOrder[(at + step + n) % n];
}

void preparePage(MenuState& menu);

// Plays the set step places on (wrapping); the page is laid out afresh.
void stepSet(MenuState& menu, int step) {
    const LevelSetChoice& choice = levelSetChoice();
    const int count = levelSetCount();
    if (count < 2) return;
    const int next = ((choice.played() + step) % count + count) % count;
    if (!choice.choose(next)) return;
    menu.chosenLevel = persistentState.highestLevel > 0 ? persistentState.highestLevel : 0;
    preparePage(menu);
}

constexpr int kNumberX = 512;
constexpr int kNumberY = 464;
constexpr int kWidestNumber = 999;
constexpr int kPreviousX = 442;
constexpr int kNextX = 582;

constexpr PageItem kItems[kKeyboardItems] = {
    {SpriteTextStartFirst, 309}, {SpriteTextContinueAt, 404}, {SpriteTextBack, 539}};

void stepLevel(MenuState& menu, int step) {
    const int next = menu.chosenLevel + step;
    if (next >= 0 && next <= persistentState.highestLevel) menu.chosenLevel = next;
}

ScreenState onKey(MenuState& menu, const SDL_keysym& key, void*) {
    if (isChooseKey(key.sym)) {
        switch (menu.selected) {
        case ItemStartFirst: return ScreenState::Difficulty;
        case ItemContinueAt: persistentState.level = menu.chosenLevel; return ScreenState::Difficulty;
        case ItemBack: return ScreenState::MainMenu;
        case ItemPreviousLevel: stepLevel(menu, -1); return ScreenState::Stay;
        case ItemNextLevel: stepLevel(menu, +1); return ScreenState::Stay;
        case ItemLevelSet:
        case ItemNextSet: stepSet(menu, +1); return ScreenState::Stay;
        case ItemPreviousSet: stepSet(menu, -1); return ScreenState::Stay;
        default: return ScreenState::Stay;
        }
    }
    switch (key.sym) {
    case SDLK_ESCAPE: return ScreenState::MainMenu;
    case SDLK_UP: menu.selected = stepSelection(menu.selected, -1); return ScreenState::Stay;
    case SDLK_DOWN: menu.selected = stepSelection(menu.selected, +1); return ScreenState::Stay;
    case SDLK_RIGHT:
    case SDLK_LEFT: {
        const int step = key.sym == SDLK_RIGHT ? +1 : -1;
        // On the set row the arrows choose the set; anywhere else the level.
        if (menu.selected == ItemLevelSet || menu.selected == ItemPreviousSet || menu.selected == ItemNextSet) {
            menu.selected = ItemLevelSet;
            stepSet(menu, step);
        } else {
            stepLevel(menu, step);
            menu.selected = ItemContinueAt;
        }
        return ScreenState::Stay;
    }
    default: return ScreenState::Stay;
    }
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
    if (offersSets()) {
        pushFrame(list, SpriteArrowButtons,
                  boundedFrame(SpriteArrowButtons, menu.selected == ItemPreviousSet ? ArrowLeftHighlighted : ArrowLeft),
                  kPreviousSetX, kSetY);
        pushFrame(list, SpriteArrowButtons,
                  boundedFrame(SpriteArrowButtons, menu.selected == ItemNextSet ? ArrowRightHighlighted : ArrowRight),
                  kNextSetX, kSetY);
    }
    if (menu.selected == ItemPreviousSet || menu.selected == ItemNextSet) return;
    if (menu.selected != ItemPreviousLevel && menu.selected != ItemNextLevel) drawSelectorMirrored(menu, kNumberX);
}

// The title of the set played, cut to the row's width, onto the canvas.
void drawSetTitle(int& left, int& right) {
    const LevelSetChoice& choice = levelSetChoice();
    std::string title = choice.title(choice.played());
    while (title.size() > 1 && textWidth(title.c_str()) > kSetTitleWidth) title.pop_back();
    const int width = textWidth(title.c_str());
    left = kNumberX - width / 2;
    right = left + width;
    drawText(left, kSetY + kSetTitleBaseline, title.c_str(), menuCanvas());
}

void preparePage(MenuState& menu) {
    drawLevelPageBackground();
    placeColumn(kItems, kKeyboardItems, kScreenCentreX);
    setHotspotFromSprite(ItemPreviousLevel, SpriteArrowButtons, kPreviousX, kNumberY);
    setHotspotFromSprite(ItemNextLevel, SpriteArrowButtons, kNextX, kNumberY);
    if (offersSets()) {
        int left = 0, right = 0;
        drawSetTitle(left, right);
        setHotspotRect(ItemLevelSet, left, kSetY - kSetTitleHalfHeight, right, kSetY + kSetTitleHalfHeight);
        setHotspotFromSprite(ItemPreviousSet, SpriteArrowButtons, kPreviousSetX, kSetY);
        setHotspotFromSprite(ItemNextSet, SpriteArrowButtons, kNextSetX, kSetY);
        endHotspots(StartLevelItemCount);
    } else {
        endHotspots(ItemLevelSet);
    }
    presentPage(menu);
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
    refreshLevelSets();
    // Nothing to choose before a level was completed, unless there is a
    // set to choose; a negative count from a damaged record is treated the
    // same way.
    if (persistentState.highestLevel <= 0) {
        menu.chosenLevel = 0;
        if (!offersSets()) return ScreenState::Difficulty;
    }
    preparePage(menu);
    return runScreenLoop({&menu, onKey, drawFrame, nullptr, true});
}
