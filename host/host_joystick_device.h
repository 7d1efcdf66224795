// host/host_joystick_device.h -- a joystick device read by the host
// itself through the Linux joystick interface: the one `SDL_JOYSTICK_DEVICE`
// names. SDL 1.2 took that path as a joystick, sdl12-compat's SDL2 takes
// only event devices there; reading it here makes it the same on both.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

// One record of the Linux joystick interface, as the kernel writes it:
// little-endian time in ms, value, type (1 button, 2 axis, 0x80 the
// initial state) and the control's number.
inline constexpr size_t kJoystickRecordSize = 8;
inline constexpr uint8_t kJoystickButton = 0x01;
inline constexpr uint8_t kJoystickAxis = 0x02;
inline constexpr uint8_t kJoystickInitial = 0x80;

// Turns one record into SDL's joystick event for pad `which`; false for a
// record of no known type.
bool joystickRecordToEvent(const unsigned char* record, int which, SDL_Event& event);

// Opens the device `SDL_JOYSTICK_DEVICE` names, without blocking, and takes
// the name out of the environment so that SDL does not read it too. Call
// before SDL_Init.
void hostTakeJoystickDevice();

// The next event of the device taken, as a joystick event of the pad after
// SDL's own; false when none is waiting (a part record waits for the rest).
bool hostNextJoystickDeviceEvent(SDL_Event& event);
