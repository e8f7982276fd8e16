#pragma once

#include "host/tween/TransformTweens.h"
#include "kivro/effects/AnimationSequenceStepValue.h"

namespace Kivro {

// The base of the steps that move, turn or scale a transform in local space.
class AnimationSequenceStepTransform : public AnimationSequenceStepValue<host::Transform, host::Vec3> {
protected:
    // Without a start of its own, a step goes on from wherever the one before left the transform.
    host::ValueTween<host::Vec3> WithStart(const host::ValueTween<host::Vec3>& tween, host::Vec3 current) const {
        return _changeStartValue ? tween.From(Resolve(_valueStart, current)) : tween;
    }
};

}  // namespace Kivro
