/*
 * Finds a joystick that can rumble and runs it. Run asks IsPresent each time, which keeps the open
 * device while it is attached and otherwise looks for another.
 */
#include "host/services/ControllerRumble.h"

#include <SDL.h>
#include <algorithm>

namespace host {

namespace {

// 257, which takes 255 exactly to 65535.
constexpr int kStrengthToSixteenBits = 0xFFFF / 0xFF;
constexpr int64_t kLongestRunMilliseconds = 0xFFFF;

}  // namespace

ControllerRumble::ControllerRumble()
    : _isStarted(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0), _controller(nullptr, SDL_JoystickClose) {}

ControllerRumble::~ControllerRumble() {
    // The device has to be closed while SDL's joystick subsystem is still up.
    _controller.reset();
    if (_isStarted) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

bool ControllerRumble::IsPresent() {
    if (_controller && SDL_JoystickGetAttached(_controller.get())) return true;
    // SDL gives each newly connected device a higher id, so those without rumble are not opened
    // again on each call. After a controller is lost, all are tried afresh, as the search may have
    // stopped before reaching some.
    const int alreadyTried = _controller ? -1 : _newestTried;
    _controller.reset();
    for (int index = 0; _isStarted && index < SDL_NumJoysticks(); ++index) {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        if (id <= alreadyTried) continue;
        _newestTried = std::max(_newestTried, id);
        _controller.reset(SDL_JoystickOpen(index));
        if (_controller && SDL_JoystickHasRumble(_controller.get())) return true;
        _controller.reset();
    }
    return false;
}

void ControllerRumble::Run(int strength, int64_t milliseconds) {
    if (!IsPresent()) return;
    // To SDL, no duration means for ever.
    const auto level = static_cast<Uint16>(milliseconds > 0 ? strength * kStrengthToSixteenBits : 0);
    // Clamped while still 64 bits wide, so 70000 becomes 65535 and a negative value 0.
    const auto duration = static_cast<Uint32>(std::clamp<int64_t>(milliseconds, 0, kLongestRunMilliseconds));
    SDL_JoystickRumble(_controller.get(), level, level, duration);
}

}  // namespace host
