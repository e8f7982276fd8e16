#pragma once

#include "host/tween/TransformTweens.h"
#include "kivro/view/ViewTransitionTransform.h"

namespace Kivro {

// Turns a part of a screen.
class ViewTransitionTransformRotate : public ViewTransitionTransform {
public:
    void Describe(host::Fields& field) override {
        ViewTransitionTransform::Describe(field);
        field("rotateMode", _rotateMode);
    }

    host::Tween GetTween(ViewTransitionEntity& entity, float duration) override {
        host::Transform& part = entity.GetTransform();
        const host::Vec3 current = part.LocalEulerAngles();
        return _range.Shape(
            host::TweenEulerAngles(part, _range.End(current), duration, host::Space::Local, _rotateMode), current);
    }

private:
    host::RotateMode _rotateMode = host::RotateMode::Beyond360;
};

}  // namespace Kivro
