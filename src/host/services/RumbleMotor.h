#pragma once

#include <cstdint>

namespace host {

// Something that shakes in the player's hands.
class RumbleMotor {
public:
    virtual ~RumbleMotor() = default;

    virtual bool IsPresent() = 0;
    // Replaces what it is doing. The strength runs from 0, which stops it, to 255.
    virtual void Run(int strength, int64_t milliseconds) = 0;
};

}  // namespace host
