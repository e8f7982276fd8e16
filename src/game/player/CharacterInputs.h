#pragma once

#include "host/core/Math.h"

namespace Game {

// What the player asks of the body in one frame.
struct PlayerCharacterInputs {
    float MoveAxisForward = 0;
    float MoveAxisRight = 0;
    host::Quat CameraRotation;
    bool JumpDown = false;
    bool JumpHeld = false;
    bool CrouchDown = false;
    bool CrouchUp = false;
    bool CrouchHeld = false;
};

// The same for a body that the computer steers, in world space.
struct AICharacterInputs {
    host::Vec3 MoveVector;
    host::Vec3 LookVector;
    bool jump = false;
};

}  // namespace Game
