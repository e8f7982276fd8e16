/*
 * Builds a local-space position tween from where the transform stands when the tween is made. The
 * end and the duration are both worked out from that position, and an authored start replaces it
 * when one is set.
 */
#pragma once

#include "kivro/effects/AnimationSequenceStepTransform.h"

namespace Kivro {

// A step that moves a transform.
class AnimationSequenceStepTransformMove : public AnimationSequenceStepTransform {
public:
    void Describe(host::Fields& field) override {
        AnimationSequenceStepTransform::Describe(field);
        field("snapping", _snapping);
    }

private:
    host::Tween GetTween(host::Transform& transform) override {
        const host::Vec3 current = transform.LocalPosition();
        return WithStart(host::TweenPosition(transform, End(current), Duration(current), host::Space::Local), current)
            .Snapping(_snapping);
    }

    bool _snapping = false;
};

}  // namespace Kivro
