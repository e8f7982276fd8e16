#pragma once

#include "host/tween/TransformTweens.h"
#include "kivro/view/ViewTransitionTransform.h"

namespace Kivro {

// Grows a part of a screen.
class ViewTransitionTransformScale : public ViewTransitionTransform {
public:
    host::Tween GetTween(ViewTransitionEntity& entity, float duration) override {
        const host::Vec3 current = entity.GetTransform().LocalScale();
        return _range.Shape(host::TweenScale(entity.GetTransform(), _range.End(current), duration), current);
    }
};

}  // namespace Kivro
