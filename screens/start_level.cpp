// screens/start_level.cpp -- the start-level screen: start anew, continue at
// any level up to the highest one reached, chosen with two arrow buttons, or
// practise that level alone, with its best practice shown; with more than
// one level set, the set to play, chosen the same way.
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
#include "screens/level_set_choice.h"
#include "screens/screens.h"

namespace {

enum StartLevelItem : int {
    ItemStartFirst = 0,
    ItemContinueAt = 1,
    ItemBack = 2,
    ItemPreviousLevel = 3,
    ItemNextLevel = 4,
    ItemPractice = 5,
    ItemLevelSet = 6,
    ItemPreviousSet = 7,
    ItemNextSet = 8,
    StartLevelItemCount = 9,
};
constexpr int kKeyboardItems = 3;  // the column of signs placed from kItems

constexpr int kPracticeY = 528;
// The chosen level's best practice at the difficulty last chosen, right of
// the arrow buttons: its word, then its time and its score.
constexpr int kBestX = 712;
constexpr int kBestWordY = 452;
constexpr int kBestTimeY = 530;  // glyphs from y - 58 to y - 25
constexpr int kBestScoreY = 564;
constexpr int kBestHalfWidth = 60;
constexpr int kGlyphTop = 58;
constexpr int kGlyphBottom = 25;

// The level-set row, on the floor below the panel, shown when there is more
// than one set: the set's title between two arrow buttons.
constexpr int kSetY = 698;
constexpr int kPreviousSetX = 292;
constexpr int kNextSetX = 732;
constexpr int kSetTitleWidth = 340;
constexpr int kSetTitleHalfHeight = 20;
constexpr int kSetTitleBaseline = 42;  // the font's glyphs stand this far above the y they are drawn at

bool offersSets() { return levelSetCount() > 1; }

// Up and Down go through the signs from the top (the practice's above
// back), the set row last when there is one; never to the arrow buttons.
int stepSelection(int selected, int step) {
    static constexpr int kOrder[] = {ItemStartFirst, ItemContinueAt, ItemPractice, ItemBack, ItemLevelSet};
    const int n = offersSets() ? 5 : 4;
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
    {SpriteTextStartFirst, 309}, {SpriteTextContinueAt, 404}, {SpriteTextBack, 592}};

// A step beyond either end is dropped rather than wrapped. With highestLevel 4 the choice runs
// from 0 to 4, and +1 from 4 leaves it at 4.
void stepLevel(MenuState& menu, int step) {
    const int next = menu.chosenLevel + step;
    if (next >= 0 && next <= persistentState.highestLevel) menu.chosenLevel = next;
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
    drawOnCanvas(SpritePageWords, kScreenCentreX, kPracticeY, WordPractice);
    setHotspotFromFrame(ItemPractice, SpritePageWords, WordPractice, kScreenCentreX, kPracticeY);
    drawOnCanvas(SpritePageWords, kBestX, kBestWordY, WordBest);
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
    // Availability is tested before selection, so a button that cannot step looks unavailable even
    // under the pointer.
    if (menu.chosenLevel < 1) return ArrowLeftUnavailable;
    return menu.selected == ItemPreviousLevel ? ArrowLeftHighlighted : ArrowLeft;
}

int nextLevelButtonFrame(const MenuState& menu, int highestLevel) {
    // The same limit as in stepLevel: at the highest level a further step would change nothing.
    if (menu.chosenLevel >= highestLevel) return ArrowRightUnavailable;
    return menu.selected == ItemNextLevel ? ArrowRightHighlighted : ArrowRight;
}

namespace {

// The page comes back on the sign it was left on, but never on Back or an
// arrow button: Return on a page just opened leads on, not out.
bool mayKeepItem(int32_t item) {
    return item == ItemStartFirst || item == ItemContinueAt || item == ItemPractice ||
           (item == ItemLevelSet && offersSets());
}

// The level chosen when the page was left, unless a level reached since
// is there to go on with.
int32_t levelToOffer(const MenuState& menu) {
    const int32_t highest = persistentState.highestLevel;
    if (menu.keptHighestLevel != highest || menu.keptLevel < 0 || menu.keptLevel > highest) return highest;
    return menu.keptLevel;
}

void keepPage(MenuState& menu, ScreenState, void*) {
    keepSelected(menu, KeptPage::StartLevel);
    menu.keptLevel = menu.chosenLevel;
    menu.keptHighestLevel = persistentState.highestLevel;
}

}  // namespace

std::unique_ptr<Screen> startLevelScreen(MenuState& menu) {
    setHotspots(hotspotTable);
    refreshLevelSets();
    menu.selected = keptItem(menu, KeptPage::StartLevel, StartLevelItemCount, ItemStartFirst, mayKeepItem);
    menu.chosenLevel = levelToOffer(menu);
    persistentState.level = 0;
    // Nothing to choose before a level was completed, unless there is a
    // set to choose; a negative count from a damaged record is treated the
    // same way.
    if (persistentState.highestLevel <= 0) {
        menu.chosenLevel = 0;
        if (!offersSets()) return endingScreen(ScreenState::Difficulty);
    }
    preparePage(menu);
    ScreenLoop loop{&menu, onKey, drawFrame, nullptr, true};
    loop.onEnd = keepPage;
    return menuScreen(loop);
}

ScreenState runStartLevelScreen(MenuState& menu) { return runScreens(startLevelScreen(menu)); }
