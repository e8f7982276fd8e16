#pragma once

#include <type_traits>

#include "host/core/Color.h"
#include "host/tween/Tween.h"

namespace host {

// Any value that a tween can animate, as up to four numbers.
using Channels = glm::dvec4;

template <class T>
Channels ToChannels(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return {value, 0, 0, 0};
    } else if constexpr (std::is_same_v<T, Color>) {
        return value.ToVec4();
    } else {
        Channels channels;
        for (int i = 0; i < T::length(); ++i) channels[i] = value[i];
        return channels;
    }
}

template <class T>
T FromChannels(const Channels& channels) {
    const Vec4 floats(channels);
    if constexpr (std::is_integral_v<T>) {
        return RoundToInt(channels.x);
    } else if constexpr (std::is_floating_point_v<T>) {
        return floats.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {floats.r, floats.g, floats.b, floats.a};
    } else {
        T value;
        for (int i = 0; i < T::length(); ++i) value[i] = floats[i];
        return value;
    }
}

// What a value tween animates, and by which way.
struct TweenTrack {
    std::function<Channels()> read;
    std::function<void(const Channels&)> write;
    Channels end;
    // The value at an eased share of the way. Without one, the way is straight.
    std::function<Channels(const Channels& start, const Channels& end, float t)> way;
};

namespace detail {

// The part of ValueTween that does not depend on the type of the value.
class ChannelTween : public Tween {
protected:
    ChannelTween(const Object& owner, TweenTrack track, float seconds);

    void SetStart(const Channels& start) const;
    void SetRelative(bool relative) const;
    void SetSnapping(bool snapping) const;
};

}  // namespace detail

// A tween of one value. Call these before the settings of Tween, which answer a plain handle.
template <class T>
class ValueTween : public detail::ChannelTween {
public:
    ValueTween(const Object& owner, TweenTrack track, float seconds) : ChannelTween(owner, std::move(track), seconds) {}

    // Starts from this value, which also shows during a delay, instead of the current one.
    ValueTween From(const T& start) const {
        SetStart(ToChannels(start));
        return *this;
    }
    // The end value is added to the start value.
    ValueTween Relative(bool relative = true) const {
        SetRelative(relative);
        return *this;
    }
    // Keeps to whole numbers.
    ValueTween Snapping(bool snapping = true) const {
        SetSnapping(snapping);
        return *this;
    }
};

template <class T, class Read, class Write>
TweenTrack MakeTrack(Read read, Write write, const T& end) {
    return {[read] { return ToChannels<T>(read()); }, [write](const Channels& value) { write(FromChannels<T>(value)); },
            ToChannels(end)};
}

// Animates whatever `read` and `write` reach: a number, a vector or a colour.
template <class T, class Read, class Write>
ValueTween<T> TweenValue(const Object& owner, Read read, Write write, const T& end, float seconds) {
    return {owner, MakeTrack(read, write, end), seconds};
}

// Animates a member of the owner.
template <class T>
ValueTween<T> TweenField(const Object& owner, T& field, const std::type_identity_t<T>& end, float seconds) {
    return TweenValue<T>(
        owner, [&field] { return field; }, [&field](const T& value) { field = value; }, end, seconds);
}

// Animates a property of an object, which owns the tween.
template <class T, class Target, class Getter, class Setter>
ValueTween<T> TweenProperty(Target& target, Getter getter, Setter setter, const T& end, float seconds) {
    return TweenValue<T>(target, std::bind_front(getter, &target), std::bind_front(setter, &target), end, seconds);
}

}  // namespace host
