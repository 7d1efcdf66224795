// tests/host/gamepad_mapping_test.cpp -- joystick events to key events: the
// stick around its dead zone, the hat's positions, the buttons, releases,
// keys shared by several controls and pads, and the repeat's timing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host.h"
#include "host/host_gamepad.h"
#include "host/host_joystick_device.h"

namespace {

enum class Do { Axis, Hat, Button, Tick, RepeatOn, RepeatOff };

struct Step {
    Do what;
    int number;  // axis, hat or button; unused otherwise
    int value;   // axis value, hat bits, button 1 down / 0 up
    uint32_t at;
    const char* expected;  // the key events, as described by describe()
    int pad = 0;
};

SDL_Event joystickEvent(const Step& s) {
    SDL_Event e{};
    switch (s.what) {
    case Do::Axis:
        e.type = SDL_JOYAXISMOTION;
        e.jaxis.which = static_cast<Uint8>(s.pad);
        e.jaxis.axis = static_cast<Uint8>(s.number);
        e.jaxis.value = static_cast<Sint16>(s.value);
        break;
    case Do::Hat:
        e.type = SDL_JOYHATMOTION;
        e.jhat.which = static_cast<Uint8>(s.pad);
        e.jhat.hat = static_cast<Uint8>(s.number);
        e.jhat.value = static_cast<Uint8>(s.value);
        break;
    default:
        e.type = s.value ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
        e.jbutton.which = static_cast<Uint8>(s.pad);
        e.jbutton.button = static_cast<Uint8>(s.number);
        e.jbutton.state = s.value ? SDL_PRESSED : SDL_RELEASED;
        break;
    }
    return e;
}

const char* keyName(SDLKey sym) {
    switch (sym) {
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    case SDLK_RETURN: return "Return";
    case SDLK_ESCAPE: return "Escape";
    default: break;
    }
    static char pad[16];
    std::snprintf(pad, sizeof pad, "Pad%d", static_cast<int>(sym) - kHostPadButtonKey);
    return static_cast<int>(sym) >= kHostPadButtonKey ? pad : "?";
}

const char* controlName(HostPadControl c) {
    switch (c) {
    case HostPadDirection: return "";
    case HostPadAccept: return "/accept";
    case HostPadBack: return "/back";
    case HostPadStart: return "/start";
    case HostPadButton: return "/button";
    default: return "/none";
    }
}

// "+Up -Left +Escape/back": presses and releases in order, with the control
// that made each key when it is a button.
std::string describe(PadState& state) {
    std::string out;
    SDL_Event e;
    while (padNextEvent(state, e)) {
        if (!out.empty()) out += ' ';
        EXPECT_TRUE(e.type == SDL_KEYDOWN || e.type == SDL_KEYUP);
        EXPECT_EQ(e.key.state, e.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED);
        out += e.type == SDL_KEYDOWN ? '+' : '-';
        out += keyName(e.key.keysym.sym);
        out += controlName(hostPadControlOf(e.key.keysym));
    }
    return out;
}

void run(const std::vector<Step>& steps) {
    PadState state;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        switch (s.what) {
        case Do::Tick: padTick(state, s.at); break;
        case Do::RepeatOn: padSetRepeat(state, true); break;
        case Do::RepeatOff: padSetRepeat(state, false); break;
        default: padTakeJoystickEvent(state, joystickEvent(s), s.at); break;
        }
        EXPECT_EQ(describe(state), s.expected);
    }
}

TEST(GamepadMapping, TheStickAroundItsDeadZone) {
    run({
        {Do::Axis, 0, 8191, 0, ""},  // inside a quarter of the travel
        {Do::Axis, 0, 8192, 0, "+Right"},
        {Do::Axis, 0, 20000, 0, ""},  // still the same press
        {Do::Axis, 0, 6144, 0, ""},   // coming back, not yet let go
        {Do::Axis, 0, 6143, 0, "-Right"},
        {Do::Axis, 0, 7000, 0, ""},  // not pushed again until past the dead zone
        {Do::Axis, 0, -8191, 0, ""},
        {Do::Axis, 0, -8192, 0, "+Left"},
        {Do::Axis, 0, 32767, 0, "-Left +Right"},  // swung across: let go first
        {Do::Axis, 0, 0, 0, "-Right"},
        {Do::Axis, 1, -32768, 0, "+Up"},
        {Do::Axis, 1, 32767, 0, "-Up +Down"},
        {Do::Axis, 0, -30000, 0, "+Left"},  // a diagonal holds two arrows
        {Do::Axis, 1, 100, 0, "-Down"},
        {Do::Axis, 0, -100, 0, "-Left"},
        // The right stick and the triggers (which rest at one end) do nothing.
        {Do::Axis, 2, -32767, 0, ""},
        {Do::Axis, 3, 32767, 0, ""},
        {Do::Axis, 5, -32767, 0, ""},
    });
}

