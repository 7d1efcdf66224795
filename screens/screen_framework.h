// screens/screen_framework.h -- what every menu screen shares: the menu and
// input state, the hotspot table, pointer translation, the animated pointer
// and selector arrows, and the menu page as a screen of the game's loop.
#pragma once

#include <SDL.h>
#include <cstdint>

#include <memory>

#include "base/screen_state.h"
#include "screens/screen_stack.h"

constexpr int kHotspotCapacity = 20;  // 19 items and the end marker
constexpr int kMaxPageItems = kHotspotCapacity - 1;
constexpr int32_t kHotspotEnd = -1;  // in x1: the list ends here

// The pages that come back on the item they were left on, for as long as
// the program runs.
enum class KeptPage : int { MainMenu, StartLevel, Difficulty, HighScores, Count };
constexpr int kKeptPageCount = static_cast<int>(KeptPage::Count);
constexpr int32_t kNoKeptItem = -1;

struct MenuState {
    int32_t selected = 0;
    int32_t parity = 0;
    int32_t chosenLevel = 0;
    int32_t backItemX = 0;
    int32_t litHighScoreRow = -1;  // the row the table lights next, -1 for none
    // Each page's item when it was last left, kNoKeptItem before it was.
    int32_t keptItems[kKeptPageCount] = {kNoKeptItem, kNoKeptItem, kNoKeptItem, kNoKeptItem};
    // The level page's chosen level when it was left, and the highest level
    // reached then: a level reached since is offered instead.
    int32_t keptLevel = kNoKeptItem;
    int32_t keptHighestLevel = kNoKeptItem;
};
static_assert(kKeptPageCount == 4, "one initial value for each kept page");

// The item page was left on when it is one of the count items that
// mayKeep accepts (any of them when null), else start.
int32_t keptItem(const MenuState& menu, KeptPage page, int32_t count, int32_t start,
                 bool (*mayKeep)(int32_t item) = nullptr);
void keepItem(MenuState& menu, KeptPage page, int32_t item);
// The menu's selected item, kept for page: what a page's onEnd calls.
void keepSelected(MenuState& menu, KeptPage page);

struct Hotspot {
    int32_t x1, y1, x2, y2;  // inclusive; x1 == -1 ends a list
    int32_t code;
    uint8_t active;
};

struct InputState {
    int32_t x = 400;
    int32_t y = 300;
    Hotspot* hotspots = nullptr;
};

extern MenuState menuState;
extern InputState inputState;
extern Hotspot hotspotTable[kHotspotCapacity];

// Every page's background is anchored at the middle of the game picture.
constexpr int kScreenCentreX = 512;
constexpr int kScreenCentreY = 384;

// Where the pointer starts and where resetPointer puts it.
constexpr int kPointerStartX = 400;
constexpr int kPointerStartY = 300;

void resetPointer();
// A list is at most kHotspotCapacity records long, its end marker included.
void setHotspots(Hotspot* list);
void translateEvent(SDL_Event& event, MenuState& menu);
void drawCursor(int parity);
// True when the last key event translated was a click turned into Return:
// a page can then act by where the pointer is, which a key cannot.
bool returnWasClicked();

// Index 0 to 18 only: record 19 is kept for the end marker.
void setHotspotFromSprite(int index, int spriteNumber, int cx, int cy);
// The same from one frame of a sprite (a page word, say).
void setHotspotFromFrame(int index, int spriteNumber, int frame, int cx, int cy);
// A fixed rectangle (edges inclusive), active, with code = index.
void setHotspotRect(int index, int x1, int y1, int x2, int y2);
// Writes the end marker after the last item; refuses (returns false) an
// index that would not leave room for it.
bool endHotspots(int count);
void drawSelectorBeside(MenuState& menu);
void drawSelectorMirrored(MenuState& menu, int cx);
// The mirrored arrows framing hotspot record `record` rather than the
// selected one (the options page frames a row's picture when one of its
// half-row buttons is selected).
void drawSelectorMirroredAt(MenuState& menu, int record, int cx);
// The left arrow as drawSelectorMirroredAt puts it, the right one at rightX:
// a row whose buttons stand right of its picture is framed as a whole.
void drawSelectorFramingAt(MenuState& menu, int record, int rightX);
void presentPage(MenuState& menu);
// A typed character is SDL's unicode value cut to 7 bits: the font holds
// no more.
constexpr int kTypedCharMask = 0x7F;
inline char typedCharacter(int unicode) { return static_cast<char>(unicode & kTypedCharMask); }
// True when the font can show the (masked) character, or it is the space.
bool isTypeable(int ch);
void saveScreenshot();

