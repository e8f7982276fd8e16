#pragma once

#include "host/core/Color.h"
#include "kivro/effects/AnimationSequenceStepAction.h"
#include "kivro/extensions/ExtensionsColor.h"

namespace Kivro {

// The base of the steps that lead a vector or a colour to `value` and, if asked, start it from `valueStart`.
template <class T, class Value>
class AnimationSequenceStepValue : public AnimationSequenceStepAction<T> {
public:
    void Describe(host::Fields& field) override {
        AnimationSequenceStepAction<T>::Describe(field);
        field("valueStart", _valueStart);
        field("value", _value);
    }

protected:
    Value Start(const Value& current) const { return this->_changeStartValue ? _valueStart : current; }
    Value End(const Value& current) const { return this->Resolve(_value, current); }

    float Duration(host::Color current) const {
        return this->DurationOver(std::abs(ExtensionsColor::Magnitude(_value - current)));
    }
    // Over as many axes as `current` has.
    template <glm::length_t N>
    float Duration(const glm::vec<N, float>& current) const {
        return this->DurationOver(glm::distance(glm::vec<N, float>(_value), current));
    }

    Value _valueStart;
    Value _value;
};

}  // namespace Kivro