TEST(GamepadMapping, TheHatsPositions) {
    run({
        {Do::Hat, 0, SDL_HAT_UP, 0, "+Up"},
        {Do::Hat, 0, SDL_HAT_RIGHTUP, 0, "+Right"},
        {Do::Hat, 0, SDL_HAT_RIGHT, 0, "-Up"},
        {Do::Hat, 0, SDL_HAT_RIGHTDOWN, 0, "+Down"},
        {Do::Hat, 0, SDL_HAT_LEFTDOWN, 0, "-Right +Left"},
        {Do::Hat, 0, SDL_HAT_CENTERED, 0, "-Down -Left"},
        {Do::Hat, 0, SDL_HAT_LEFTUP, 0, "+Up +Left"},
        {Do::Hat, 0, SDL_HAT_CENTERED, 0, "-Up -Left"},
        {Do::Hat, 1, SDL_HAT_UP, 0, ""},  // a second hat is not bound
    });
}

TEST(GamepadMapping, ButtonsAndTheirReleases) {
    run({
        {Do::Button, 0, 1, 0, "+Return/accept"},
        {Do::Button, 0, 0, 0, "-Return/accept"},
        {Do::Button, 1, 1, 0, "+Escape/back"},
        {Do::Button, 1, 0, 0, "-Escape/back"},
        {Do::Button, 7, 1, 0, "+Escape/start"},
        {Do::Button, 7, 0, 0, "-Escape/start"},
        {Do::Button, 9, 1, 0, "+Escape/start"},
        {Do::Button, 9, 0, 0, "-Escape/start"},
        // The buttons the menus leave alone are keys of their own.
        {Do::Button, 2, 1, 0, "+Pad2/button"},
        {Do::Button, 2, 0, 0, "-Pad2/button"},
        {Do::Button, 15, 1, 0, "+Pad15/button"},
        {Do::Button, 15, 0, 0, "-Pad15/button"},
        {Do::Button, 16, 1, 0, ""},
        {Do::Button, 0, 0, 0, ""},  // a release of a button never pressed
    });
}

TEST(GamepadMapping, AKeyHeldByTwoControlsOrTwoPadsIsOnePress) {
    run({
        {Do::Hat, 0, SDL_HAT_LEFT, 0, "+Left"},
        {Do::Axis, 0, -32768, 0, ""},
        {Do::Hat, 0, SDL_HAT_CENTERED, 0, ""},  // the stick still holds it
        {Do::Axis, 0, -32768, 0, "", 1},        // and a second pad too
        {Do::Axis, 0, 0, 0, ""},
        {Do::Axis, 0, 0, 0, "-Left", 1},
        {Do::Button, 7, 1, 0, "+Escape/start"},
        {Do::Button, 9, 1, 0, ""},
        {Do::Button, 7, 0, 0, ""},
        {Do::Button, 9, 0, 0, "-Escape/start"},
        // Pads past the ones tracked are ignored, not written past the table.
        {Do::Button, 0, 1, 0, "", kMaxPads},
        {Do::Button, 0, 1, 0, "", 255},
    });
}

