/*
 * Builds a tween to the authored scale, with the current local scale as the base for its end,
 * duration and optional start.
 */
#pragma once

#include "kivro/effects/AnimationSequenceStepTransform.h"

namespace Kivro {

// A step that scales a transform.
class AnimationSequenceStepTransformScale : public AnimationSequenceStepTransform {
private:
    host::Tween GetTween(host::Transform& transform) override {
        const host::Vec3 current = transform.LocalScale();
        return WithStart(host::TweenScale(transform, End(current), Duration(current)), current);
    }
};

}  // namespace Kivro
