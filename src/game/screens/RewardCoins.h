#pragma once

#include <algorithm>
#include <limits>

#include "host/scene/Scene.h"

namespace host {
class RectTransform;
}

namespace Game {

// What the reward screens share: sums of cash that stop at the largest amount instead of overflowing, and the coins
// that fly from a button to the cash counter.
inline float SaturatedCash(double amount) {
    return static_cast<float>(std::clamp(amount, 0.0, double{std::numeric_limits<int>::max()}));
}

// The whole cash in an amount, cut towards zero.
inline int CashAmount(float amount) {
    return static_cast<int>(std::clamp(double{amount}, 0.0, double{std::numeric_limits<int>::max()}));
}

void FlyCoins(const host::Component& from, host::Ref<host::RectTransform> to);

}  // namespace Game
