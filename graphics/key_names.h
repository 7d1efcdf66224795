// graphics/key_names.h -- which page word names a key of the keyboard in the
// player's language: the named keys (Space, Enter, Escape, the modifiers, the
// keypad's and the editing keys); letters, digits and F1 to F12 are written
// as keyboards print them (their label made here), and the arrows are drawn.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "graphics/page_words.h"

// The arrow keys are shown by the straight arrows among the hint's pictures
// (sprite 15), in no language: the frame of a key's, -1 for another key.
constexpr int arrowKeyFrame(int32_t key) {
    switch (key) {
    case SDLK_RIGHT: return 1;
    case SDLK_DOWN: return 4;
    case SDLK_LEFT: return 7;
    case SDLK_UP: return 10;
    default: return -1;
    }
}

// The name of a key without a word of its own (letters, digits, F1 to F12,
// the rarer keys) as the bitmap font can show it: SDL's name in capitals,
// or its number when the name holds a letter the font lacks or is wider
// than `room`.
void keyLabel(int32_t key, char* out, size_t size, int room);

// The word of a named key, kPageWordCount for a key without one.
constexpr PageWord keyNameWord(int32_t key) {
    if (key >= SDLK_KP0 && key <= SDLK_KP_EQUALS) return static_cast<PageWord>(WordKeypad0 + (key - SDLK_KP0));
    switch (key) {
    case SDLK_SPACE: return WordKeySpace;
    case SDLK_RETURN: return WordKeyReturn;
    case SDLK_ESCAPE: return WordKeyEscape;
    case SDLK_TAB: return WordKeyTab;
    case SDLK_BACKSPACE: return WordKeyBackspace;
    case SDLK_LSHIFT: return WordKeyLeftShift;
    case SDLK_RSHIFT: return WordKeyRightShift;
    case SDLK_LCTRL: return WordKeyLeftCtrl;
    case SDLK_RCTRL: return WordKeyRightCtrl;
    case SDLK_LALT: return WordKeyLeftAlt;
    case SDLK_RALT: return WordKeyRightAlt;
    case SDLK_PAGEUP: return WordKeyPageUp;
    case SDLK_PAGEDOWN: return WordKeyPageDown;
    case SDLK_HOME: return WordKeyHome;
    case SDLK_END: return WordKeyEnd;
    case SDLK_INSERT: return WordKeyInsert;
    case SDLK_DELETE: return WordKeyDelete;
    case SDLK_CAPSLOCK: return WordKeyCapsLock;
    default: return kPageWordCount;
    }
}
static_assert(WordKeypadEquals - WordKeypad0 == SDLK_KP_EQUALS - SDLK_KP0);
