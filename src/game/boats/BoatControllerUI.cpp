/*
 * Turns a finger entering or leaving the pad's buttons into paired plus and minus changes for
 * whoever steers the boat, and shows the speed text it is handed.
 */
#include "game/boats/BoatControllerUI.h"

#include "game/screens/UIPointerEnter.h"
#include "host/ui/Text.h"

namespace Game {

void BoatControllerUI::Describe(host::Fields& field) {
    field("textShowVelocity", _textShowVelocity);
    field("uiPointerRight", _uiPointerRight);
    field("uiPointerLeft", _uiPointerLeft);
    field("uiPointerForward", _uiPointerForward);
    field("uiPointerBack", _uiPointerBack);
    field("controlGui", _controlGui);
}

void BoatControllerUI::InitBoatControlStart(const host::Object& owner, std::function<void()> actionTurnOff) {
    _actionTurnOff.Clear();
    _actionTurnOff.Add(owner, std::move(actionTurnOff));
}

void BoatControllerUI::Show(bool on) {
    _controlGui->SetActive(on);
    // Raised after the pad is inactive, so the action finds CheckUITurnOn() false.
    if (!on) _actionTurnOff.Raise();
}

void BoatControllerUI::ShowVelocity(const std::string& text) {
    _textShowVelocity->SetText(text + "<voffset=0.3em><size=60%>MPH</size></voffset>");
}

void BoatControllerUI::Wire(UIPointerEnter& button, const host::Object& owner, const Listener& listener, float value) {
    // Forward gives 1 on entry and −1 on exit, which brings a throttle of 0 to 1 and back to 0.
    button.eventEnter.Add(owner, [listener, value] { listener(value); });
    button.eventExit.Add(owner, [listener, value] { listener(-value); });
}

}  // namespace Game
