// screens/language.cpp -- the language screen: one flag per language in
// three columns; choosing another language reloads the pictures with text.
#include <algorithm>

#include "base/persistent_state.h"
#include "base/screen_surface.h"
#include "graphics/sprite_bank.h"
#include "graphics/sprite_ids.h"
#include "screens/language_grid.h"
#include "screens/screens.h"

namespace {

// Held in persistentState.language until a choice is made; while it stands, Escape does not leave
// the screen.
constexpr int kNoLanguage = -1;
constexpr int kFirstStartSelection = 1;

struct LanguageRun {
    // Compared with the choice, so picking the language already in use skips loading the pictures
    // again.
    int32_t languageOnEntry;
    LanguageGrid grid;
};

ScreenState onKey(MenuState& menu, const SDL_keysym& key, void* context) {
    LanguageRun& run = *static_cast<LanguageRun*>(context);
    const int n = run.grid.count;
    if (isChooseKey(key.sym)) {
        // With no flags shown, a choose key just leaves and the stored language stays untouched.
        if (n <= 0) return ScreenState::MainMenu;
        persistentState.language = menu.selected;
        if (persistentState.language != run.languageOnEntry) loadLanguageImages();
        return ScreenState::MainMenu;
    }
    switch (key.sym) {
    case SDLK_ESCAPE:
        // On the first start a language must be chosen.
        return persistentState.language == kNoLanguage ? ScreenState::Stay : ScreenState::MainMenu;
    case SDLK_UP: menu.selected = wrapSelection(menu.selected, -1, n); break;
    case SDLK_DOWN: menu.selected = wrapSelection(menu.selected, +1, n); break;
    case SDLK_RIGHT:
        // Flags run down the columns, so one column sideways is rows places in the list. Unlike Up
        // and Down this never wraps: with 7 flags in 3 rows, Right from 5 would give 8, so the
        // selection stays.
        if (menu.selected + run.grid.rows < n) menu.selected += run.grid.rows;
        break;
    case SDLK_LEFT:
        if (menu.selected - run.grid.rows >= 0) menu.selected -= run.grid.rows;
        break;
    default: break;
    }
    return ScreenState::Stay;
}

void drawFrame(MenuState& menu, void*) { drawSelectorBeside(menu); }

}  // namespace

LanguageGrid languageGrid(int languageCount) {
    LanguageGrid grid;
    grid.count = std::clamp(languageCount, 0, kMaxPageItems);
    // Rounds up, so 7 flags in three columns take 3 rows. At least one row is kept even with no
    // flags, since languageFlagPosition divides by rows.
    grid.rows = std::max(1, (grid.count + kLanguageColumns - 1) / kLanguageColumns);
    grid.step = kScreenHeight / (grid.rows + 1);
    return grid;
}

// Fills each column from top to bottom before the next: with 3 rows, language 4 stands in column
// 1, row 1, at twice the step from the top.
LanguagePosition languageFlagPosition(const LanguageGrid& grid, int language) {
    return {kLanguageColumnStep * (language / grid.rows) + kLanguageFirstColumnX,
            (language % grid.rows + 1) * grid.step};
}

std::unique_ptr<Screen> languageScreen(MenuState& menu) {
    // Only the flags that the bank holds and the hotspot table can take
    // are shown: at most 19.
    const int flagsInBank = std::max(0, static_cast<int>(spriteBank.sprites.size()) - SpriteFlagFirst);
    // The loop gets only a raw pointer to the run, so the shared pointer is passed along with it
    // to outlast this function.
    auto kept = std::make_shared<LanguageRun>(
        LanguageRun{persistentState.language, languageGrid(std::min(persistentState.languageCount, flagsInBank))});
    LanguageRun& run = *kept;
    setHotspots(hotspotTable);
    menu.selected = persistentState.language == kNoLanguage ? kFirstStartSelection : persistentState.language;
    // A stored language past the last flag shown falls back to that flag, or to 0 when there are
    // none.
    if (menu.selected >= run.grid.count) menu.selected = std::max(0, run.grid.count - 1);
    if (menu.selected < 0) menu.selected = 0;
    drawOnCanvas(SpriteBackLanguage, kScreenCentreX, kScreenCentreY);
    for (int i = 0; i < run.grid.count; ++i) {
        const LanguagePosition at = languageFlagPosition(run.grid, i);
        drawOnCanvas(SpriteFlagFirst + i, at.x, at.y);
        // Hotspot, flag and language share one index, which is why onKey can store menu.selected
        // directly as the language.
        setHotspotFromSprite(i, SpriteFlagFirst + i, at.x, at.y);
    }
    endHotspots(run.grid.count);
    presentPage(menu);
    return menuScreen({&menu, onKey, drawFrame, &run, true}, kept);
}

ScreenState runLanguageScreen(MenuState& menu) { return runScreens(languageScreen(menu)); }
