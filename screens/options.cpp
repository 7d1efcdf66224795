// screens/options.cpp -- the options screen: the two volumes shown as little
// trains, full screen or window, the display's video modes and the way to the
// language screen.
#include <algorithm>
#include <cstdio>

#include "audio/sound_manager.h"
#include "base/frame_clock.h"
#include "base/persistent_state.h"
#include "core/host/host.h"
#include "graphics/draw_list.h"
#include "graphics/sprite_ids.h"
#include "graphics/text.h"
#include "screens/level_pages.h"
#include "screens/options_page.h"
#include "screens/screens.h"

namespace {

enum OptionsItem : int {
    ItemEffects = 0,
    ItemMusic = 1,
    ItemScreenMode = 2,
    ItemVideoMode = 3,
    ItemLanguage = 4,
    ItemBack = 5,
    ItemEffectsDown = 6,
    ItemEffectsUp = 7,
    ItemMusicDown = 8,
    ItemMusicUp = 9,
    ItemModePrevious = 10,
    ItemModeNext = 11,
    OptionsItemCount = 12,
};
constexpr int kKeyboardItems = 6;  // Up and Down cycle through items 0 to 5

constexpr int kEffectsRowY = 194;
constexpr int kMusicRowY = 284;
constexpr int kScreenModeRowY = 384;
constexpr int kVideoModeRowY = 484;
constexpr int kLanguageRowY = 574;

constexpr int kRowArrowLeftX = 362;
constexpr int kRowArrowRightX = 812;
constexpr int kScreenModeArrowLeftX = 462;
constexpr int kScreenModeArrowRightX = 562;
constexpr int kFullScreenPictureX = 297;
constexpr int kWindowPictureX = 737;
constexpr int kScreenModeHotspotWiden = 40;
constexpr int kScreenModeHotspotRight = 665;
constexpr int kBackItemLeft = 662;
constexpr int kSizeTextX = 462;
constexpr int kVolumeRowPictureX = 262;  // the animated row pictures' columns
constexpr int kRowPictureX = 272;

constexpr int kRowPictureStepMs = 30;
constexpr int kRowPictureFrames = 25;
constexpr int kSideStepMs = 50;
constexpr int kSideFrames = 50;

constexpr int kSelectorColumn = 512;
// Past the right arrow buttons (x 812, 27 px to their right edge), with the
// right selector's 27 px beyond.
constexpr int kRowSelectorRightX = 846;
constexpr int kLanguageSelectorColumn = 282;

struct OptionsRun {
    HostMainWindow* window;
    int mode;
    int modeCount;
};

// Items 6 to 11 cover the halves of the volume and video-mode rows; they are
// not quite symmetric.
struct HalfRow {
    int item, x1, y1, x2, y2;
};
constexpr HalfRow kHalfRows[] = {
    {ItemEffectsDown, 342, 154, 587, 229}, {ItemEffectsUp, 588, 154, 832, 229},    {ItemMusicDown, 342, 239, 587, 319},
    {ItemMusicUp, 588, 239, 832, 329},     {ItemModePrevious, 342, 444, 587, 519}, {ItemModeNext, 588, 439, 832, 519},
};

void drawRowArrows(int y) {
    drawOnCanvas(SpriteArrowButtons, kRowArrowLeftX, y, ArrowLeft);
    drawOnCanvas(SpriteArrowButtons, kRowArrowRightX, y, ArrowRight);
}

void stepVolume(float& volume, double step) {
    volume = static_cast<float>(std::clamp(volume + step, kVolumeMin, kVolumeMax));
    applyVolumes();
}

void changeEffects(double step) {
    stepVolume(persistentState.effectsVolume, step);
    playEffect(EffectLife);  // a sample of the new volume
}

void changeMusic(double step) { stepVolume(persistentState.musicVolume, step); }

void showScreenMode(MenuState& menu, const OptionsRun& run) {
    if (!run.window) return;
    run.window->applyVideoMode(run.mode, persistentState.fullScreen != 0);
    setUpOptionsPage(menu);
    menu.selected = ItemScreenMode;
}

void setFullScreen(MenuState& menu, const OptionsRun& run, int fullScreen) {
    persistentState.fullScreen = fullScreen;
    showScreenMode(menu, run);
}

void stepVideoMode(MenuState& menu, OptionsRun& run, int step) {
    // A window without any mode offers nothing to step through.
    if (run.modeCount <= 0) return;
    run.mode = std::clamp(run.mode + step, 0, run.modeCount - 1);
    if (!run.window) return;
    run.window->applyVideoMode(run.mode, persistentState.fullScreen != 0);
    const HostSize size = run.window->currentVideoMode();
    // The pointer scaling divides by this size: only a real one is taken.
    if (size.width > 0 && size.height > 0) {
        persistentState.displayWidth = size.width;
        persistentState.displayHeight = size.height;
    }
    setUpOptionsPage(menu);
    menu.selected = ItemVideoMode;
}

// The language page stands over the options; whatever it ends with leads
// back here (the program's end, asked for, is asked again at the next poll).
ScreenState backFromLanguage(MenuState& menu, ScreenState, void*) {
    setUpOptionsPage(menu);
    menu.selected = ItemLanguage;
    return ScreenState::Stay;
}

ScreenState onChoose(MenuState& menu, OptionsRun& run) {
    switch (menu.selected) {
    case ItemScreenMode: setFullScreen(menu, run, (persistentState.fullScreen + 1) & 1); break;
    case ItemVideoMode:
    case ItemModePrevious: stepVideoMode(menu, run, -1); break;
    case ItemModeNext: stepVideoMode(menu, run, +1); break;
    case ItemLanguage: pushScreen(languageScreen(menu)); break;
    case ItemBack: return ScreenState::MainMenu;
    case ItemEffectsDown: changeEffects(-kVolumeStep); break;
    case ItemEffectsUp: changeEffects(kVolumeStep); break;
    case ItemMusicDown: changeMusic(-kVolumeStep); break;
    case ItemMusicUp: changeMusic(kVolumeStep); break;
    default: break;  // the row pictures themselves do nothing
    }
    return ScreenState::Stay;
}

// Left (-1) or Right (+1) on the selected row.
void onSide(MenuState& menu, OptionsRun& run, int side) {
    switch (menu.selected) {
    case ItemEffects:
    case ItemEffectsDown:
    case ItemEffectsUp: changeEffects(side * kVolumeStep); break;
    case ItemMusic:
    case ItemMusicDown:
    case ItemMusicUp: changeMusic(side * kVolumeStep); break;
    case ItemScreenMode:
        // Left leads to full screen, Right to the window; the current
        // choice's own side does nothing.
        if (side < 0 && persistentState.fullScreen == 0) setFullScreen(menu, run, 1);
        if (side > 0 && persistentState.fullScreen == 1) setFullScreen(menu, run, 0);
        break;
    case ItemVideoMode:
    case ItemModePrevious:
    case ItemModeNext: stepVideoMode(menu, run, side); break;
    default: break;
    }
}

ScreenState onKey(MenuState& menu, const SDL_keysym& key, void* context) {
    OptionsRun& run = *static_cast<OptionsRun*>(context);
    if (isChooseKey(key.sym)) return onChoose(menu, run);
    switch (key.sym) {
    case SDLK_RIGHT: onSide(menu, run, +1); break;
    case SDLK_LEFT: onSide(menu, run, -1); break;
    case SDLK_UP: menu.selected = wrapSelection(menu.selected, -1, kKeyboardItems); break;
    case SDLK_DOWN: menu.selected = wrapSelection(menu.selected, +1, kKeyboardItems); break;
    case SDLK_ESCAPE: return ScreenState::MainMenu;
    default: break;
    }
    return ScreenState::Stay;
}

void drawVolumeTrain(DrawList& list, float volume, int y) {
    const int cars = volumeCarCount(volume);
    const int frame = frameClock.now / kSideStepMs % kVolumeTrainFrames + kVolumeTrainFirstFrame;
    for (int i = 0; i < cars; ++i) {
        const int sprite = i == cars - 1 ? SpriteEngine : SpriteWagonFirst;
        pushFrame(list, sprite, boundedFrame(sprite, frame), volumeCarX(i), y);
    }
}

// The rows with arrow buttons are framed as a whole: the right arrow stands
// past the right button, never on it, whatever the width of the row's
// picture that places the left one.
void drawRowSelector(MenuState& menu, int record) { drawSelectorFramingAt(menu, record, kRowSelectorRightX); }

void drawSelector(MenuState& menu) {
    switch (menu.selected) {
    case ItemEffects:
    case ItemMusic:
    case ItemVideoMode: drawRowSelector(menu, menu.selected); break;
    case ItemScreenMode: drawSelectorMirrored(menu, kSelectorColumn); break;
    case ItemLanguage: drawSelectorMirrored(menu, kLanguageSelectorColumn); break;
    case ItemBack: drawSelectorMirrored(menu, menu.backItemX); break;
    // A half-row button frames its row.
    case ItemEffectsDown:
    case ItemEffectsUp: drawRowSelector(menu, ItemEffects); break;
    case ItemMusicDown:
    case ItemMusicUp: drawRowSelector(menu, ItemMusic); break;
    case ItemModePrevious:
    case ItemModeNext: drawRowSelector(menu, ItemVideoMode); break;
    default: break;
    }
}

void drawFrame(MenuState& menu, void*) {
    DrawList& list = drawLists[menu.parity & 1];
    const bool full = persistentState.fullScreen != 0;
    // The lit arrow is the one that acts: Right leads to the window from
    // full screen, Left back to full screen from the window.
    pushFrame(list, SpriteArrowButtons, boundedFrame(SpriteArrowButtons, full ? ArrowLeftUnavailable : ArrowLeft),
              kScreenModeArrowLeftX, kScreenModeRowY);
    pushFrame(list, SpriteArrowButtons, boundedFrame(SpriteArrowButtons, full ? ArrowRight : ArrowRightUnavailable),
              kScreenModeArrowRightX, kScreenModeRowY);
    const int rowFrame = frameClock.now / kRowPictureStepMs % kRowPictureFrames;
    pushFrame(list, SpriteOptionEffects, boundedFrame(SpriteOptionEffects, rowFrame), kVolumeRowPictureX, kEffectsRowY);
    pushFrame(list, SpriteOptionMusic, boundedFrame(SpriteOptionMusic, rowFrame), kVolumeRowPictureX, kMusicRowY);
    const int sideFrame = frameClock.now / kSideStepMs % kSideFrames;
    pushFrame(list, SpriteOptionLanguage, boundedFrame(SpriteOptionLanguage, sideFrame), kRowPictureX, kLanguageRowY);
    pushFrame(list, SpriteOptionVideoMode, boundedFrame(SpriteOptionVideoMode, sideFrame), kRowPictureX,
              kVideoModeRowY);
    drawVolumeTrain(list, persistentState.effectsVolume, kEffectsRowY);
    drawVolumeTrain(list, persistentState.musicVolume, kMusicRowY);
    drawSelector(menu);
}

}  // namespace

