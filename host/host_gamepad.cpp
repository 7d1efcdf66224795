// host/host_gamepad.cpp -- joystick events turned into the key presses
// and releases of the pad's table, and the repeat of a held direction.
#include "host/host_gamepad.h"

#include <cstdio>

#include "host/host.h"
#include "host/host_joystick_device.h"

namespace {

struct PadKeyLook {
    SDLKey sym;
    HostPadControl control;
    Uint16 unicode;  // what the keyboard's own key types
};

constexpr PadKeyLook kFixedPadKeyLooks[PadKeyFreeButtonFirst] = {
    {SDLK_UP, HostPadDirection, 0},    {SDLK_DOWN, HostPadDirection, 0},   {SDLK_LEFT, HostPadDirection, 0},
    {SDLK_RIGHT, HostPadDirection, 0}, {SDLK_RETURN, HostPadAccept, '\r'}, {SDLK_ESCAPE, HostPadBack, 0x1b},
    {SDLK_ESCAPE, HostPadStart, 0x1b},
};

PadKeyLook padKeyLook(int key) {
    if (key < PadKeyFreeButtonFirst) return kFixedPadKeyLooks[key];
    const int button = kPadFreeButtons[key - PadKeyFreeButtonFirst];
    return {static_cast<SDLKey>(kHostPadButtonKey + button), HostPadButton, 0};
}

bool isDirection(int key) { return key >= PadKeyUp && key <= PadKeyRight; }

void enqueue(PadState& state, int key, bool press) {
    // The queue is drained before the next joystick event is read, so it
    // never holds more than one event's keys; a full queue drops the press
    // rather than overwrite a waiting release.
    if (state.queueCount >= kPadQueueCapacity) return;
    const PadKeyLook look = padKeyLook(key);
    SDL_Event& e = state.queue[(state.queueHead + state.queueCount) % kPadQueueCapacity];
    e = SDL_Event{};
    e.type = press ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.type = e.type;
    e.key.state = press ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = look.control;
    e.key.keysym.sym = look.sym;
    e.key.keysym.mod = SDL_GetModState();
    e.key.keysym.unicode = press ? look.unicode : 0;
    ++state.queueCount;
}

bool bindingHeld(const PadBinding& b, const SDL_Event& event, bool wasHeld) {
    switch (b.input) {
    case PadInput::Axis: {
        const int pushed = b.side * static_cast<int>(event.jaxis.value);
        return pushed >= kPadPushedAt || (wasHeld && pushed >= kPadReleasedBelow);
    }
    case PadInput::Hat: return (event.jhat.value & static_cast<Uint8>(b.side)) != 0;
    case PadInput::Button: return event.jbutton.state == SDL_PRESSED;
    }
    return false;
}

// The input and number a joystick event is about; false for trackballs.
bool eventSource(const SDL_Event& event, PadInput& input, int& number, int& pad) {
    switch (event.type) {
    case SDL_JOYAXISMOTION:
        input = PadInput::Axis;
        number = event.jaxis.axis;
        pad = event.jaxis.which;
        return true;
    case SDL_JOYHATMOTION:
        input = PadInput::Hat;
        number = event.jhat.hat;
        pad = event.jhat.which;
        return true;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        input = PadInput::Button;
        number = event.jbutton.button;
        pad = event.jbutton.which;
        return true;
    default: return false;
    }
}

}  // namespace

bool padIsJoystickEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_JOYAXISMOTION:
    case SDL_JOYBALLMOTION:
    case SDL_JOYHATMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: return true;
    default: return false;
    }
}

