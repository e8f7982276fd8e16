#pragma once

#include "kivro/effects/AnimationSequenceStepRectTransform.h"

namespace Kivro {

// A step that moves a UI element along x and y.
class AnimationSequenceStepRectTransformAnchorPos : public AnimationSequenceStepRectTransform {
private:
    host::Tween GetTween(host::RectTransform& rect) override {
        const host::Vec3 current = rect.AnchoredPosition3D();
        return host::TweenAnchoredPosition(rect, End(current), Duration(rect.AnchoredPosition()))
            .From(Start(current))
            .Snapping(_snapping);
    }
};

}  // namespace Kivro
