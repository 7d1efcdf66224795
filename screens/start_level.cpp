// screens/start_level.cpp -- the start-level screen: start anew, or continue
// at any level up to the highest one reached, chosen with two arrow buttons.
#include "base/persistent_state.h"
#include "graphics/blit.h"
#include "graphics/draw_list.h"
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
    StartLevelItemCount = 5,
};
constexpr int kKeyboardItems = 3;  // Up and Down never reach the arrow buttons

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
        default: return ScreenState::Stay;
        }
    }
    switch (key.sym) {
    case SDLK_ESCAPE: return ScreenState::MainMenu;
    case SDLK_UP: {
        const int next = menu.selected - 1;
        menu.selected = next >= 0 && next < kKeyboardItems ? next : kKeyboardItems - 1;
        return ScreenState::Stay;
    }
    case SDLK_DOWN: {
        const int next = menu.selected + 1;
        menu.selected = next < kKeyboardItems ? next : 0;
        return ScreenState::Stay;
    }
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

std::unique_ptr<Screen> startLevelScreen(MenuState& menu) {
    setHotspots(hotspotTable);
    menu.selected = ItemStartFirst;
    menu.chosenLevel = persistentState.highestLevel;
    persistentState.level = 0;
    // Nothing to choose before a level was completed; a negative count from
    // a damaged record is treated the same way.
    if (persistentState.highestLevel <= 0) {
        menu.chosenLevel = 0;
        return endingScreen(ScreenState::Difficulty);
    }
    drawLevelPageBackground();
    placeColumn(kItems, kKeyboardItems, kScreenCentreX);
    setHotspotFromSprite(ItemPreviousLevel, SpriteArrowButtons, kPreviousX, kNumberY);
    setHotspotFromSprite(ItemNextLevel, SpriteArrowButtons, kNextX, kNumberY);
    endHotspots(StartLevelItemCount);
    presentPage(menu);
    return menuScreen({&menu, onKey, drawFrame, nullptr, true});
}

ScreenState runStartLevelScreen(MenuState& menu) { return runScreens(startLevelScreen(menu)); }
