#pragma once

#include <functional>

#include "host/core/Task.h"

namespace Game {

// Whether a blend already moves in the frame in which it starts.
enum class BlendStart { ThisFrame, NextFrame };

// Calls `apply` each frame with the share of the game time that has passed, and last with exactly 1.
host::Routine TimedBlend(float seconds, BlendStart start, std::function<void(float share)> apply);

}  // namespace Game
