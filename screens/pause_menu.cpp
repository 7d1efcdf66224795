// screens/pause_menu.cpp -- the pause menu over the frozen game picture:
// continue, options, end the game.
#include "base/screen_surface.h"
#include "graphics/sprite_bank.h"
#include "graphics/sprite_ids.h"
#include "screens/screens.h"

namespace {

enum PauseItem : int { ItemContinue = 0, ItemOptions = 1, ItemEndGame = 2, PauseItemCount = 3 };

constexpr int kColumnX = 462;
constexpr int kPanelY = 384;

constexpr PageItem kItems[PauseItemCount] = {
    {SpriteTextContinue, 269}, {SpriteTextOptions, 384}, {SpriteTextEndGame, 499}};

void buildPausePage(MenuState& menu, SDL_Surface* picture);

// The game's picture as it was when the pause began, kept while the menu
// stands over it, and what draws the game again (or null).
struct PausedGame {
    SDL_Surface* picture = nullptr;
    void (*redrawGame)() = nullptr;
    PausedGame() = default;
    PausedGame(const PausedGame&) = delete;
    PausedGame& operator=(const PausedGame&) = delete;
    ~PausedGame() {
        if (picture) SDL_FreeSurface(picture);
    }
};

// The game's picture again, drawn in the language the options left: its
// panel words and signs are pictures of the language they were drawn in.
void takeGamePictureAgain(PausedGame& paused) {
    if (!paused.redrawGame || !paused.picture || !screen) return;
    paused.redrawGame();
    SDL_Rect area{0, 0, static_cast<Uint16>(screen->w), static_cast<Uint16>(screen->h)};
    SDL_Rect to = area;
    SDL_UpperBlit(screen, &area, paused.picture, &to);
}

ScreenState onKey(MenuState& menu, const SDL_keysym& key, void*) {
    if (isChooseKey(key.sym)) {
        switch (menu.selected) {
        case ItemContinue: return ScreenState::Play;
        case ItemOptions: pushScreen(optionsScreen(menu)); return ScreenState::Stay;
        case ItemEndGame: return ScreenState::EnterHighScore;
        default: return ScreenState::Stay;
        }
    }
    switch (key.sym) {
    case SDLK_ESCAPE: return ScreenState::Play;  // Escape pauses and Escape continues
    case SDLK_UP: menu.selected = wrapSelection(menu.selected, -1, PauseItemCount); break;
    case SDLK_DOWN: menu.selected = wrapSelection(menu.selected, +1, PauseItemCount); break;
    default: break;
    }
    return ScreenState::Stay;
}

// The options page's way out, whatever it is, only leads back here (the
// program's end, asked for, is still asked at the next poll). The screen
// shows the options page: the panel goes back over the game, drawn again in
// the language the options left.
ScreenState onResume(MenuState& menu, ScreenState, void* context) {
    PausedGame& paused = *static_cast<PausedGame*>(context);
    takeGamePictureAgain(paused);
    buildPausePage(menu, paused.picture ? paused.picture : screen);
    menu.selected = ItemOptions;
    return ScreenState::Stay;
}

void drawFrame(MenuState& menu, void*) { drawSelectorMirrored(menu, kColumnX); }

// The page: the picture given (the game as it was when the pause began),
// the panel and the three items over it.
void buildPausePage(MenuState& menu, SDL_Surface* picture) {
    setHotspots(hotspotTable);
    menu.selected = ItemContinue;
    if (SDL_Surface* canvas = menuCanvas(); canvas && picture) {
        SDL_Rect area{0, 0, static_cast<Uint16>(spriteWidth(SpriteMenuCanvas)),
                      static_cast<Uint16>(spriteHeight(SpriteMenuCanvas))};
        SDL_Rect to = area;
        SDL_UpperBlit(picture, &area, canvas, &to);
    }
    drawOnCanvas(SpriteMenuPanel, kColumnX, kPanelY);
    placeColumn(kItems, PauseItemCount, kColumnX);
    endHotspots(PauseItemCount);
    presentPage(menu);
}

// A copy of the screen as it is now, kept while the pause menu runs.
SDL_Surface* copyOfScreen() {
    if (!screen) return nullptr;
    return SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
}

}  // namespace

void setUpPauseMenu(MenuState& menu) {
    // The page begins with the screen exactly as it is now: the page being
    // drawn, no extra frame presented first.
    buildPausePage(menu, screen);
}

std::unique_ptr<Screen> pauseMenuScreen(MenuState& menu, void (*redrawGame)()) {
    auto paused = std::make_shared<PausedGame>();
    paused->picture = copyOfScreen();
    paused->redrawGame = redrawGame;
    buildPausePage(menu, paused->picture ? paused->picture : screen);
    ScreenLoop loop{&menu, onKey, drawFrame, paused.get(), true};
    loop.onResume = onResume;
    return menuScreen(loop, paused);
}

ScreenState runPauseMenu(MenuState& menu) { return runScreens(pauseMenuScreen(menu)); }
