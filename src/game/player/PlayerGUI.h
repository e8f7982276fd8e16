#pragma once

#include <vector>

#include "host/scene/Component.h"

namespace host {
class CanvasGroup;
class Joystick;
}  // namespace host

namespace Game {

class FishingGUI;
class MainGUI;
class UIPointerClick;
class UIPointerDrag;

// The links to the on-screen controls.
class PlayerGUI : public host::Component {
public:
    void Describe(host::Fields& field) override;

    host::Ref<host::Joystick> joystick() const { return _joystick; }
    host::Ref<UIPointerDrag> look() const { return _look; }
    host::Ref<UIPointerClick> jumpButton() const { return _jumpBtn; }
    host::Ref<FishingGUI> fishingGUI() const { return _fishingGUI; }
    host::Ref<MainGUI> mainGUI() const { return _mainGUI; }

    // Takes every play control off the screen and out of reach of fingers and keys while a cut-scene plays, or gives
    // them back. Each keeps the visibility that the player's state gives it, so a control that the state hides, or
    // that a state change meanwhile shows or hides, comes back as the state wants it.
    void ShowPlayControls(bool show);

private:
    host::Ref<host::Joystick> _joystick;
    host::Ref<UIPointerDrag> _look;
    host::Ref<UIPointerClick> _jumpBtn;
    host::Ref<FishingGUI> _fishingGUI;
    host::Ref<MainGUI> _mainGUI;
    // The groups over the joystick, the look pad, the jump button, the boat pad, the fishing HUD and the buffs.
    std::vector<host::Ref<host::CanvasGroup>> _playControls;
};

}  // namespace Game
