/*
 * Supplies a tween between two uniform scales, on the chosen target or else on the popup's own
 * transform.
 */
#pragma once

#include "host/content/Fields.h"
#include "host/tween/TransformTweens.h"
#include "kivro/view/Popup.h"

namespace Kivro {

// Grows a popup, or a part of it.
class PopupAnimationScale : public PopupAnimation {
public:
    void Describe(host::Fields& field) override {
        PopupAnimation::Describe(field);
        field("target", _target);
        field("scaleStart", _scaleStart);
        field("scaleEnd", _scaleEnd);
        field("ease", _ease);
    }

private:
    host::Tween GetTween(Popup& popup, float duration) override {
        return host::TweenScale(_target ? *_target : popup.GetTransform(), host::Vec3(_scaleEnd), duration)
            .From(host::Vec3(_scaleStart))
            .SetEase(_ease);
    }

    host::Ref<host::Transform> _target;
    float _scaleStart = 0.3f;
    float _scaleEnd = 1;
    // OutBack overshoots the end value before it settles, so with these defaults the popup briefly
    // grows past 1.
    host::Ease _ease = host::Ease::OutBack;
};

}  // namespace Kivro