void padTakeJoystickEvent(PadState& state, const SDL_Event& event, uint32_t now) {
    PadInput input;
    int number = 0;
    int pad = 0;
    if (!eventSource(event, input, number, pad) || pad < 0 || pad >= kMaxPads) return;
    uint32_t& held = state.held[pad];
    for (int i = 0; i < kPadBindingCount; ++i) {
        const PadBinding& b = kPadBindings[i];
        if (b.input != input || b.number != number) continue;
        const uint32_t bit = 1u << i;
        if (bindingHeld(b, event, (held & bit) != 0))
            held |= bit;
        else
            held &= ~bit;
    }

    uint32_t wanted = 0;
    for (const uint32_t padHeld : state.held)
        for (int i = 0; i < kPadBindingCount; ++i)
            if (padHeld & (1u << i)) wanted |= 1u << kPadBindings[i].key;

    // Releases before presses: a stick swung from left to right lets go of
    // Left before it presses Right, as fingers on the keys would.
    for (int key = 0; key < PadKeyCount; ++key) {
        const uint32_t bit = 1u << key;
        if ((state.sent & bit) && !(wanted & bit)) {
            enqueue(state, key, false);
            state.sent &= ~bit;
            if (state.repeatKey == key) state.repeatKey = -1;
        }
    }
    for (int key = 0; key < PadKeyCount; ++key) {
        const uint32_t bit = 1u << key;
        if (!(state.sent & bit) && (wanted & bit)) {
            enqueue(state, key, true);
            state.sent |= bit;
            if (state.repeat && isDirection(key)) {
                state.repeatKey = key;
                state.nextRepeatAt = now + kPadRepeatDelayMs;
            }
        }
    }
}

void padTick(PadState& state, uint32_t now) {
    if (!state.repeat || state.repeatKey < 0) return;
    if (static_cast<int32_t>(now - state.nextRepeatAt) < 0) return;
    // A press without a release between, as a keyboard's repeat sends it.
    enqueue(state, state.repeatKey, true);
    state.nextRepeatAt += kPadRepeatIntervalMs;
    // After a long frame the pace starts again from now, with no burst.
    if (static_cast<int32_t>(now - state.nextRepeatAt) >= 0) state.nextRepeatAt = now + kPadRepeatIntervalMs;
}

bool padSetRepeat(PadState& state, bool on) {
    const bool previous = state.repeat;
    state.repeat = on;
    state.repeatKey = -1;
    return previous;
}

bool padNextEvent(PadState& state, SDL_Event& out) {
    if (state.queueCount == 0) return false;
    out = state.queue[state.queueHead];
    state.queueHead = (state.queueHead + 1) % kPadQueueCapacity;
    --state.queueCount;
    return true;
}

// The program's pads and the state their keys are made from.
namespace {

PadState padState;

}  // namespace

void hostOpenGamepads() {
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count && i < kMaxPads; ++i)
        if (SDL_JoystickOpen(i) == nullptr) std::fprintf(stderr, "Joystick %d: %s\n", i, SDL_GetError());
}

bool hostSetGamepadRepeat(bool on) { return padSetRepeat(padState, on); }

HostPadControl hostPadControlOf(const SDL_keysym& key) {
    switch (key.scancode) {
    case HostPadDirection:
    case HostPadAccept:
    case HostPadBack:
    case HostPadStart:
    case HostPadButton: return static_cast<HostPadControl>(key.scancode);
    default: return HostPadNone;
    }
}

int hostPadButtonOf(const SDL_keysym& key) {
    if (key.scancode != HostPadButton) return -1;
    const int button = static_cast<int>(key.sym) - kHostPadButtonKey;
    return button >= 0 && button < 32 ? button : -1;
}

int hostPollGamepadsAndEvents(SDL_Event& event) {
    padTick(padState, SDL_GetTicks());
    for (;;) {
        if (padNextEvent(padState, event)) return 1;
        if (hostNextJoystickDeviceEvent(event)) {
            padTakeJoystickEvent(padState, event, SDL_GetTicks());
            continue;
        }
        if (!SDL_PollEvent(&event)) return 0;
        if (!padIsJoystickEvent(event)) return 1;
        padTakeJoystickEvent(padState, event, SDL_GetTicks());
    }
}
