#pragma once

#include "host/content/Fields.h"
#include "host/tween/ValueTween.h"

namespace Kivro {

// The two ends of a transition and the ease between them. An end that is kept is the value that the part has already.
template <class T>
class ViewTransitionRange {
public:
    void Describe(host::Fields& field, std::string_view startKey, std::string_view endKey) {
        field("ease", _ease);
        field("keepEnd", _keepEnd);
        field(endKey, _end);
        field("keepStart", _keepStart);
        field(startKey, _start);
    }

    T End(const T& current) const { return _keepEnd ? current : _end; }
    // Gives a tween towards the end its start and its ease.
    host::Tween Shape(const host::ValueTween<T>& tween, const T& current) const {
        return tween.From(_keepStart ? current : _start).SetEase(_ease);
    }

private:
    host::Ease _ease = host::Ease::Linear;
    bool _keepEnd = true;
    T _end{};
    bool _keepStart = false;
    T _start{};
};

}  // namespace Kivro
