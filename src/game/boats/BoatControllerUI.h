#pragma once

#include "host/scene/Component.h"

namespace host {
class Text;
}

namespace Game {

class UIPointerEnter;

// The four-button pad that steers a boat, and its speed label.
class BoatControllerUI : public host::Component {
public:
    // Hears a button's value when a finger comes onto it, and its negative when the finger leaves.
    using Listener = std::function<void(float change)>;

    void Describe(host::Fields& field) override;

    void UISetupMoveRIGHT(const host::Object& owner, const Listener& steer) { Wire(*_uiPointerRight, owner, steer, 1); }
    void UISetupMoveLEFT(const host::Object& owner, const Listener& steer) { Wire(*_uiPointerLeft, owner, steer, -1); }
    void UISetupMoveFORWARD(const host::Object& owner, const Listener& throttle) {
        Wire(*_uiPointerForward, owner, throttle, 1);
    }
    void UISetupMoveBACK(const host::Object& owner, const Listener& throttle) {
        Wire(*_uiPointerBack, owner, throttle, -1);
    }
    // Sets what runs whenever the pad is hidden.
    void InitBoatControlStart(const host::Object& owner, std::function<void()> actionTurnOff);

    void Show(bool on);
    bool CheckUITurnOn() const { return _controlGui->IsActiveSelf(); }
    void ShowVelocity(const std::string& text);

private:
    static void Wire(UIPointerEnter& button, const host::Object& owner, const Listener& listener, float value);

    host::Ref<host::Text> _textShowVelocity;
    host::Ref<UIPointerEnter> _uiPointerRight;
    host::Ref<UIPointerEnter> _uiPointerLeft;
    host::Ref<UIPointerEnter> _uiPointerForward;
    host::Ref<UIPointerEnter> _uiPointerBack;
    host::Ref<host::SceneObject> _controlGui;
    host::Event<> _actionTurnOff;
};

}  // namespace Game