int volumeCarCount(float volume) {
    // One car for each step of 12.8; the +1 keeps ten float steps of 12.8
    // (which sum to a hair under 128) at ten cars.
    const int cars = (static_cast<int>(10.0 * volume) + 1) / 128;
    return std::clamp(cars, 0, kVolumeMaxCars);
}

int volumeCarX(int car) { return kVolumeTrainX + kVolumeCarSpacing * car; }

void setUpOptionsPage(MenuState& menu) {
    setHotspots(hotspotTable);
    menu.selected = ItemBack;
    drawOnCanvas(SpriteBackPages, kScreenCentreX, kScreenCentreY);
    drawOnCanvas(SpriteOptionsPage, kScreenCentreX, kScreenCentreY);
    setHotspotFromSprite(ItemEffects, SpriteOptionEffects, 252, kEffectsRowY);
    setHotspotFromSprite(ItemMusic, SpriteOptionMusic, 272, kMusicRowY);
    setHotspotFromSprite(ItemScreenMode, SpriteOptionFullScreen, 302, kScreenModeRowY);
    hotspotTable[ItemScreenMode].x1 -= kScreenModeHotspotWiden;
    hotspotTable[ItemScreenMode].x2 = kScreenModeHotspotRight + spriteWidth(SpriteOptionFullScreen) / 2;
    drawOnCanvas(SpriteOptionFullScreen, kFullScreenPictureX, kScreenModeRowY);
    drawOnCanvas(SpriteOptionWindow, kWindowPictureX, kScreenModeRowY);
    setHotspotFromSprite(ItemVideoMode, SpriteOptionVideoMode, 282, kVideoModeRowY);
    setHotspotFromSprite(ItemLanguage, SpriteOptionLanguage, 282, kLanguageRowY);
    menu.backItemX = kBackItemLeft + spriteWidth(SpriteTextBack) / 2;
    drawOnCanvas(SpriteTextBack, menu.backItemX, kLanguageRowY);
    setHotspotFromSprite(ItemBack, SpriteTextBack, menu.backItemX, kLanguageRowY);
    drawRowArrows(kEffectsRowY);
    drawRowArrows(kMusicRowY);
    drawRowArrows(kVideoModeRowY);
    HostSize size{-1, -1};
    if (HostMainWindow* window = hostActiveMainWindow()) size = window->currentVideoMode();
    char text[32];
    std::snprintf(text, sizeof text, "%d x %d", size.width, size.height);
    drawText(kSizeTextX, kVideoModeRowY, text, menuCanvas());
    for (const HalfRow& h : kHalfRows) setHotspotRect(h.item, h.x1, h.y1, h.x2, h.y2);
    endHotspots(OptionsItemCount);
    presentPage(menu);
}

std::unique_ptr<Screen> optionsScreen(MenuState& menu) {
    setUpOptionsPage(menu);
    auto run = std::make_shared<OptionsRun>(OptionsRun{hostActiveMainWindow(), 0, 0});
    if (run->window) {
        run->mode = run->window->currentVideoModeIndex();
        run->modeCount = run->window->videoModeCount();
    }
    ScreenLoop loop{&menu, onKey, drawFrame, run.get(), true};
    loop.onResume = backFromLanguage;
    // Every change is kept on disk at once, whatever ends the program later.
    loop.onEnd = [](MenuState&, ScreenState, void*) { savePreferences(); };
    return menuScreen(loop, run);
}

ScreenState runOptionsScreen(MenuState& menu) { return runScreens(optionsScreen(menu)); }
