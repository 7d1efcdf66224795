// screens/options.cpp -- the options screen: each row with its picture and
// its word, the two volumes shown as little trains, full screen or window,
// the display's size, the language, the speed assist, the opening movie,
// the run timer, the ghost train, and the ways to the controls page and
// back.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "audio/sound_manager.h"
#include "base/frame_clock.h"
#include "base/persistent_state.h"
#include "base/settings.h"
#include "graphics/draw_list.h"
#include "graphics/page_words.h"
#include "graphics/sprite_ids.h"
#include "graphics/text.h"
#include "host/host.h"
#include "screens/level_pages.h"
#include "screens/options_layout.h"
#include "screens/options_page.h"
#include "screens/screens.h"

namespace {

// The rows are items 0 to 8 (OptionsRow), then the two signs; Up and Down
// go through all of them.
enum OptionsItem : int {
    ItemControls = kOptionsRowCount,
    ItemBack,
    OptionsItemCount,
};

constexpr int kRowPictureStepMs = 30;
constexpr int kRowPictureFrames = 25;
constexpr int kSideStepMs = 50;
constexpr int kSideFrames = 50;
constexpr int kSilentFrame = kRowPictureFrames;  // the bell and the notes at rest
// Past the right arrow buttons, with the right selector's width beyond.
constexpr int kRowSelectorRightX = kOptionsRightArrowX + 48;

struct OptionsRun {
    HostMainWindow* window;
    int mode;
    int modeCount;
    HostSize shown;  // the picture's size the page tells
    int resumeTo;    // the item a page over this one comes back to
};

HostSize shownSize() {
    HostMainWindow* window = hostActiveMainWindow();
    return window ? window->shownPictureSize() : HostSize{-1, -1};
}

bool isClick(const SDL_keysym& key) { return key.sym == SDLK_RETURN && returnWasClicked(); }

// The side of the value a click fell on: -1 left, +1 right, 0 neither (the
// row's picture and word).
int clickedSide() {
    if (inputState.x < kOptionsClickLeft) return 0;
    return inputState.x < kOptionsValueX ? -1 : +1;
}

void stepVolume(float& volume, double step) {
    volume = static_cast<float>(std::clamp(volume + step, kVolumeMin, kVolumeMax));
    applyVolumes();
}

void changeEffects(int side) {
    stepVolume(persistentState.effectsVolume, side * kVolumeStep);
    // A sample of the new volume; silence has none to give.
    if (volumeCarCount(persistentState.effectsVolume) > 0) playEffect(EffectLife);
}

void changeMusic(int side) { stepVolume(persistentState.musicVolume, side * kVolumeStep); }

void showScreenMode(MenuState& menu, const OptionsRun& run) {
    if (!run.window) return;
    run.window->applyVideoMode(run.mode, persistentState.fullScreen != 0);
    setUpOptionsPage(menu);
    menu.selected = RowScreenMode;
}

void setFullScreen(MenuState& menu, const OptionsRun& run, int fullScreen) {
    if (persistentState.fullScreen == fullScreen) return;
    persistentState.fullScreen = fullScreen;
    showScreenMode(menu, run);
}

// Left leads to full screen, Right to the window; each end does nothing.
void stepScreenMode(MenuState& menu, const OptionsRun& run, int side) { setFullScreen(menu, run, side < 0 ? 1 : 0); }

void stepVideoMode(MenuState& menu, OptionsRun& run, int side) {
    // A window without any mode offers nothing to step through.
    if (run.modeCount <= 0) return;
    run.mode = std::clamp(run.mode + side, 0, run.modeCount - 1);
    if (!run.window) return;
    run.window->applyVideoMode(run.mode, persistentState.fullScreen != 0);
    const HostSize size = run.window->currentVideoMode();
    // The pointer scaling divides by this size: only a real one is taken.
    if (size.width > 0 && size.height > 0) {
        persistentState.displayWidth = size.width;
        persistentState.displayHeight = size.height;
    }
    setUpOptionsPage(menu);
    menu.selected = RowDisplaySize;
}

void stepSpeed(int side) {
    gameSettings.speedPercent = clampSpeedPercent(gameSettings.speedPercent + side * kSpeedPercentStep);
}

// Left: the movie may be skipped; Right: it always plays in full.
void stepOpeningMovie(int side) { gameSettings.openingMovieAlways = side > 0; }

// Left hides the run timer, Right shows it; the same for the ghost train.
void stepRunTimer(int side) { gameSettings.runTimer = side > 0; }
void stepGhostTrain(int side) { gameSettings.ghostTrain = side > 0; }

// The language and controls pages stand over the options; whatever they
// end with leads back here (the program's end, asked for, is asked again
// at the next poll), to the item that opened them.
void openOver(OptionsRun& run, int item, std::unique_ptr<Screen> page) {
    run.resumeTo = item;
    pushScreen(std::move(page));
}

ScreenState backFromPage(MenuState& menu, ScreenState, void* context) {
    setUpOptionsPage(menu);
    menu.selected = static_cast<OptionsRun*>(context)->resumeTo;
    return ScreenState::Stay;
}

// Left (-1) or Right (+1) on the selected row.
void onSide(MenuState& menu, OptionsRun& run, int side) {
    switch (menu.selected) {
    case RowEffects: changeEffects(side); break;
    case RowMusic: changeMusic(side); break;
    case RowScreenMode: stepScreenMode(menu, run, side); break;
    case RowDisplaySize: stepVideoMode(menu, run, side); break;
    case RowSpeedAssist: stepSpeed(side); break;
    case RowOpeningMovie: stepOpeningMovie(side); break;
    case RowRunTimer: stepRunTimer(side); break;
    case RowGhostTrain: stepGhostTrain(side); break;
    default: break;
    }
}

ScreenState onChoose(MenuState& menu, OptionsRun& run, const SDL_keysym& key) {
    // A click on a row's value steps it the way of the half it fell on.
    if (isClick(key) && menu.selected < kOptionsRowCount && menu.selected != RowLanguage) {
        if (const int side = clickedSide(); side != 0) onSide(menu, run, side);
        return ScreenState::Stay;
    }
    switch (menu.selected) {
    case RowScreenMode: setFullScreen(menu, run, (persistentState.fullScreen + 1) & 1); break;
    case RowDisplaySize: stepVideoMode(menu, run, -1); break;
    case RowOpeningMovie: gameSettings.openingMovieAlways = !gameSettings.openingMovieAlways; break;
    case RowRunTimer: gameSettings.runTimer = !gameSettings.runTimer; break;
    case RowGhostTrain: gameSettings.ghostTrain = !gameSettings.ghostTrain; break;
    case RowLanguage: openOver(run, RowLanguage, languageScreen(menu)); break;
    case ItemControls: openOver(run, ItemControls, controlsScreen(menu)); break;
    case ItemBack: return ScreenState::MainMenu;
    default: break;  // a volume or the speed steps by its arrows
    }
    return ScreenState::Stay;
}

// A value told in words or numbers is painted on the page's canvas: after a
// change the page is laid out afresh, the selection kept, so it shows at once.
void showValueChange(MenuState& menu, int row) {
    if (row != RowSpeedAssist && row != RowOpeningMovie && row != RowRunTimer && row != RowGhostTrain) return;
    const int32_t selected = menu.selected;
    setUpOptionsPage(menu);
    menu.selected = selected;
}

ScreenState onKey(MenuState& menu, const SDL_keysym& key, void* context) {
    OptionsRun& run = *static_cast<OptionsRun*>(context);
    if (isChooseKey(key.sym)) {
        const int row = menu.selected;
        const ScreenState next = onChoose(menu, run, key);
        if (next == ScreenState::Stay) showValueChange(menu, row);
        return next;
    }
    switch (key.sym) {
    case SDLK_RIGHT:
        onSide(menu, run, +1);
        showValueChange(menu, menu.selected);
        break;
    case SDLK_LEFT:
        onSide(menu, run, -1);
        showValueChange(menu, menu.selected);
        break;
    case SDLK_UP: menu.selected = wrapSelection(menu.selected, -1, OptionsItemCount); break;
    case SDLK_DOWN: menu.selected = wrapSelection(menu.selected, +1, OptionsItemCount); break;
    case SDLK_ESCAPE: return ScreenState::MainMenu;
    default: break;
    }
    return ScreenState::Stay;
}

// Where a row stands between its ends: whether Left and Right still act.
struct RowEnds {
    bool left, right;
};

RowEnds rowEnds(int row, const OptionsRun& run) {
    const PersistentState& p = persistentState;
    switch (row) {
    case RowEffects: return {p.effectsVolume > kVolumeMin, p.effectsVolume < kVolumeMax};
    case RowMusic: return {p.musicVolume > kVolumeMin, p.musicVolume < kVolumeMax};
    case RowScreenMode: return {p.fullScreen == 0, p.fullScreen != 0};
    case RowDisplaySize: return {run.mode > 0, run.mode < run.modeCount - 1};
    case RowSpeedAssist:
        return {gameSettings.speedPercent > kSlowestSpeedPercent, gameSettings.speedPercent < kFullSpeedPercent};
    case RowOpeningMovie: return {gameSettings.openingMovieAlways, !gameSettings.openingMovieAlways};
    case RowRunTimer: return {gameSettings.runTimer, !gameSettings.runTimer};
    case RowGhostTrain: return {gameSettings.ghostTrain, !gameSettings.ghostTrain};
    default: return {false, false};
    }
}

bool rowHasArrows(int row) { return row != RowLanguage; }

void drawRowArrows(DrawList& list, int row, const OptionsRun& run) {
    const RowEnds ends = rowEnds(row, run);
    const int y = optionsRowY(row);
    pushFrame(list, SpriteArrowButtons, boundedFrame(SpriteArrowButtons, ends.left ? ArrowLeft : ArrowLeftUnavailable),
              kOptionsLeftArrowX, y);
    pushFrame(list, SpriteArrowButtons,
              boundedFrame(SpriteArrowButtons, ends.right ? ArrowRight : ArrowRightUnavailable), kOptionsRightArrowX,
              y);
}

void drawVolumeTrain(DrawList& list, float volume, int y) {
    const int cars = volumeCarCount(volume);
    const int frame = frameClock.now / kSideStepMs % kVolumeTrainFrames + kVolumeTrainFirstFrame;
    for (int i = 0; i < cars; ++i) {
        const int sprite = i == cars - 1 ? SpriteEngine : SpriteWagonFirst;
        pushFrame(list, sprite, boundedFrame(sprite, frame), volumeCarX(i), y);
    }
}

// The bell and the notes move while they sound and rest, crossed out, in
// silence.
void drawVolumePicture(DrawList& list, int sprite, float volume, int y) {
    const int frame =
        volumeCarCount(volume) == 0 ? kSilentFrame : frameClock.now / kRowPictureStepMs % kRowPictureFrames;
    pushFrame(list, sprite, boundedFrame(sprite, frame), kOptionsIconX, y);
}

// The rows are framed as a whole: the right selector stands past the right
// button, whatever the width of the row's word.
void drawSelector(MenuState& menu) {
    if (menu.selected >= 0 && menu.selected < kOptionsRowCount)
        drawSelectorFramingAt(menu, menu.selected, kRowSelectorRightX);
    else if (menu.selected == ItemControls)
        drawSelectorMirrored(menu, kOptionsControlsX);
    else if (menu.selected == ItemBack)
        drawSelectorMirrored(menu, menu.backItemX);
}

void drawFrame(MenuState& menu, void* context) {
    OptionsRun& run = *static_cast<OptionsRun*>(context);
    // The window resized by hand while the page is up: the page tells the
    // new size at once, the selection kept.
    if (const HostSize now = shownSize(); now.width != run.shown.width || now.height != run.shown.height) {
        run.shown = now;
        const int32_t selected = menu.selected;
        setUpOptionsPage(menu);
        menu.selected = selected;
        return;
    }
    DrawList& list = drawLists[menu.parity & 1];
    for (int row = 0; row < kOptionsRowCount; ++row)
        if (rowHasArrows(row)) drawRowArrows(list, row, run);
    drawVolumePicture(list, SpriteOptionEffects, persistentState.effectsVolume, optionsRowY(RowEffects));
    drawVolumePicture(list, SpriteOptionMusic, persistentState.musicVolume, optionsRowY(RowMusic));
    const int sideFrame = frameClock.now / kSideStepMs % kSideFrames;
    pushFrame(list, SpriteOptionLanguage, boundedFrame(SpriteOptionLanguage, sideFrame), kOptionsIconX,
              optionsRowY(RowLanguage));
    pushFrame(list, SpriteOptionVideoMode, boundedFrame(SpriteOptionVideoMode, sideFrame), kOptionsIconX,
              optionsRowY(RowDisplaySize));
    pushFrame(list, SpriteItemSpeed, boundedFrame(SpriteItemSpeed, sideFrame), kOptionsIconX,
              optionsRowY(RowSpeedAssist));
    pushFrame(list, SpriteOptionMovie, boundedFrame(SpriteOptionMovie, sideFrame), kOptionsIconX,
              optionsRowY(RowOpeningMovie));
    pushFrame(list, SpriteOptionTimer, boundedFrame(SpriteOptionTimer, sideFrame), kOptionsIconX,
              optionsRowY(RowRunTimer));
    pushFrame(list, SpriteOptionTimer, boundedFrame(SpriteOptionTimer, kGhostRowFirstFrame + sideFrame), kOptionsIconX,
              optionsRowY(RowGhostTrain));
    drawVolumeTrain(list, persistentState.effectsVolume, optionsRowY(RowEffects));
    drawVolumeTrain(list, persistentState.musicVolume, optionsRowY(RowMusic));
    drawSelector(menu);
}

// A page word onto the canvas with its left edge at x.
void drawWordFrom(PageWord word, int left, int y) {
    drawOnCanvas(SpritePageWords, left + spriteFrameWidth(SpritePageWords, word) / 2, y, word);
}

void drawWordAt(PageWord word, int x, int y) { drawOnCanvas(SpritePageWords, x, y, word); }

void drawCentredText(const char* text, int x, int rowY) {
    drawText(x - textWidth(text) / 2, rowY + kOptionsTextDrop, text, menuCanvas());
}

void drawDisplaySize() {
    char text[32];
    displaySizeText(text, sizeof text);
    drawCentredText(text, kOptionsValueX, optionsRowY(RowDisplaySize));
}

void drawRowValues() {
    drawWordAt(persistentState.fullScreen != 0 ? WordFullScreen : WordWindow, kOptionsValueX,
               optionsRowY(RowScreenMode));
    drawDisplaySize();
    char percent[16];
    std::snprintf(percent, sizeof percent, "%d %%", static_cast<int>(gameSettings.speedPercent));
    drawCentredText(percent, kOptionsValueX, optionsRowY(RowSpeedAssist));
    drawWordAt(gameSettings.openingMovieAlways ? WordMovieAlways : WordMovieSkippable, kOptionsValueX,
               optionsRowY(RowOpeningMovie));
    drawWordAt(WordLanguageName, kOptionsValueX, optionsRowY(RowLanguage));
    drawWordAt(gameSettings.runTimer ? WordTimerShown : WordTimerHidden, kOptionsValueX, optionsRowY(RowRunTimer));
    drawWordAt(gameSettings.ghostTrain ? WordTimerShown : WordTimerHidden, kOptionsValueX, optionsRowY(RowGhostTrain));
}

constexpr PageWord kRowWords[kOptionsRowCount] = {
    WordEffects,     WordMusic,        WordDisplay,  WordDisplaySize, WordLanguage,
    WordSpeedAssist, WordOpeningMovie, WordRunTimer, WordGhostTrain,
};

}  // namespace