TEST(GamepadMapping, AHeldDirectionRepeatsOnlyWhileTheRepeatIsOn) {
    run({
        {Do::RepeatOn, 0, 0, 0, ""},
        {Do::Axis, 1, 30000, 1000, "+Down"},
        {Do::Tick, 0, 0, 1399, ""},
        {Do::Tick, 0, 0, 1400, "+Down"},  // 400 ms after the push
        {Do::Tick, 0, 0, 1549, ""},
        {Do::Tick, 0, 0, 1550, "+Down"},  // then every 150 ms
        {Do::Tick, 0, 0, 1700, "+Down"},
        {Do::Tick, 0, 0, 3000, "+Down"},  // after a long frame: one, no burst
        {Do::Tick, 0, 0, 3100, ""},
        {Do::Tick, 0, 0, 3150, "+Down"},
        {Do::Axis, 1, 0, 3200, "-Down"},
        {Do::Tick, 0, 0, 4000, ""},
        // Buttons never repeat.
        {Do::Button, 0, 1, 4000, "+Return/accept"},
        {Do::Tick, 0, 0, 5000, ""},
        {Do::Button, 0, 0, 5000, "-Return/accept"},
        // The last direction pushed is the one that repeats.
        {Do::Hat, 0, SDL_HAT_UP, 6000, "+Up"},
        {Do::Hat, 0, SDL_HAT_RIGHTUP, 6200, "+Right"},
        {Do::Tick, 0, 0, 6400, ""},
        {Do::Tick, 0, 0, 6600, "+Right"},
        {Do::Hat, 0, SDL_HAT_UP, 6650, "-Right"},
        {Do::Tick, 0, 0, 7000, ""},
        {Do::Hat, 0, SDL_HAT_CENTERED, 7000, "-Up"},
        // Held while the repeat goes off (play): no more presses.
        {Do::Axis, 0, 30000, 8000, "+Right"},
        {Do::RepeatOff, 0, 0, 0, ""},
        {Do::Tick, 0, 0, 9000, ""},
        // Held into a menu: no repeat until pushed again, as a held key.
        {Do::RepeatOn, 0, 0, 0, ""},
        {Do::Tick, 0, 0, 10000, ""},
        {Do::Axis, 0, 0, 10000, "-Right"},
        {Do::Axis, 0, 30000, 10100, "+Right"},
        {Do::Tick, 0, 0, 10500, "+Right"},
    });
}

TEST(GamepadMapping, KeysLookAsTheKeyboardsDo) {
    PadState state;
    SDL_Event e{};
    e.type = SDL_JOYBUTTONDOWN;
    e.jbutton.button = 0;
    e.jbutton.state = SDL_PRESSED;
    padTakeJoystickEvent(state, e, 0);
    SDL_Event out;
    ASSERT_TRUE(padNextEvent(state, out));
    EXPECT_EQ(out.key.type, SDL_KEYDOWN);
    EXPECT_EQ(out.key.keysym.unicode, '\r');
    // A keyboard's key never reads as a pad's.
    SDL_keysym keyboard{};
    for (const Uint8 code : {0, 9, 24, 36, 255}) {
        keyboard.scancode = code;
        EXPECT_EQ(hostPadControlOf(keyboard), HostPadNone) << int(code);
    }
    EXPECT_FALSE(padIsJoystickEvent(out));
    EXPECT_TRUE(padIsJoystickEvent(e));
}

TEST(GamepadMapping, TheTopLetterRowByPosition) {
    SDL_keysym key{};
    const struct {
        Uint8 scancode;
        int column;
    } cases[] = {{24, 0}, {29, 5}, {35, 11}, {23, -1}, {36, -1}, {38, -1}, {0, -1}, {HostPadDirection, -1}};
    for (const auto& c : cases) {
        key.scancode = c.scancode;
        EXPECT_EQ(hostTopLetterRowColumn(key), c.column) << int(c.scancode);
    }
}

// The Linux joystick interface's records, as the kernel (or the tests'
// pipe) writes them: the initial-state flag is the same event.
TEST(GamepadMapping, JoystickDeviceRecords) {
    const struct {
        unsigned char record[kJoystickRecordSize];
        bool taken;
        Uint8 type;
        int number;
        int value;  // axis value, or button state
    } cases[] = {
        {{1, 0, 0, 0, 0x01, 0x80, kJoystickAxis, 1}, true, SDL_JOYAXISMOTION, 1, -32767},
        {{0, 0, 0, 0, 0xff, 0x7f, kJoystickAxis | kJoystickInitial, 0}, true, SDL_JOYAXISMOTION, 0, 32767},
        {{0, 0, 0, 0, 1, 0, kJoystickButton, 9}, true, SDL_JOYBUTTONDOWN, 9, SDL_PRESSED},
        {{0, 0, 0, 0, 0, 0, kJoystickButton, 0}, true, SDL_JOYBUTTONUP, 0, SDL_RELEASED},
        {{0, 0, 0, 0, 1, 0, 0x04, 0}, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SDL_Event e;
        ASSERT_EQ(joystickRecordToEvent(c.record, 2, e), c.taken) << int(c.record[6]);
        if (!c.taken) continue;
        EXPECT_EQ(e.type, c.type);
        if (e.type == SDL_JOYAXISMOTION) {
            EXPECT_EQ(e.jaxis.which, 2);
            EXPECT_EQ(e.jaxis.axis, c.number);
            EXPECT_EQ(e.jaxis.value, c.value);
        } else {
            EXPECT_EQ(e.jbutton.which, 2);
            EXPECT_EQ(e.jbutton.button, c.number);
            EXPECT_EQ(e.jbutton.state, c.value);
        }
    }
}

}  // namespace
