/*
 * Holds one value and raises an event when an assignment changes it. The codec below loads through
 * the same setter, so a stored value that differs from the present one also notifies listeners.
 */
#pragma once

#include <cmath>

#include "host/content/Fields.h"

namespace Kivro {

// A value that reports each real change.
template <class T>
class LValue {
public:
    explicit LValue(T initial = {}) : _value(initial) {}

    T value() const { return _value; }

    void SetValue(T value) {
        if (value == _value) return;
        if constexpr (std::floating_point<T>) {
            // NaN never equals itself, so without this test storing NaN over NaN would raise the
            // event each time.
            if (std::isnan(value) && std::isnan(_value)) return;
        }
        // Stored before the event, so a listener that calls value() already reads the new one.
        _value = value;
        eventValueChanged.Raise(value);
    }

    host::Event<T> eventValueChanged;

private:
    T _value;
};

}  // namespace Kivro

// Only the value is stored, never the listeners.
template <class T>
struct host::Codec<Kivro::LValue<T>> {
    static void Read(const Value& stored, Kivro::LValue<T>& target, const ReadContext& context) {
        target.SetValue(FromValue<T>(stored, context));
    }
    static Value Write(const Kivro::LValue<T>& source) { return ToValue(source.value()); }
};
