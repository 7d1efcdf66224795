// screens/main_menu.cpp -- the main menu: five items in a column, Ctrl+E and
// the hidden word that open the level editor, and a recorded game shown
// when it is left alone.
#include <cstring>

#include "graphics/sprite_ids.h"
#include "screens/screens.h"

namespace {

constexpr int kItemX = 809;
// Left alone this long, the menu shows a recorded game until any input.
constexpr int kAttractIdleMs = 30000;

// One column at x = 809, 70 pixels apart from y = 334.
constexpr PageItem kItems[] = {
    {SpriteTextPlay, 334},    {SpriteTextHighScores, 404}, {SpriteTextOptions, 474},
    {SpriteTextCredits, 544}, {SpriteTextQuit, 614},
};
constexpr ScreenState kItemNext[] = {ScreenState::StartLevel, ScreenState::HighScores, ScreenState::Options,
                                     ScreenState::Credits, ScreenState::Quit};
constexpr int kItemCount = sizeof kItems / sizeof kItems[0];
static_assert(sizeof kItemNext / sizeof kItemNext[0] == kItemCount);

constexpr int kWordLength = 4;
// The newest character sits at position 0, so the buffer holds the word
// when its letters were typed last letter first.
constexpr char kWordLower[kWordLength + 1] = "gorm";
constexpr char kWordUpper[kWordLength + 1] = "GORM";

struct MainMenuRun {
    char word[kWordLength + 1];
};

bool acceptTypedCharacter(MainMenuRun& run, int unicode) {
    const char ch = typedCharacter(unicode);
    if (!isTypeable(ch)) return false;
    std::memmove(run.word + 1, run.word, kWordLength - 1);
    run.word[0] = ch;
    return std::memcmp(run.word, kWordLower, sizeof run.word) == 0 ||
           std::memcmp(run.word, kWordUpper, sizeof run.word) == 0;
}

ScreenState onKey(MenuState& menu, const SDL_keysym& key, void* context) {
    MainMenuRun& run = *static_cast<MainMenuRun*>(context);
    if (isChooseKey(key.sym)) {
        if (menu.selected < 0 || menu.selected >= kItemCount) return ScreenState::Stay;
        return kItemNext[menu.selected];
    }
    switch (key.sym) {
    case SDLK_ESCAPE: return ScreenState::Quit;
    case SDLK_UP: menu.selected = wrapSelection(menu.selected, -1, kItemCount); return ScreenState::Stay;
    case SDLK_DOWN: menu.selected = wrapSelection(menu.selected, +1, kItemCount); return ScreenState::Stay;
    case SDLK_e:
        // Only the left Ctrl alone: a lock key or another modifier held
        // with it is not the shortcut, and the letter never reaches the word.
        return key.mod == KMOD_LCTRL ? ScreenState::Editor : ScreenState::Stay;
    default: return acceptTypedCharacter(run, key.unicode) ? ScreenState::Editor : ScreenState::Stay;
    }
}

void drawFrame(MenuState& menu, void*) { drawSelectorMirrored(menu, kItemX); }

// The item the menu is left on, whichever way, for its next showing.
void keepMenuItem(MenuState& menu, ScreenState, void*) { keepSelected(menu, KeptPage::MainMenu); }

}  // namespace

std::unique_ptr<Screen> mainMenuScreen(MenuState& menu) {
    auto run = std::make_shared<MainMenuRun>();
    setHotspots(hotspotTable);
    // Back from a page (the high scores, the options, a game) the player
    // finds the item they left on.
    menu.selected = keptItem(menu, KeptPage::MainMenu, kItemCount, 0);
    drawOnCanvas(SpriteBackMainMenu, kScreenCentreX, kScreenCentreY);
    placeColumn(kItems, kItemCount, kItemX);
    endHotspots(kItemCount);
    presentPage(menu);
    ScreenLoop loop{&menu, onKey, drawFrame, run.get(), true};
    loop.onEnd = keepMenuItem;
    loop.idleMs = kAttractIdleMs;
    loop.onIdle = ScreenState::Attract;
    return menuScreen(loop, run);
}

ScreenState runMainMenu(MenuState& menu) { return runScreens(mainMenuScreen(menu)); }
