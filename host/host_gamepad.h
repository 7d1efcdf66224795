// host/host_gamepad.h -- gamepads as the keyboard: the one table that
// turns the left stick, the hat and the buttons into the arrow keys, Return
// and Escape, and the repeat of a held direction while a menu runs.
#pragma once

#include <SDL.h>

#include <cstdint>

enum class PadInput : uint8_t { Axis, Hat, Button };

// The keys a pad presses. Each is held while any control bound to it is held
// on any pad; Escape comes twice, from the second button and from Start, so
// the name entry can tell "delete" from "done".
enum PadKey : uint8_t {
    PadKeyUp,
    PadKeyDown,
    PadKeyLeft,
    PadKeyRight,
    PadKeyAccept,  // Return, from the first button
    PadKeyBack,    // Escape, from the second button
    PadKeyStart,   // Escape, from Start
    // The buttons the menus leave alone, each a key of its own that an
    // action of play can be given (kPadFreeButtons).
    PadKeyFreeButtonFirst,
    PadKeyCount = PadKeyFreeButtonFirst + 12
};

inline constexpr uint8_t kPadFreeButtons[PadKeyCount - PadKeyFreeButtonFirst] = {2,  3,  4,  5,  6,  8,
                                                                                 10, 11, 12, 13, 14, 15};

struct PadBinding {
    PadInput input;
    uint8_t number;  // the axis, hat or button
    int8_t side;     // axis: -1 or +1; hat: its SDL_HAT_ bit; button: 0
    PadKey key;
};

// The whole mapping, in one place.
inline constexpr PadBinding kPadBindings[] = {
    // Left stick: axis 0 across, axis 1 down (negative is up).
    {PadInput::Axis, 0, -1, PadKeyLeft},
    {PadInput::Axis, 0, +1, PadKeyRight},
    {PadInput::Axis, 1, -1, PadKeyUp},
    {PadInput::Axis, 1, +1, PadKeyDown},
    // The hat (the cross of the pad); a diagonal holds two arrows.
    {PadInput::Hat, 0, SDL_HAT_UP, PadKeyUp},
    {PadInput::Hat, 0, SDL_HAT_DOWN, PadKeyDown},
    {PadInput::Hat, 0, SDL_HAT_LEFT, PadKeyLeft},
    {PadInput::Hat, 0, SDL_HAT_RIGHT, PadKeyRight},
    {PadInput::Button, 0, 0, PadKeyAccept},
    {PadInput::Button, 1, 0, PadKeyBack},
    // Start has no fixed number: 7 on pads of the Xbox layout, 9 on the
    // PlayStation layout and most plain USB pads.
    {PadInput::Button, 7, 0, PadKeyStart},
    {PadInput::Button, 9, 0, PadKeyStart},
    {PadInput::Button, 2, 0, static_cast<PadKey>(PadKeyFreeButtonFirst + 0)},
    {PadInput::Button, 3, 0, static_cast<PadKey>(PadKeyFreeButtonFirst + 1)},
    {PadInput::Button, 4, 0, static_cast<PadKey>(PadKeyFreeButtonFirst + 2)},
    {PadInput::Button, 5, 0, static_cast<PadKey>(PadKeyFreeButtonFirst + 3)},
    {PadInput::Button, 6, 0, static_cast<PadKey>(PadKeyFreeButtonFirst + 4)},
    {PadInput::Button, 8, 0, static_cast<PadKey>(PadKeyFreeButtonFirst + 5)},
    {PadInput::Button, 10, 0, static_cast<PadKey>(PadKeyFreeButtonFirst + 6)},
    {PadInput::Button, 11, 0, static_cast<PadKey>(PadKeyFreeButtonFirst + 7)},
    {PadInput::Button, 12, 0, static_cast<PadKey>(PadKeyFreeButtonFirst + 8)},
    {PadInput::Button, 13, 0, static_cast<PadKey>(PadKeyFreeButtonFirst + 9)},
    {PadInput::Button, 14, 0, static_cast<PadKey>(PadKeyFreeButtonFirst + 10)},
    {PadInput::Button, 15, 0, static_cast<PadKey>(PadKeyFreeButtonFirst + 11)},
};
inline constexpr int kPadBindingCount = static_cast<int>(sizeof kPadBindings / sizeof kPadBindings[0]);
static_assert(kPadBindingCount <= 32, "held bindings are one 32-bit set per pad");

// A stick counts as pushed beyond a quarter of its travel, and as let go
// only once back within three sixteenths: a stick resting near the edge of
// the dead zone does not chatter presses into a menu.
inline constexpr int kPadPushedAt = 8192;
inline constexpr int kPadReleasedBelow = 6144;

// A direction held while a menu runs presses again after this long, then
// at this pace, as a keyboard's repeat would.
inline constexpr uint32_t kPadRepeatDelayMs = 400;
inline constexpr uint32_t kPadRepeatIntervalMs = 150;

inline constexpr int kMaxPads = 16;
inline constexpr int kPadQueueCapacity = 32;

// What the pads hold, which keys were sent, and the key events waiting to be
// handed to the game.
struct PadState {
    uint32_t held[kMaxPads] = {};  // a bit per binding
    uint32_t sent = 0;             // a bit per PadKey: pressed as far as the game knows
    bool repeat = false;
    int repeatKey = -1;  // the PadKey that repeats, -1 for none
    uint32_t nextRepeatAt = 0;
    SDL_Event queue[kPadQueueCapacity] = {};
    int queueHead = 0;
    int queueCount = 0;
};

// True for the SDL joystick events, which the game never sees as such.
bool padIsJoystickEvent(const SDL_Event& event);
// Takes a joystick event: the keys whose controls changed are released or
// pressed (releases first), as key events in the queue.
void padTakeJoystickEvent(PadState& state, const SDL_Event& event, uint32_t now);
// Queues the repeat of a held direction when it is due.
void padTick(PadState& state, uint32_t now);
// Switches the repeat on or off; returns the previous setting. A direction
// already held when the repeat comes on does not repeat until pressed again,
// as a key held into a menu does not.
bool padSetRepeat(PadState& state, bool on);
// The next queued key event; false when there is none.
bool padNextEvent(PadState& state, SDL_Event& out);

// The next event for the game: a pad's queued key first, then SDL's queue,
// whose joystick events become the pad's keys on the way.
int hostPollGamepadsAndEvents(SDL_Event& event);
