#pragma once

#include "host/scene/Component.h"

namespace host {
class Joystick;
}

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

private:
    host::Ref<host::Joystick> _joystick;
    host::Ref<UIPointerDrag> _look;
    host::Ref<UIPointerClick> _jumpBtn;
    host::Ref<FishingGUI> _fishingGUI;
    host::Ref<MainGUI> _mainGUI;
};

}  // namespace Game
