#pragma once

#include "host/core/Event.h"
#include "host/ui/Control.h"
#include "host/ui/Graphic.h"

namespace host {

// A control that reports clicks.
class Button : public Control, public PressHandler {
public:
    enum class Transition { Tint, None };

    void Describe(Fields& field) override;

    // The graphic that shows the button's state: the linked one, or the button's own.
    Ref<Graphic> TargetGraphic() const { return _targetGraphic ? _targetGraphic : GetComponent<Graphic>(); }

    void SetTransition(Transition transition) { _transition = transition; }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    Event<> onClick;

protected:
    void OnEnable() override { ShowState(); }
    void OnInteractableChanged() override { ShowState(); }

private:
    void ShowState();

    Transition _transition = Transition::Tint;
    Ref<Graphic> _targetGraphic;
    Color _pressedColor{0.82f, 0.82f, 0.82f, 1};
    Color _disabledColor{0.7f, 0.7f, 0.7f, 0.6f};

    int _fingersDown = 0;
};

}  // namespace host
