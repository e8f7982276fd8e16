#pragma once

#include <optional>

#include "host/ui/Control.h"

namespace host {

// An on-screen stick. WASD and the arrows move it too, whenever a finger could.
class Joystick : public Control, public PressHandler, public DragHandler {
public:
    void Describe(Fields& field) override;

    // Together they are no longer than 1.
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }

    // Centres the stick. The finger or the keys that held it count again only after they have let go.
    void CancelTouch();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

private:
    void OnFrame() override;
    void OnDisable() override;
    RectTransform& Base() const { return _base ? *_base : GetRectTransform(); }
    void Tilt(Vec2 direction);

    // The ring, if the element that takes fingers is larger than it, and the knob in the ring.
    Ref<RectTransform> _base;
    Ref<RectTransform> _handle;
    // How far the knob travels, and how far a finger may stray unnoticed, as shares of the ring's radius.
    float _handleRange = 0.65f;
    float _deadZone = 0.08f;

    Vec2 _direction;
    std::optional<int> _finger;
    bool _ignoresKeys = false;
};

}  // namespace host
