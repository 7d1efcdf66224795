// screens/difficulty.cpp -- the difficulty screen: three choices that set the
// train's speed and start the game; also the level pages' shared background.
#include "base/persistent_state.h"
#include "base/settings.h"
#include "graphics/sprite_ids.h"
#include "screens/level_pages.h"
#include "screens/screens.h"

namespace {

constexpr int kPanelY = 424;
constexpr int kPageTopY = 149;

constexpr PageItem kItems[] = {{SpriteTextEasy, 309}, {SpriteTextNormal, 424}, {SpriteTextHard, 539}};
constexpr int kItemCount = sizeof kItems / sizeof kItems[0];
constexpr int kStartItem = 1;  // the middle difficulty, until one is chosen

ScreenState onKey(MenuState& menu, const SDL_keysym& key, void*) {
    if (isChooseKey(key.sym)) {
        // The range check keeps an index outside 0 to 2 from being stored as a difficulty; the
        // screen then just stays open.
        if (menu.selected < 0 || menu.selected >= kItemCount) return ScreenState::Stay;
        persistentState.difficulty = menu.selected;
        return ScreenState::Play;
    }
    switch (key.sym) {
    case SDLK_ESCAPE: return ScreenState::MainMenu;
    case SDLK_UP: menu.selected = wrapSelection(menu.selected, -1, kItemCount); return ScreenState::Stay;
    case SDLK_DOWN: menu.selected = wrapSelection(menu.selected, +1, kItemCount); return ScreenState::Stay;
    default: return ScreenState::Stay;
    }
}

void drawFrame(MenuState& menu, void*) { drawSelectorMirrored(menu, kScreenCentreX); }

}  // namespace

// Order matters: the full background goes first, as it would cover the panel and the page top if
// drawn after them.
void drawLevelPageBackground() {
    drawOnCanvas(SpriteBackPages, kScreenCentreX, kScreenCentreY);
    drawOnCanvas(SpriteMenuPanel, kScreenCentreX, kPanelY);
    drawOnCanvas(SpriteLevelPageTop, kScreenCentreX, kPageTopY);
}

std::unique_ptr<Screen> difficultyScreen(MenuState& menu) {
    setHotspots(hotspotTable);
    // The difficulty chosen last comes first again; leaving by Escape
    // chooses none.
    menu.selected = keptItem(menu, KeptPage::Difficulty, kItemCount, kStartItem);
    drawLevelPageBackground();
    placeColumn(kItems, kItemCount, kScreenCentreX);
    endHotspots(kItemCount);
    presentPage(menu);
    ScreenLoop loop{&menu, onKey, drawFrame, nullptr, true};
    // A practice asked for on the level page starts here or not at all.
    loop.onEnd = [](MenuState& menu, ScreenState result, void*) {
        if (result == ScreenState::Play)
            keepSelected(menu, KeptPage::Difficulty);
        else
            practiceRequested = false;
    };
    return menuScreen(loop);
}

ScreenState runDifficultyScreen(MenuState& menu) { return runScreens(difficultyScreen(menu)); }
