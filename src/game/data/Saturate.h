#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Game {

// A sum that stops at the ends of the range instead of overflowing.
constexpr int AddSaturating(int total, int64_t amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(total + amount, Limits::min(), Limits::max()));
}

}  // namespace Game
