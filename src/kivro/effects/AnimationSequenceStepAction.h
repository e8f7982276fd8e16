#pragma once

#include "host/content/Fields.h"
#include "kivro/effects/AnimationSequence.h"
#include "kivro/effects/StepTiming.h"

namespace Kivro {

// The base of the steps that animate a value of a component of type T: the sequence's own object's, or a linked one.
template <class T>
class AnimationSequenceStepAction : public AnimationSequenceStep {
public:
    void Describe(host::Fields& field) override {
        _timing.Describe(field);
        field("isSelf", _isSelf);
        field("owner", _owner);
        field("isSpeedBased", _isSpeedBased);
        field("relative", _relative);
        field("changeStartValue", _changeStartValue);
        field.Check(!_isSpeedBased || _timing.duration > 0, "duration", "must be above 0 when it is a speed");
    }

    void AddToSequence(AnimationSequence& animation) override {
        const host::Ref<T> target = _isSelf ? animation.GetComponent<T>() : _owner;
        _timing.Add(animation.sequence(), GetTween(*target));
    }

protected:
    virtual host::Tween GetTween(T& target) = 0;

    template <class Value>
    Value Resolve(const Value& value, const Value& current) const {
        return _relative ? current + value : value;
    }
    float DurationOver(float distance) const { return _isSpeedBased ? distance / _timing.duration : _timing.duration; }

    bool _changeStartValue = false;

private:
    TweenTiming _timing;  // With _isSpeedBased, its duration is a speed.
    bool _isSelf = true;
    host::Ref<T> _owner;
    bool _isSpeedBased = false;
    bool _relative = true;
};

}  // namespace Kivro
