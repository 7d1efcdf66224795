// host/host_keys.cpp -- key symbols, modifiers and characters of Qt key
// events, as the game's SDL 1.2 key tables expect them.
#include "host/host_keys.h"

#include <QKeyEvent>

#include "host/host.h"

namespace {

struct KeyPair {
    uint32_t from;
    SDLKey to;
};

// X keysyms of the function, cursor, keypad and modifier keys. The keypad's
// cursor keysyms (Num Lock off) give the same symbols as its digits, as
// SDL's own X11 driver does.
constexpr KeyPair kXKeysyms[] = {
    {0xff08, SDLK_BACKSPACE},
    {0xff09, SDLK_TAB},
    {0xff0b, SDLK_CLEAR},
    {0xff0d, SDLK_RETURN},
    {0xff13, SDLK_PAUSE},
    {0xff14, SDLK_SCROLLOCK},
    {0xff15, SDLK_SYSREQ},
    {0xff1b, SDLK_ESCAPE},
    {0xffff, SDLK_DELETE},
    {0xff50, SDLK_HOME},
    {0xff51, SDLK_LEFT},
    {0xff52, SDLK_UP},
    {0xff53, SDLK_RIGHT},
    {0xff54, SDLK_DOWN},
    {0xff55, SDLK_PAGEUP},
    {0xff56, SDLK_PAGEDOWN},
    {0xff57, SDLK_END},
    {0xff61, SDLK_PRINT},
    {0xff63, SDLK_INSERT},
    {0xff65, SDLK_UNDO},
    {0xff67, SDLK_MENU},
    {0xff6a, SDLK_HELP},
    {0xff6b, SDLK_BREAK},
    {0xff7e, SDLK_MODE},
    {0xfe03, SDLK_MODE},
    {0xff7f, SDLK_NUMLOCK},
    // Keypad with Num Lock on.
    {0xffb0, SDLK_KP0},
    {0xffb1, SDLK_KP1},
    {0xffb2, SDLK_KP2},
    {0xffb3, SDLK_KP3},
    {0xffb4, SDLK_KP4},
    {0xffb5, SDLK_KP5},
    {0xffb6, SDLK_KP6},
    {0xffb7, SDLK_KP7},
    {0xffb8, SDLK_KP8},
    {0xffb9, SDLK_KP9},
    {0xffae, SDLK_KP_PERIOD},
    {0xffac, SDLK_KP_PERIOD},
    {0xffaf, SDLK_KP_DIVIDE},
    {0xffaa, SDLK_KP_MULTIPLY},
    {0xffad, SDLK_KP_MINUS},
    {0xffab, SDLK_KP_PLUS},
    {0xff8d, SDLK_KP_ENTER},
    {0xffbd, SDLK_KP_EQUALS},
    // Keypad with Num Lock off.
    {0xff9e, SDLK_KP0},
    {0xff9c, SDLK_KP1},
    {0xff99, SDLK_KP2},
    {0xff9b, SDLK_KP3},
    {0xff96, SDLK_KP4},
    {0xff9d, SDLK_KP5},
    {0xff98, SDLK_KP6},
    {0xff95, SDLK_KP7},
    {0xff97, SDLK_KP8},
    {0xff9a, SDLK_KP9},
    {0xff9f, SDLK_KP_PERIOD},
    // Modifiers.
    {0xffe1, SDLK_LSHIFT},
    {0xffe2, SDLK_RSHIFT},
    {0xffe3, SDLK_LCTRL},
    {0xffe4, SDLK_RCTRL},
    {0xffe5, SDLK_CAPSLOCK},
    {0xffe7, SDLK_LMETA},
    {0xffe8, SDLK_RMETA},
    {0xffe9, SDLK_LALT},
    {0xffea, SDLK_RALT},
    {0xffeb, SDLK_LSUPER},
    {0xffec, SDLK_RSUPER},
};

// X key codes of a standard keyboard, for events that carry a scan code but
// no keysym.
constexpr KeyPair kScanCodes[] = {
    {9, SDLK_ESCAPE},      {22, SDLK_BACKSPACE}, {23, SDLK_TAB},         {36, SDLK_RETURN},    {37, SDLK_LCTRL},
    {50, SDLK_LSHIFT},     {62, SDLK_RSHIFT},    {63, SDLK_KP_MULTIPLY}, {64, SDLK_LALT},      {65, SDLK_SPACE},
    {66, SDLK_CAPSLOCK},   {67, SDLK_F1},        {68, SDLK_F2},          {69, SDLK_F3},        {70, SDLK_F4},
    {71, SDLK_F5},         {72, SDLK_F6},        {73, SDLK_F7},          {74, SDLK_F8},        {75, SDLK_F9},
    {76, SDLK_F10},        {77, SDLK_NUMLOCK},   {78, SDLK_SCROLLOCK},   {79, SDLK_KP7},       {80, SDLK_KP8},
    {81, SDLK_KP9},        {82, SDLK_KP_MINUS},  {83, SDLK_KP4},         {84, SDLK_KP5},       {85, SDLK_KP6},
    {86, SDLK_KP_PLUS},    {87, SDLK_KP1},       {88, SDLK_KP2},         {89, SDLK_KP3},       {90, SDLK_KP0},
    {91, SDLK_KP_PERIOD},  {95, SDLK_F11},       {96, SDLK_F12},         {104, SDLK_KP_ENTER}, {105, SDLK_RCTRL},
    {106, SDLK_KP_DIVIDE}, {107, SDLK_PRINT},    {108, SDLK_RALT},       {110, SDLK_HOME},     {111, SDLK_UP},
    {112, SDLK_PAGEUP},    {113, SDLK_LEFT},     {114, SDLK_RIGHT},      {115, SDLK_END},      {116, SDLK_DOWN},
    {117, SDLK_PAGEDOWN},  {118, SDLK_INSERT},   {119, SDLK_DELETE},     {127, SDLK_PAUSE},    {133, SDLK_LSUPER},
    {134, SDLK_RSUPER},    {135, SDLK_MENU},
};

constexpr KeyPair kQtKeys[] = {
    {Qt::Key_Escape, SDLK_ESCAPE},
    {Qt::Key_Tab, SDLK_TAB},
    {Qt::Key_Backspace, SDLK_BACKSPACE},
    {Qt::Key_Return, SDLK_RETURN},
    {Qt::Key_Enter, SDLK_KP_ENTER},
    {Qt::Key_Insert, SDLK_INSERT},
    {Qt::Key_Delete, SDLK_DELETE},
    {Qt::Key_Pause, SDLK_PAUSE},
    {Qt::Key_Print, SDLK_PRINT},
    {Qt::Key_Home, SDLK_HOME},
    {Qt::Key_End, SDLK_END},
    {Qt::Key_Left, SDLK_LEFT},
    {Qt::Key_Up, SDLK_UP},
    {Qt::Key_Right, SDLK_RIGHT},
    {Qt::Key_Down, SDLK_DOWN},
    {Qt::Key_PageUp, SDLK_PAGEUP},
    {Qt::Key_PageDown, SDLK_PAGEDOWN},
    {Qt::Key_Shift, SDLK_LSHIFT},
    {Qt::Key_Control, SDLK_LCTRL},
    {Qt::Key_Alt, SDLK_LALT},
    {Qt::Key_Meta, SDLK_LMETA},
    {Qt::Key_AltGr, SDLK_MODE},
    {Qt::Key_CapsLock, SDLK_CAPSLOCK},
    {Qt::Key_NumLock, SDLK_NUMLOCK},
    {Qt::Key_ScrollLock, SDLK_SCROLLOCK},
    {Qt::Key_Menu, SDLK_MENU},
};

SDLKey lookUp(const KeyPair* table, size_t count, uint32_t code) {
    for (size_t i = 0; i < count; ++i)
        if (table[i].from == code) return table[i].to;
    return SDLK_UNKNOWN;
}

template <size_t N>
SDLKey lookUp(const KeyPair (&table)[N], uint32_t code) {
    return lookUp(table, N, code);
}

// The modifier bit a modifier key holds, 0 for other keys.
uint32_t modifierBit(SDLKey sym) {
    switch (sym) {
    case SDLK_LSHIFT: return KMOD_LSHIFT;
    case SDLK_RSHIFT: return KMOD_RSHIFT;
    case SDLK_LCTRL: return KMOD_LCTRL;
    case SDLK_RCTRL: return KMOD_RCTRL;
    case SDLK_LALT: return KMOD_LALT;
    case SDLK_RALT: return KMOD_RALT;
    case SDLK_LMETA:
    case SDLK_LSUPER: return KMOD_LMETA;
    case SDLK_RMETA:
    case SDLK_RSUPER: return KMOD_RMETA;
    case SDLK_MODE: return KMOD_MODE;
    default: return 0;
    }
}

struct ModifierGroup {
    Qt::KeyboardModifier qt;
    uint32_t left;
    uint32_t right;
};

constexpr ModifierGroup kGroups[] = {
    {Qt::ShiftModifier, KMOD_LSHIFT, KMOD_RSHIFT},
    {Qt::ControlModifier, KMOD_LCTRL, KMOD_RCTRL},
    {Qt::AltModifier, KMOD_LALT, KMOD_RALT},
    {Qt::MetaModifier, KMOD_LMETA, KMOD_RMETA},
};

// Qt's word on which modifiers are down is taken for every group but the one
// whose own key this event is: a release left unseen (the window lost the
// focus meanwhile) must not keep Ctrl held for ever, and a Ctrl pressed
// before the window had the focus counts as the left one.
void reconcileWithQt(HostKeyboardState& state, Qt::KeyboardModifiers qtMods, uint32_t ownBit) {
    for (const ModifierGroup& g : kGroups) {
        const uint32_t both = g.left | g.right;
        if (ownBit & both) continue;
        if (!(qtMods & g.qt))
            state.heldSides &= ~both;
        else if (!(state.heldSides & both))
            state.heldSides |= g.left;
    }
}

}  // namespace

