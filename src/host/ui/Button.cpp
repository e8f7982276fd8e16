/*
 * Counts the fingers on a button, shows its state as a tint and raises onClick for clicks while it
 * responds.
 */
#include "host/ui/Button.h"

#include "host/content/Fields.h"

namespace host {

void Button::Describe(Fields& field) {
    Control::Describe(field);
    field("transition", _transition);
    field("targetGraphic", _targetGraphic);
    field("pressedColor", _pressedColor);
    field("disabledColor", _disabledColor);
    field("onClick", onClick);
}

void Button::OnPointerDown(const PointerEvent&) {
    ++_fingersDown;
    ShowState();
}

void Button::OnPointerUp(const PointerEvent&) {
    // Stops at 0, so that a release without a press cannot cancel out the next press.
    _fingersDown = std::max(_fingersDown - 1, 0);
    ShowState();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (Responds()) onClick.Raise();
}

void Button::ShowState() {
    const Ref<Graphic> graphic = TargetGraphic();
    if (!graphic || _transition == Transition::None) return;
    const bool isPressed = _fingersDown > 0 && Responds();
    // Disabled goes before pressed, so a button disabled under a finger shows the disabled colour.
    graphic->SetTint(!IsInteractable() ? _disabledColor : isPressed ? _pressedColor : kWhite);
}

}  // namespace host
