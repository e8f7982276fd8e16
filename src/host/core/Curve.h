#pragma once

#include <algorithm>
#include <vector>

#include "host/core/Color.h"

namespace host {

// A value that changes along a parameter: straight between its keys, and constant beyond them.
template <class T>
struct Curve {
    struct Key {
        float at;
        T value;
    };

    Curve() = default;
    explicit Curve(T constant) : keys{{0, constant}} {}

    T Evaluate(float at) const {
        if (keys.empty()) return T();
        const auto next = std::ranges::upper_bound(keys, at, {}, &Key::at);
        if (next == keys.begin()) return next->value;
        const Key& previous = *(next - 1);
        if (next == keys.end()) return previous.value;
        return Lerp(previous.value, next->value, InverseLerp(previous.at, next->at, at));
    }

    std::vector<Key> keys;  // In ascending order.
};

using Gradient = Curve<Color>;

}  // namespace host