// The menu canvas (frame 0 of sprite 42) that pages are composed on; null
// while the bank holds no canvas.
SDL_Surface* menuCanvas();
// Frame 0 of a sprite onto the menu canvas, by its hot spot.
void drawOnCanvas(int spriteNumber, int x, int y, int frame = 0);
// frame, or frame wrapped into the sprite's frame count when the picture
// has fewer frames than its animation asks for (0 for an empty sprite).
int boundedFrame(int spriteNumber, int frame);
// The pointer and selector frame: (now / 50) mod 20.
int selectorFrame();
// Width and height of frame 0 of a sprite; 0 and 0 when it has none.
int spriteWidth(int spriteNumber);
int spriteHeight(int spriteNumber);
// The same of any frame; 0 and 0 for a frame it does not have.
int spriteFrameWidth(int spriteNumber, int frame);
int spriteFrameHeight(int spriteNumber, int frame);
// One item of a page's column: its picture and the y of its anchor point.
struct PageItem {
    int sprite;
    int y;
};
// Draws each item's picture onto the canvas at (x, y) and makes it hotspot
// i from that picture; the end marker is left to the caller.
void placeColumn(const PageItem* items, int count, int x);

// Return, Space and the keypad's Enter all choose the selected item.
bool isChooseKey(SDLKey sym);
// Up and Down through items 0 to count - 1, wrapping at both ends.
int32_t wrapSelection(int32_t selected, int step, int count);

// The menu page: takes each event (translateEvent, focus, keys with the
// click and F12, quit, user events), then draws one frame when none waits.
// onKey returns ScreenState::Stay to go on, or the next screen. drawFrame pushes the
// screen's animated pictures; the pointer is drawn after it when showPointer.
// A key may also push a screen over the page (pushScreen): when it ends,
// onResume (if any) hears its result and returns what the page does next.
// onEnd (if any) runs as the page ends, with the result it ends with.
struct ScreenLoop {
    MenuState* menu;
    ScreenState (*onKey)(MenuState& menu, const SDL_keysym& key, void* context);
    void (*drawFrame)(MenuState& menu, void* context);
    void* context;
    bool showPointer;
    // When set and true, F12 goes to onKey like any key (a key being
    // chosen for an action) instead of taking a screenshot.
    bool (*takesEveryKey)(void* context) = nullptr;
    // When set and true, the keyboard's keys reach onKey as they are (a name
    // being typed); otherwise a key given to a direction, the pause menu or
    // the screenshot arrives as the arrow, Escape or F12 (menu_keys.h).
    bool (*typesText)(void* context) = nullptr;
    ScreenState (*onResume)(MenuState& menu, ScreenState result, void* context) = nullptr;
    void (*onEnd)(MenuState& menu, ScreenState result, void* context) = nullptr;
    // With idleMs above 0: after that long without any event from the
    // player, the loop returns onIdle.
    int idleMs = 0;
    ScreenState onIdle = ScreenState::Stay;
};
// The page as a screen of the loop; keep is whatever the context needs kept
// while it runs (freed when the screen goes).
std::unique_ptr<Screen> menuScreen(const ScreenLoop& loop, std::shared_ptr<void> keep = {});
// Runs the page on the loop until it ends.
ScreenState runScreenLoop(const ScreenLoop& loop);
