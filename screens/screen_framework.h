// screens/screen_framework.h -- what every menu screen shares: the menu and
// input state, the hotspot table, pointer translation, the animated pointer
// and selector arrows, and the common screen loop.
#pragma once

#include <SDL.h>
#include <cstdint>

#include "core/screen_state.h"

constexpr int kHotspotCapacity = 20;  // 19 items and the end marker

struct MenuState {
    int32_t selected = 0;
    int32_t parity = 0;
    int32_t chosenLevel = 0;
    int32_t backItemX = 0;
};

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

void resetPointer();
void setHotspots(Hotspot* list);
void translateEvent(SDL_Event& event, MenuState& menu);
void drawCursor(int parity);

void setHotspotFromSprite(int index, int spriteNumber, int cx, int cy);
// Writes the end marker after the last item; refuses (returns false) an
// index that would not leave room for it.
bool endHotspots(int count);
void drawSelectorBeside(MenuState& menu);
void drawSelectorMirrored(MenuState& menu, int cx);
void presentPage(MenuState& menu);
bool isTypeable(int ch);
void saveScreenshot();

// The common loop: drains the queue (translateEvent, focus, keys with the
// click and F12, quit, user events), then draws one frame when it is empty.
// onKey returns 0 to go on, or the ScreenState to return. drawFrame pushes the
// screen's animated pictures; the pointer is drawn after it when showPointer.
struct ScreenLoop {
    MenuState* menu;
    ScreenState (*onKey)(MenuState& menu, const SDL_keysym& key, void* context);
    void (*drawFrame)(MenuState& menu, void* context);
    void* context;
    bool showPointer;
};
ScreenState runScreenLoop(const ScreenLoop& loop);
