#pragma once

#include <memory>
#include "host/services/RumbleMotor.h"

struct _SDL_Joystick;  // NOLINT(bugprone-reserved-identifier): SDL's own name.

namespace host {

// The motors of the first game controller that has any. It may be plugged in and out while the game runs.
class ControllerRumble final : public RumbleMotor {
public:
    ControllerRumble();
    ~ControllerRumble() override;

    bool IsPresent() override;
    void Run(int strength, int64_t milliseconds) override;

private:
    bool _isStarted;
    // Each is opened and asked only once. Their ids only ever grow.
    int _newestTried = -1;
    std::unique_ptr<_SDL_Joystick, void (*)(_SDL_Joystick*)> _controller;
};

}  // namespace host
