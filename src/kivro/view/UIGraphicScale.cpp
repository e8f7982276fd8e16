/*
 * Scales a graphic while it is held down and back when it is let go or the pointer slides off. One
 * tween, built on first need and then kept, serves both directions, and _isDown remembers the
 * press while the pointer is outside.
 */
#include "kivro/view/UIGraphicScale.h"

#include "host/content/Fields.h"
#include "host/tween/TransformTweens.h"

namespace Kivro {

void UIGraphicScale::Describe(host::Fields& field) {
    field("tfTarget", _tfTarget);
    field("scaleValue", _scaleValue);
    field("scaleSpeed", _scaleSpeed);
    // GetTween divides by the speed.
    field.Check(_scaleSpeed > 0, "scaleSpeed", "must be above 0");
    field.Action("ScaleUp", this, &UIGraphicScale::ScaleUp);
    field.Action("ScaleDown", this, &UIGraphicScale::ScaleDown);
}

void UIGraphicScale::OnPointerDown(const host::PointerEvent&) {
    _isDown = true;
    ScaleUp();
}

void UIGraphicScale::OnPointerUp(const host::PointerEvent&) {
    if (std::exchange(_isDown, false)) ScaleDown();
}

void UIGraphicScale::OnPointerEnter(const host::PointerEvent&) {
    if (_isDown) ScaleUp();
}

void UIGraphicScale::OnPointerExit(const host::PointerEvent&) {
    if (_isDown) ScaleDown();
}

void UIGraphicScale::OnDisable() {
    _isDown = false;
    // Rewinding puts the released scale back, and has to come before the kill ends the tween.
    _tween.Rewind();
    _tween.Kill();
}

const host::Tween& UIGraphicScale::GetTween() {
    if (!_tween.IsAlive()) {
        const float released = _scaleValue.x;
        const float pressed = _scaleValue.y;
        // Going from 1 to 0.9 at speed 2 takes 0.05 s.
        _tween = host::TweenScale(_tfTarget ? *_tfTarget : GetTransform(), host::Vec3(pressed),
                                  std::abs(released - pressed) / _scaleSpeed)
                     .From(host::Vec3(released))
                     .InRealTime()
                     .SetAutoKill(false);
        _tween.Rewind();
    }
    return _tween;
}

}  // namespace Kivro
