// screens/menu_keys.cpp -- the chosen controls turned into the menus' arrows,
// Escape and F12.
#include "screens/menu_keys.h"

#include "base/settings.h"
#include "host/host.h"
#include "screens/screen_framework.h"

namespace {

// The menus' meaning of an action, 0 for one that has none there.
int32_t menuKeyOfAction(ControlAction action) {
    switch (action) {
    case ControlUp:
    case ControlDown:
    case ControlLeft:
    case ControlRight:
    case ControlPauseMenu:
    case ControlScreenshot: return defaultControlKey(action);
    default: return 0;
    }
}

bool isDirection(ControlAction action) { return action >= ControlUp && action <= ControlRight; }

}  // namespace

void followChosenControls(SDL_keysym& key, MenuKeys which) {
    if (key.sym == SDLK_RETURN && returnWasClicked()) return;
    switch (hostPadControlOf(key)) {
    case HostPadNone: {
        if (which == MenuKeys::PadOnly) return;
        const int32_t menuKey = menuKeyOfAction(actionOfKey(gameSettings, key.sym));
        if (menuKey == 0 || menuKey == key.sym) return;
        key.sym = static_cast<SDLKey>(menuKey);
        key.unicode = 0;  // no longer the letter it typed
        key.mod = KMOD_NONE;
        return;
    }
    case HostPadButton: {
        const ControlAction action = actionOfPadButton(gameSettings, hostPadButtonOf(key));
        const int32_t menuKey = menuKeyOfAction(action);
        if (menuKey == 0) return;
        key.sym = static_cast<SDLKey>(menuKey);
        // The pages that read the pad's controls (the name entry's letters)
        // take it as the stick or the back button it stands for.
        if (isDirection(action)) key.scancode = HostPadDirection;
        if (action == ControlPauseMenu) key.scancode = HostPadBack;
        return;
    }
    // The pad's stick, hat, first two buttons and Start stay the menus'.
    default: return;
    }
}
