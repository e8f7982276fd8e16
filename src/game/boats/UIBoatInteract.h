#pragma once

#include "host/scene/Component.h"

namespace host {
class Button;
}

namespace Game {

// The buttons for boarding a boat and for leaving it.
class UIBoatInteract : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // These replace what the button did before. The action belongs to `owner`.
    void ShowDriveButton(const host::Object& owner, std::function<void()> action);
    void ShowLeaveButton(const host::Object& owner, std::function<void()> action);
    void HideDriveButton();
    void HideLeaveButton();

private:
    host::Ref<host::Button> _buttonDriveBoat;
    host::Ref<host::Button> _buttonCancelDrive;
};

}  // namespace Game
