// host/host_joystick_device.cpp -- the joystick device named in the
// environment, read record by record without ever blocking.
#include "host/host_joystick_device.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int deviceFd = -1;
unsigned char pending[kJoystickRecordSize];
size_t pendingBytes = 0;

int16_t readS16(const unsigned char* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

}  // namespace

bool joystickRecordToEvent(const unsigned char* record, int which, SDL_Event& event) {
    const int16_t value = readS16(record + 4);
    const uint8_t type = record[6] & static_cast<uint8_t>(~kJoystickInitial);
    const uint8_t number = record[7];
    event = SDL_Event{};
    if (type == kJoystickButton) {
        event.type = value != 0 ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
        event.jbutton.type = event.type;
        event.jbutton.which = static_cast<Uint8>(which);
        event.jbutton.button = number;
        event.jbutton.state = value != 0 ? SDL_PRESSED : SDL_RELEASED;
        return true;
    }
    if (type == kJoystickAxis) {
        event.type = SDL_JOYAXISMOTION;
        event.jaxis.type = event.type;
        event.jaxis.which = static_cast<Uint8>(which);
        event.jaxis.axis = number;
        event.jaxis.value = value;
        return true;
    }
    return false;
}

void hostTakeJoystickDevice() {
    const char* path = std::getenv("SDL_JOYSTICK_DEVICE");
    if (path == nullptr || *path == '\0') return;
    // A named pipe opened for reading alone would wait for a writer; without
    // blocking it opens at once and reads nothing until one writes.
    deviceFd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (deviceFd < 0) std::fprintf(stderr, "Joystick %s: %s\n", path, std::strerror(errno));
    unsetenv("SDL_JOYSTICK_DEVICE");
}

bool hostNextJoystickDeviceEvent(SDL_Event& event) {
    while (deviceFd >= 0) {
        const ssize_t got = read(deviceFd, pending + pendingBytes, kJoystickRecordSize - pendingBytes);
        if (got <= 0) return false;  // nothing waiting, no writer, or an error: try again next poll
        pendingBytes += static_cast<size_t>(got);
        if (pendingBytes < kJoystickRecordSize) continue;
        pendingBytes = 0;
        // SDL's own pads come first; this one follows them.
        if (joystickRecordToEvent(pending, SDL_NumJoysticks(), event)) return true;
    }
    return false;
}