SDLKey hostKeySymFromXKeysym(uint32_t keysym) {
    if (keysym >= 'A' && keysym <= 'Z') return static_cast<SDLKey>(keysym + ('a' - 'A'));
    // Latin-1 capitals (but the multiplication sign) map to their small forms,
    // as the unshifted key reads.
    if (keysym >= 0xc0 && keysym <= 0xde && keysym != 0xd7) return static_cast<SDLKey>(keysym + 0x20);
    if (keysym >= 0x20 && keysym <= 0x7e) return static_cast<SDLKey>(keysym);
    if (keysym >= 0xa0 && keysym <= 0xff) return static_cast<SDLKey>(keysym);
    // F1 .. F15 are consecutive in both.
    if (keysym >= 0xffbe && keysym <= 0xffcc) return static_cast<SDLKey>(SDLK_F1 + (keysym - 0xffbe));
    return lookUp(kXKeysyms, keysym);
}

SDLKey hostKeySymFromScanCode(uint32_t scanCode) {
    static constexpr char kLetterRows[][11] = {"1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static constexpr uint32_t kRowStarts[] = {10, 24, 38, 52};
    for (int row = 0; row < 4; ++row) {
        const uint32_t start = kRowStarts[row];
        const uint32_t length = static_cast<uint32_t>(std::char_traits<char>::length(kLetterRows[row]));
        if (scanCode >= start && scanCode < start + length)
            return static_cast<SDLKey>(kLetterRows[row][scanCode - start]);
    }
    return lookUp(kScanCodes, scanCode);
}

SDLKey hostKeySymFromQtKey(int key, Qt::KeyboardModifiers modifiers) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        if (modifiers & Qt::KeypadModifier) return static_cast<SDLKey>(SDLK_KP0 + (key - Qt::Key_0));
        return static_cast<SDLKey>(SDLK_0 + (key - Qt::Key_0));
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<SDLKey>(SDLK_a + (key - Qt::Key_A));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F15) return static_cast<SDLKey>(SDLK_F1 + (key - Qt::Key_F1));
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return static_cast<SDLKey>(key);
    return lookUp(kQtKeys, static_cast<uint32_t>(key));
}

