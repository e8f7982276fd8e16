/*
 * Keeps one direction for the stick, fed by a single finger or, while none holds it, by the keys.
 * Every change goes through `Tilt`, which also moves the knob. The finger that pressed first owns
 * the stick until it lifts, the touch is cancelled or the component is disabled.
 */
#include "host/ui/Joystick.h"

#include "host/ui/Pointers.h"

namespace host {

void Joystick::Describe(Fields& field) {
    Control::Describe(field);
    field("base", _base);
    field("handle", _handle);
    field("handleRange", _handleRange);
    field("deadZone", _deadZone);
}

void Joystick::CancelTouch() {
    _finger.reset();
    _ignoresKeys = !IsZero(Input::KeyDirection());
    Tilt({});
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (_finger || !Responds()) return;
    _finger = event.finger;
    OnDrag(event);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (_finger != event.finger) return;
    _finger.reset();
    Tilt({});
}

void Joystick::OnDrag(const PointerEvent& event) {
    const Rect& ring = Base().GetRect();
    const Vec2 travel = ring.size * 0.5f * _handleRange;
    // An empty ring or a zero range would divide by zero below.
    if (_finger != event.finger || travel.x <= 0 || travel.y <= 0) return;
    const Vec2 offset = Base().ScreenToLocal(event.position) - ring.Center();
    // With a ring 200 wide and the default shares, the first 8 units count as nothing, and 32.5 of
    // the 65 units of travel give 0.5.
    Tilt(glm::length(offset) > _deadZone * ring.size.x * 0.5f ? ClampLength(offset / travel, 1) : Vec2());
}

void Joystick::OnFrame() {
    const Vec2 keys = Input::KeyDirection();
    if (IsZero(keys)) _ignoresKeys = false;
    if (_finger) return;
    const bool followsKeys = !IsZero(keys) && !_ignoresKeys && Pointers::Reach(GetRectTransform());
    Tilt(followsKeys ? Normalized(keys) : Vec2());
}

void Joystick::OnDisable() {
    _finger.reset();
    Tilt({});
}

void Joystick::Tilt(Vec2 direction) {
    _direction = direction;
    if (_handle) _handle->SetAnchoredPosition(direction * Base().Size() * 0.5f * _handleRange);
}

}  // namespace host
