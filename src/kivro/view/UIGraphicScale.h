#pragma once

#include "host/scene/Transform.h"
#include "host/tween/Tween.h"
#include "host/ui/Pointer.h"

namespace Kivro {

// Shrinks an element, in real time, while a finger presses it. Put it on the object that has the button: a press goes
// to one object only.
class UIGraphicScale : public host::Component, public host::PressHandler, public host::HoverHandler {
public:
    void Describe(host::Fields& field) override;

    // Towards the pressed scale, and back.
    void ScaleUp() { GetTween().PlayForwards(); }
    void ScaleDown() { GetTween().PlayBackwards(); }

    void OnPointerDown(const host::PointerEvent&) override;
    void OnPointerUp(const host::PointerEvent&) override;
    void OnPointerEnter(const host::PointerEvent&) override;
    void OnPointerExit(const host::PointerEvent&) override;

private:
    void OnDisable() override;
    const host::Tween& GetTween();

    host::Ref<host::Transform> _tfTarget;  // Its own, unless linked.
    host::Vec2 _scaleValue{1, 0.9f};       // Released, pressed.
    float _scaleSpeed = 1;

    bool _isDown = false;
    host::Tween _tween;
};

}  // namespace Kivro