int volumeCarCount(float volume) {
    // One car for each step of 12.8; the +1 keeps ten float steps of 12.8
    // (which sum to a hair under 128) at ten cars.
    const int cars = (static_cast<int>(10.0 * volume) + 1) / 128;
    return std::clamp(cars, 0, kVolumeMaxCars);
}

int volumeCarX(int car) { return kVolumeTrainX + kVolumeCarSpacing * car; }

void placeSignAndBack(MenuState& menu, int signItem, int word, int signX, int backItem, int backLeft, int y) {
    drawOnCanvas(SpritePageWords, signX, y, word);
    setHotspotFromFrame(signItem, SpritePageWords, word, signX, y);
    menu.backItemX = backLeft + spriteWidth(SpriteTextBack) / 2;
    drawOnCanvas(SpriteTextBack, menu.backItemX, y);
    setHotspotFromSprite(backItem, SpriteTextBack, menu.backItemX, y);
}

void displaySizeText(char* text, size_t size) {
    const HostSize shown = shownSize();
    std::snprintf(text, size, "%d x %d", shown.width, shown.height);
}

void setUpOptionsPage(MenuState& menu) {
    setHotspots(hotspotTable);
    menu.selected = ItemBack;
    drawOnCanvas(SpriteBackPages, kScreenCentreX, kScreenCentreY);
    drawOnCanvas(SpriteOptionsPage, kScreenCentreX, kScreenCentreY);
    for (int row = 0; row < kOptionsRowCount; ++row) {
        const int y = optionsRowY(row);
        drawWordFrom(kRowWords[row], kOptionsLabelLeft, y);
        setHotspotRect(row, kOptionsBoardLeft + 8, y - kOptionsRowHalfHeight, kOptionsBoardRight - 8,
                       y + kOptionsRowHalfHeight);
    }
    // The screen form's picture shows the form the game is in.
    drawOnCanvas(persistentState.fullScreen != 0 ? SpriteOptionFullScreen : SpriteOptionWindow, kOptionsIconX,
                 optionsRowY(RowScreenMode));
    drawRowValues();
    placeSignAndBack(menu, ItemControls, WordControls, kOptionsControlsX, ItemBack, kOptionsBackLeft, kOptionsSignsY);
    endHotspots(OptionsItemCount);
    presentPage(menu);
}

std::unique_ptr<Screen> optionsScreen(MenuState& menu) {
    auto run = std::make_shared<OptionsRun>(OptionsRun{hostActiveMainWindow(), 0, 0, shownSize(), ItemBack});
    if (run->window) {
        run->mode = run->window->currentVideoModeIndex();
        run->modeCount = run->window->videoModeCount();
    }
    setUpOptionsPage(menu);
    ScreenLoop loop{&menu, onKey, drawFrame, run.get(), true};
    loop.onResume = backFromPage;
    // Every change is kept on disk at once, whatever ends the program later.
    loop.onEnd = [](MenuState&, ScreenState, void*) {
        savePreferences();
        saveGameSettings();
    };
    return menuScreen(loop, run);
}

ScreenState runOptionsScreen(MenuState& menu) { return runScreens(optionsScreen(menu)); }
