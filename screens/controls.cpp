// screens/controls.cpp -- the controls page: each action of play with its key
// and its pad button; choosing a row waits for the next key or button, which
// the action takes (swapped with the action that had it), and a reset puts
// every action back to its default.
#include <cstdio>
#include <cstring>
#include <memory>

#include "base/frame_clock.h"
#include "base/settings.h"
#include "graphics/draw_list.h"
#include "graphics/key_names.h"
#include "graphics/page_words.h"
#include "graphics/sprite_ids.h"
#include "graphics/text.h"
#include "host/host.h"
#include "screens/controls_layout.h"
#include "screens/level_pages.h"
#include "screens/screens.h"

namespace {

// The action rows are items 0 to 8, in ControlAction's order.
enum ControlsItem : int {
    ItemReset = ControlActionCount,
    ItemBack,
    ControlsItemCount,
};

constexpr PageWord kActionWords[ControlActionCount] = {
    WordActionUp,   WordActionDown,       WordActionLeft,      WordActionRight,   WordActionPause,
    WordActionHint, WordActionScreenshot, WordActionPauseMenu, WordActionRestart,
};

constexpr int kRowSelectorRightX = kControlsPadX + kControlsPadHalfWidth + 34;
// The prompt blinks while a key is awaited: on for this long, then off.
constexpr int kPromptBlinkMs = 500;

struct ControlsRun {
    // The row waiting for its key or button, or -1.
    int waiting = -1;
};

void drawCentredText(const char* text, int x, int rowY, SDL_Surface* target) {
    drawText(x - textWidth(text) / 2, rowY + kControlsTextDrop, text, target);
}

// A key in its window: an arrow drawn, a named key by its word in the
// player's language, any other by its label.
void drawKey(int32_t key, int y, SDL_Surface* canvas) {
    if (const int arrow = arrowKeyFrame(key); arrow >= 0) {
        drawOnCanvas(SpriteHintArrows, kControlsKeyX, y, arrow);
    } else if (const PageWord word = keyNameWord(key); word != kPageWordCount) {
        drawOnCanvas(SpritePageWords, kControlsKeyX, y, word);
    } else {
        char label[48];
        keyLabel(key, label, sizeof label, 2 * kControlsKeyHalfWidth - 16);
        drawCentredText(label, kControlsKeyX, y, canvas);
    }
}

// Buttons are shown counted from 1, as pads print them.
void padLabel(int32_t button, char* out, size_t size) {
    if (button == kNoPadButton)
        std::snprintf(out, size, "-");
    else
        std::snprintf(out, size, "%d", button + 1);
}

void setUpControlsPage(MenuState& menu, int selected) {
    setHotspots(hotspotTable);
    menu.selected = selected;
    drawOnCanvas(SpriteBackPages, kScreenCentreX, kScreenCentreY);
    drawOnCanvas(SpriteControlsPage, kScreenCentreX, kScreenCentreY);
    drawOnCanvas(SpritePageWords, kScreenCentreX, kControlsTitleY, WordControls);
    drawOnCanvas(SpritePageWords, kControlsKeyX, kControlsHeadY, WordKeyColumn);
    drawOnCanvas(SpritePageWords, kControlsPadX, kControlsHeadY, WordPadColumn);
    SDL_Surface* canvas = menuCanvas();
    for (int a = 0; a < ControlActionCount; ++a) {
        const int y = controlsRowY(a);
        const PageWord word = kActionWords[a];
        drawOnCanvas(SpritePageWords, kControlsLabelLeft + spriteFrameWidth(SpritePageWords, word) / 2, y, word);
        drawKey(gameSettings.controls[a].key, y, canvas);
        char label[48];
        padLabel(gameSettings.controls[a].padButton, label, sizeof label);
        drawCentredText(label, kControlsPadX, y, canvas);
        setHotspotRect(a, kControlsBoardLeft + 8, y - kControlsRowHalfHeight, kControlsBoardRight - 8,
                       y + kControlsRowHalfHeight);
    }
    placeSignAndBack(menu, ItemReset, WordResetControls, kControlsResetX, ItemBack, kControlsBackLeft, kControlsSignsY);
    endHotspots(ControlsItemCount);
    presentPage(menu);
}

// The key or pad button just pressed goes to the waiting action.
void bindPressed(MenuState& menu, ControlsRun& run, const SDL_keysym& key) {
    const ControlAction action = static_cast<ControlAction>(run.waiting);
    run.waiting = -1;
    const int button = hostPadButtonOf(key);
    if (button >= 0)
        bindPadButton(gameSettings, action, button);
    else if (hostPadControlOf(key) == HostPadNone)
        bindKey(gameSettings, action, key.sym);
    // The pad's own stick, hat and menu buttons stay the menus': a press of
    // one only ends the wait.
    saveGameSettings();
    setUpControlsPage(menu, action);
}

ScreenState onKey(MenuState& menu, const SDL_keysym& key, void* context) {
    ControlsRun& run = *static_cast<ControlsRun*>(context);
    if (run.waiting >= 0) {
        // A click elsewhere gives up the wait; F12 is a key like another.
        const bool click = key.sym == SDLK_RETURN && returnWasClicked();
        if (click) {
            run.waiting = -1;
            setUpControlsPage(menu, menu.selected);
        } else {
            bindPressed(menu, run, key);
        }
        return ScreenState::Stay;
    }
    if (isChooseKey(key.sym)) {
        if (menu.selected >= 0 && menu.selected < ControlActionCount) {
            run.waiting = menu.selected;
        } else if (menu.selected == ItemReset) {
            const GameSettings defaults = defaultGameSettings();
            std::memcpy(gameSettings.controls, defaults.controls, sizeof gameSettings.controls);
            saveGameSettings();
            setUpControlsPage(menu, ItemReset);
        } else if (menu.selected == ItemBack) {
            return ScreenState::MainMenu;
        }
        return ScreenState::Stay;
    }
    switch (key.sym) {
    case SDLK_UP: menu.selected = wrapSelection(menu.selected, -1, ControlsItemCount); break;
    case SDLK_DOWN: menu.selected = wrapSelection(menu.selected, +1, ControlsItemCount); break;
    case SDLK_ESCAPE: return ScreenState::MainMenu;
    default: break;
    }
    return ScreenState::Stay;
}

void drawFrame(MenuState& menu, void* context) {
    const ControlsRun& run = *static_cast<ControlsRun*>(context);
    DrawList& list = drawLists[menu.parity & 1];
    if (run.waiting >= 0) {
        // The row being set keeps its arrows; the prompt says what to do.
        drawSelectorFramingAt(menu, run.waiting, kRowSelectorRightX);
        if (frameClock.now / kPromptBlinkMs % 2 == 0)
            pushFrame(list, SpritePageWords, WordPressToBind, kScreenCentreX, kControlsPromptY);
        return;
    }
    if (menu.selected >= 0 && menu.selected < ControlActionCount)
        drawSelectorFramingAt(menu, menu.selected, kRowSelectorRightX);
    else if (menu.selected == ItemReset)
        drawSelectorMirrored(menu, kControlsResetX);
    else if (menu.selected == ItemBack)
        drawSelectorMirrored(menu, menu.backItemX);
}

bool isWaiting(void* context) { return static_cast<const ControlsRun*>(context)->waiting >= 0; }

}  // namespace

std::unique_ptr<Screen> controlsScreen(MenuState& menu) {
    auto run = std::make_shared<ControlsRun>();
    setUpControlsPage(menu, ItemBack);
    ScreenLoop loop{&menu, onKey, drawFrame, run.get(), true, isWaiting};
    loop.onEnd = [](MenuState&, ScreenState, void*) { saveGameSettings(); };
    return menuScreen(loop, run);
}

ScreenState runControlsScreen(MenuState& menu) { return runScreens(controlsScreen(menu)); }
