#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace assetgen {

// A value that passes smoothly through its keys and holds still before the first and after the last: a keyframed
// channel of a clip, or the outline of a body along its length. T is a float or a vector.
template <typename T = float>
class Curve {
public:
    struct Key {
        float time;
        T value;
    };

    Curve(std::initializer_list<Key> keys) : _keys(keys) {}
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    T operator()(float time) const {
        if (time <= _keys.front().time) return _keys.front().value;
        if (time >= _keys.back().time) return _keys.back().value;

        const std::size_t next = std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin();
        const Key& from = _keys[next - 1];
        const Key& to = _keys[next];
        const float span = to.time - from.time;
        const float t = (time - from.time) / span;
        const T bow = Slope(next - 1) * (1 - t) - Slope(next) * t;
        return from.value + (to.value - from.value) * (t * t * (3 - 2 * t)) + bow * (t * (1 - t) * span);
    }

private:
    // Level at both ends, so that motion eases in and out.
    T Slope(std::size_t key) const {
        if (key == 0 || key + 1 == _keys.size()) return T(0);
        return (_keys[key + 1].value - _keys[key - 1].value) / (_keys[key + 1].time - _keys[key - 1].time);
    }

    std::vector<Key> _keys;
};

}  // namespace assetgen