bool hostTranslateKey(HostKeyboardState& state, const QKeyEvent& event, SDL_Event& out) {
    // The game never turns key repeat on: a held key is one press and one
    // release, whatever the window system repeats in between.
    if (event.isAutoRepeat()) return false;
    const bool press = event.type() == QEvent::KeyPress;

    // Keysyms of other scripts have no SDL symbol: the scan code then gives
    // the Latin key at that place, so letter keys work on any layout.
    SDLKey sym = SDLK_UNKNOWN;
    if (event.nativeVirtualKey() != 0) sym = hostKeySymFromXKeysym(event.nativeVirtualKey());
    if (sym == SDLK_UNKNOWN && event.nativeScanCode() != 0) sym = hostKeySymFromScanCode(event.nativeScanCode());
    if (sym == SDLK_UNKNOWN) sym = hostKeySymFromQtKey(event.key(), event.modifiers());

    const uint32_t ownBit = modifierBit(sym);
    if (ownBit) {
        if (press)
            state.heldSides |= ownBit;
        else
            state.heldSides &= ~ownBit;
    }
    reconcileWithQt(state, event.modifiers(), ownBit);

    // The lock keys as they were before this event, when the window system
    // says; a press of the lock key itself toggles it, as SDL reports.
    const bool native = event.nativeVirtualKey() != 0 || event.nativeScanCode() != 0;
    if (native) {
        state.capsLock = (event.nativeModifiers() & kXLockMask) != 0;
        state.numLock = (event.nativeModifiers() & kXNumLockMask) != 0;
    }
    if (press && sym == SDLK_CAPSLOCK) state.capsLock = !state.capsLock;
    if (press && sym == SDLK_NUMLOCK) state.numLock = !state.numLock;

    uint32_t mod = state.heldSides;
    if (state.capsLock) mod |= KMOD_CAPS;
    if (state.numLock) mod |= KMOD_NUM;

    out = SDL_Event{};
    out.type = press ? SDL_KEYDOWN : SDL_KEYUP;
    out.key.type = out.type;
    out.key.state = press ? SDL_PRESSED : SDL_RELEASED;
    out.key.keysym.scancode = static_cast<Uint8>(event.nativeScanCode() & 0xff);
    out.key.keysym.sym = sym;
    out.key.keysym.mod = static_cast<SDLMod>(mod);
    // Characters come with presses only, one UTF-16 unit, as SDL 1.2 gives.
    const QString text = event.text();
    if (press && !text.isEmpty()) out.key.keysym.unicode = text.at(0).unicode();
    return true;
}

int hostTopLetterRowColumn(const SDL_keysym& key) {
    // X key codes 24 to 35: the row from Q (A on a French keyboard) to the
    // right bracket of a standard keyboard.
    constexpr int kFirst = 24;
    constexpr int kLast = 35;
    const int code = key.scancode;
    return code >= kFirst && code <= kLast ? code - kFirst : -1;
}
