// host/host_keys.h -- Qt key events turned into SDL 1.2 key events: the
// key symbol from the X keysym (or the scan code), the exact modifiers with
// each side of Shift, Ctrl, Alt and Meta apart, the lock keys and the
// character typed.
#pragma once

#include <SDL.h>

#include <cstdint>

#include <Qt>

class QKeyEvent;

// What the host remembers between key events: which side of each modifier
// is held (Qt only says "Ctrl", never which one) and the lock keys when the
// window system does not report them.
struct HostKeyboardState {
    uint32_t heldSides = 0;  // KMOD_LSHIFT .. KMOD_RMETA and KMOD_MODE bits
    bool capsLock = false;
    bool numLock = false;
};

// X modifier-mask bits of nativeModifiers() that carry the lock keys.
constexpr uint32_t kXLockMask = 0x02;
constexpr uint32_t kXNumLockMask = 0x10;

// SDL's key symbol for an X keysym; SDLK_UNKNOWN when it has none.
SDLKey hostKeySymFromXKeysym(uint32_t keysym);
// SDL's key symbol for an X key code (evdev scan code + 8).
SDLKey hostKeySymFromScanCode(uint32_t scanCode);
// Last resort for events without native data (synthesised, offscreen).
SDLKey hostKeySymFromQtKey(int key, Qt::KeyboardModifiers modifiers);

// Fills an SDL_KEYDOWN or SDL_KEYUP event for a Qt key press or release and
// updates the state. Returns false for events the game must not see: the
// auto-repeated press and release pairs Qt sends while a key is held.
bool hostTranslateKey(HostKeyboardState& state, const QKeyEvent& event, SDL_Event& out);
