/*
 * Builds a local-space turn from the Euler angles read when the tween is made. The distance behind
 * the duration is taken between the angle triples themselves, so 350 to 10 on one axis counts as
 * 340.
 */
#pragma once

#include "kivro/effects/AnimationSequenceStepTransform.h"

namespace Kivro {

// A step that turns a transform.
class AnimationSequenceStepTransformRotate : public AnimationSequenceStepTransform {
public:
    void Describe(host::Fields& field) override {
        AnimationSequenceStepTransform::Describe(field);
        field("rotateMode", _rotateMode);
    }

private:
    host::Tween GetTween(host::Transform& transform) override {
        const host::Vec3 current = transform.LocalEulerAngles();
        return WithStart(
            host::TweenEulerAngles(transform, End(current), Duration(current), host::Space::Local, _rotateMode),
            current);
    }

    host::RotateMode _rotateMode = host::RotateMode::Shortest;
};

}  // namespace Kivro
