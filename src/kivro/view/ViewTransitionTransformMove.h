#pragma once

#include "host/ui/UiTweens.h"
#include "kivro/view/ViewTransitionTransform.h"

namespace Kivro {

// Slides a part of a screen.
class ViewTransitionTransformMove : public ViewTransitionTransform {
public:
    host::Tween GetTween(ViewTransitionEntity& entity, float duration) override {
        const auto rect = entity.rectTransform();
        if (!rect) return {};
        const host::Vec3 current = rect->AnchoredPosition3D();
        return _range.Shape(host::TweenAnchoredPosition3D(*rect, _range.End(current), duration), current);
    }
};

}  // namespace Kivro
