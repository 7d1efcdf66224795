// tests/host/key_translation_test.cpp -- Qt key events to SDL 1.2 key events:
// symbols from keysyms, scan codes and Qt keys, modifiers by side, lock
// keys, characters and the dropped auto-repeat.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "host/host_keys.h"
#include "host/host_view.h"
#include "sdl_video_fixture.h"

namespace {

struct KeyStep {
    const char* what;
    bool press;
    int qtKey;
    Qt::KeyboardModifiers qtMods;
    quint32 scanCode;
    quint32 keysym;
    quint32 nativeMods;
    const char* text;
    bool autoRepeat;
    // Expected; pushed false means the event is dropped.
    bool pushed;
    SDLKey sym;
    uint32_t mod;
    Uint16 unicode;
};

QKeyEvent makeEvent(const KeyStep& s) {
    return QKeyEvent(s.press ? QEvent::KeyPress : QEvent::KeyRelease, s.qtKey, s.qtMods, s.scanCode, s.keysym,
                     s.nativeMods, QString::fromUtf8(s.text), s.autoRepeat);
}

void runSteps(const std::vector<KeyStep>& steps) {
    HostKeyboardState state;
    for (const KeyStep& s : steps) {
        SCOPED_TRACE(s.what);
        SDL_Event out{};
        const QKeyEvent event = makeEvent(s);
        ASSERT_EQ(hostTranslateKey(state, event, out), s.pushed);
        if (!s.pushed) continue;
        EXPECT_EQ(out.type, s.press ? SDL_KEYDOWN : SDL_KEYUP);
        EXPECT_EQ(out.key.state, s.press ? SDL_PRESSED : SDL_RELEASED);
        EXPECT_EQ(out.key.keysym.sym, s.sym);
        EXPECT_EQ(static_cast<uint32_t>(out.key.keysym.mod), s.mod);
        EXPECT_EQ(out.key.keysym.unicode, s.unicode);
    }
}

constexpr auto kNone = Qt::NoModifier;

// Single keys, each from a fresh state, as an X server delivers them.
TEST(KeyTranslation, SymbolsAndCharactersOfSingleKeys) {
    const std::vector<KeyStep> cases = {
        {"letter a", true, Qt::Key_A, kNone, 38, 'a', 0, "a", false, true, SDLK_a, 0, 'a'},
        {"letter z", true, Qt::Key_Z, kNone, 52, 'z', 0, "z", false, true, SDLK_z, 0, 'z'},
        {"digit 5", true, Qt::Key_5, kNone, 14, '5', 0, "5", false, true, SDLK_5, 0, '5'},
        {"space", true, Qt::Key_Space, kNone, 65, ' ', 0, " ", false, true, SDLK_SPACE, 0, ' '},
        {"return", true, Qt::Key_Return, kNone, 36, 0xff0d, 0, "\r", false, true, SDLK_RETURN, 0, 13},
        {"escape", true, Qt::Key_Escape, kNone, 9, 0xff1b, 0, "\x1b", false, true, SDLK_ESCAPE, 0, 27},
        {"backspace", true, Qt::Key_Backspace, kNone, 22, 0xff08, 0, "\b", false, true, SDLK_BACKSPACE, 0, 8},
        {"left", true, Qt::Key_Left, kNone, 113, 0xff51, 0, "", false, true, SDLK_LEFT, 0, 0},
        {"up", true, Qt::Key_Up, kNone, 111, 0xff52, 0, "", false, true, SDLK_UP, 0, 0},
        {"right", true, Qt::Key_Right, kNone, 114, 0xff53, 0, "", false, true, SDLK_RIGHT, 0, 0},
        {"down", true, Qt::Key_Down, kNone, 116, 0xff54, 0, "", false, true, SDLK_DOWN, 0, 0},
        {"F1", true, Qt::Key_F1, kNone, 67, 0xffbe, 0, "", false, true, SDLK_F1, 0, 0},
        {"F12", true, Qt::Key_F12, kNone, 96, 0xffc9, 0, "", false, true, SDLK_F12, 0, 0},
        {"delete", true, Qt::Key_Delete, kNone, 119, 0xffff, 0, "\x7f", false, true, SDLK_DELETE, 0, 127},
        {"e acute", true, Qt::Key_Eacute, kNone, 0, 0xe9, 0, "\xc3\xa9", false, true, static_cast<SDLKey>(0xe9), 0,
         0xe9},
        // A letter of another script reads as the Latin key at its place (so
        // the game's letter keys work on any layout) and types its own letter.
        {"cyrillic letter", true, 0x0416, kNone, 39, 0x6f6, 0, "\xd0\xb6", false, true, SDLK_s, 0, 0x436},
        {"unknown key, no scan code", true, 0, kNone, 0, 0x6f6, 0, "\xd0\xb6", false, true, SDLK_UNKNOWN, 0, 0x436},
        {"release carries no character", false, Qt::Key_A, kNone, 38, 'a', 0, "a", false, true, SDLK_a, 0, 0},
    };
    for (const KeyStep& c : cases) runSteps({c});
}

// The keypad's keys come back from Qt as ordinary keys; the game must see
// the keypad's own symbols whether Num Lock is on (digit keysyms), off
// (cursor keysyms) or only a scan code is known.
TEST(KeyTranslation, KeypadKeysKeepTheirOwnSymbols) {
    const auto kp = Qt::KeypadModifier;
    const std::vector<KeyStep> cases = {
        {"KP 8, Num Lock on", true, Qt::Key_8, kp, 80, 0xffb8, kXNumLockMask, "8", false, true, SDLK_KP8, KMOD_NUM,
         '8'},
        {"KP 8, Num Lock off", true, Qt::Key_Up, kp, 80, 0xff97, 0, "", false, true, SDLK_KP8, 0, 0},
        {"KP 0, Num Lock off", true, Qt::Key_Insert, kp, 90, 0xff9e, 0, "", false, true, SDLK_KP0, 0, 0},
        {"KP decimal, Num Lock off", true, Qt::Key_Delete, kp, 91, 0xff9f, 0, "", false, true, SDLK_KP_PERIOD, 0, 0},
        {"KP enter", true, Qt::Key_Enter, kp, 104, 0xff8d, 0, "\r", false, true, SDLK_KP_ENTER, 0, 13},
        {"KP plus", true, Qt::Key_Plus, kp, 86, 0xffab, 0, "+", false, true, SDLK_KP_PLUS, 0, '+'},
        {"KP 4 from the scan code alone", true, Qt::Key_Left, kp, 83, 0, 0, "", false, true, SDLK_KP4, 0, 0},
        {"KP 3 from Qt alone", true, Qt::Key_3, kp, 0, 0, 0, "3", false, true, SDLK_KP3, 0, '3'},
        {"digit 3 from Qt alone", true, Qt::Key_3, kNone, 0, 0, 0, "3", false, true, SDLK_3, 0, '3'},
        {"F12 from Qt alone", true, Qt::Key_F12, kNone, 0, 0, 0, "", false, true, SDLK_F12, 0, 0},
    };
    for (const KeyStep& c : cases) runSteps({c});
}

TEST(KeyTranslation, ShiftGivesTheSmallSymbolAndTheCapitalCharacter) {
    const auto sh = Qt::ShiftModifier;
    runSteps({
        {"left shift down", true, Qt::Key_Shift, kNone, 50, 0xffe1, 0, "", false, true, SDLK_LSHIFT, KMOD_LSHIFT, 0},
        {"A with shift", true, Qt::Key_A, sh, 38, 'A', 0x1, "A", false, true, SDLK_a, KMOD_LSHIFT, 'A'},
        {"left shift up", false, Qt::Key_Shift, sh, 50, 0xffe1, 0x1, "", false, true, SDLK_LSHIFT, 0, 0},
        {"right shift down", true, Qt::Key_Shift, kNone, 62, 0xffe2, 0, "", false, true, SDLK_RSHIFT, KMOD_RSHIFT, 0},
        {"B with right shift", true, Qt::Key_B, sh, 56, 'B', 0x1, "B", false, true, SDLK_b, KMOD_RSHIFT, 'B'},
    });
}

// Qt reports "Ctrl" for both sides; only the Ctrl keys' own events tell
// them apart, so the side is remembered until its release.
TEST(KeyTranslation, LeftAndRightCtrlStayApart) {
    const auto ctrl = Qt::ControlModifier;
    runSteps({
        {"right ctrl down", true, Qt::Key_Control, kNone, 105, 0xffe4, 0, "", false, true, SDLK_RCTRL, KMOD_RCTRL, 0},
        {"E with right ctrl", true, Qt::Key_E, ctrl, 26, 'e', 0x4, "\x05", false, true, SDLK_e, KMOD_RCTRL, 5},
        {"E up", false, Qt::Key_E, ctrl, 26, 'e', 0x4, "\x05", false, true, SDLK_e, KMOD_RCTRL, 0},
        {"right ctrl up", false, Qt::Key_Control, ctrl, 105, 0xffe4, 0x4, "", false, true, SDLK_RCTRL, 0, 0},
        {"left ctrl down", true, Qt::Key_Control, kNone, 37, 0xffe3, 0, "", false, true, SDLK_LCTRL, KMOD_LCTRL, 0},
        {"E with left ctrl", true, Qt::Key_E, ctrl, 26, 'e', 0x4, "\x05", false, true, SDLK_e, KMOD_LCTRL, 5},
        {"right ctrl too", true, Qt::Key_Control, ctrl, 105, 0xffe4, 0x4, "", false, true, SDLK_RCTRL,
         KMOD_LCTRL | KMOD_RCTRL, 0},
        {"left ctrl up", false, Qt::Key_Control, ctrl, 37, 0xffe3, 0x4, "", false, true, SDLK_LCTRL, KMOD_RCTRL, 0},
        // Qt no longer sees Ctrl (its release happened elsewhere): forgotten.
        {"X without ctrl", true, Qt::Key_X, kNone, 53, 'x', 0, "x", false, true, SDLK_x, 0, 'x'},
        // Ctrl held from before the window had the focus counts as the left.
        {"N with an unseen ctrl", true, Qt::Key_N, ctrl, 57, 'n', 0x4, "\x0e", false, true, SDLK_n, KMOD_LCTRL, 14},
    });
}

TEST(KeyTranslation, LockKeysComeFromTheNativeModifiers) {
    runSteps({
        {"caps lock on", true, Qt::Key_A, kNone, 38, 'a', kXLockMask, "A", false, true, SDLK_a, KMOD_CAPS, 'A'},
        {"num lock on", true, Qt::Key_B, kNone, 56, 'b', kXNumLockMask, "b", false, true, SDLK_b, KMOD_NUM, 'b'},
        {"both", true, Qt::Key_C, kNone, 54, 'c', kXLockMask | kXNumLockMask, "C", false, true, SDLK_c,
         KMOD_CAPS | KMOD_NUM, 'C'},
        {"neither", true, Qt::Key_D, kNone, 40, 'd', 0, "d", false, true, SDLK_d, 0, 'd'},
        // The server reports the state before the event; the lock key's own
        // press already shows the new state, as SDL does.
        {"caps lock pressed", true, Qt::Key_CapsLock, kNone, 66, 0xffe5, 0, "", false, true, SDLK_CAPSLOCK, KMOD_CAPS,
         0},
        {"caps lock released", false, Qt::Key_CapsLock, kNone, 66, 0xffe5, kXLockMask, "", false, true, SDLK_CAPSLOCK,
         KMOD_CAPS, 0},
    });
}

TEST(KeyTranslation, AutoRepeatedPairsAreDropped) {
    runSteps({
        {"down pressed", true, Qt::Key_Down, kNone, 116, 0xff54, 0, "", false, true, SDLK_DOWN, 0, 0},
        {"repeat release", false, Qt::Key_Down, kNone, 116, 0xff54, 0, "", true, false, SDLK_DOWN, 0, 0},
        {"repeat press", true, Qt::Key_Down, kNone, 116, 0xff54, 0, "", true, false, SDLK_DOWN, 0, 0},
        {"repeat release", false, Qt::Key_Down, kNone, 116, 0xff54, 0, "", true, false, SDLK_DOWN, 0, 0},
        {"repeat press", true, Qt::Key_Down, kNone, 116, 0xff54, 0, "", true, false, SDLK_DOWN, 0, 0},
        {"real release", false, Qt::Key_Down, kNone, 116, 0xff54, 0, "", false, true, SDLK_DOWN, 0, 0},
    });
}

// Through the view: the event reaches SDL's queue and SDL's modifier state
// follows, which pushed events alone would not do.
using ViewKeyTest = SdlVideoTest;

TEST_F(ViewKeyTest, KeysSentToTheViewArriveInSdlsQueueWithTheModState) {
    HostView view;
    QKeyEvent ctrlDown(QEvent::KeyPress, Qt::Key_Control, kNone, 105, 0xffe4, 0);
    QKeyEvent tabDown(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier, 23, 0xff09, 0x4, "\t");
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier, 23, 0xff09, 0x4, "\t", true);
    QCoreApplication::sendEvent(&view, &ctrlDown);
    QCoreApplication::sendEvent(&view, &tabDown);
    QCoreApplication::sendEvent(&view, &repeat);
    EXPECT_EQ(SDL_GetModState(), KMOD_RCTRL);

    SDL_Event e;
    ASSERT_TRUE(nextEvent(e));
    EXPECT_EQ(e.type, SDL_KEYDOWN);
    EXPECT_EQ(e.key.keysym.sym, SDLK_RCTRL);
    ASSERT_TRUE(nextEvent(e));
    EXPECT_EQ(e.key.keysym.sym, SDLK_TAB);  // not eaten by focus handling
    EXPECT_EQ(e.key.keysym.mod, KMOD_RCTRL);
    EXPECT_FALSE(nextEvent(e));  // the repeat never arrives
}

}  // namespace
