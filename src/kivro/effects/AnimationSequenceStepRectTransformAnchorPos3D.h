#pragma once

#include "kivro/effects/AnimationSequenceStepRectTransform.h"

namespace Kivro {

// A step that moves a UI element in depth too. Depth does not count towards the distance.
class AnimationSequenceStepRectTransformAnchorPos3D : public AnimationSequenceStepRectTransform {
private:
    host::Tween GetTween(host::RectTransform& rect) override {
        const host::Vec3 current = rect.AnchoredPosition3D();
        return host::TweenAnchoredPosition3D(rect, End(current), Duration(rect.AnchoredPosition()))
            .From(Start(current))
            .Snapping(_snapping);
    }
};

}  // namespace Kivro
