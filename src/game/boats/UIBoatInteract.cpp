/*
 * Shows and hides two buttons whose actions are swapped each time they are shown.
 */
#include "game/boats/UIBoatInteract.h"

#include "game/tutorial/IDButtonManager.h"
#include "host/ui/Button.h"

namespace Game {
namespace {

void Show(host::Button& button, const host::Object& owner, std::function<void()> action) {
    // Without this, a drive button offered three times would run three actions on one click.
    button.onClick.Clear();
    button.onClick.Add(owner, std::move(action));
    button.GetObject().SetActive(true);
}

}  // namespace

void UIBoatInteract::Describe(host::Fields& field) {
    field("buttonDriveBoat", _buttonDriveBoat);
    field("buttonCancelDrive", _buttonCancelDrive);
}

void UIBoatInteract::ShowDriveButton(const host::Object& owner, std::function<void()> action) {
    Show(*_buttonDriveBoat, owner, std::move(action));
    // Reported after each showing; where there is no registry, the button is shown all the same.
    if (const auto registry = IDButtonManager::instance())
        registry->InitButtonDriveBoat(_buttonDriveBoat->GetTransform());
}

void UIBoatInteract::ShowLeaveButton(const host::Object& owner, std::function<void()> action) {
    Show(*_buttonCancelDrive, owner, std::move(action));
}

void UIBoatInteract::HideDriveButton() {
    // Only hidden: the action stays attached until the next showing replaces it.
    _buttonDriveBoat->GetObject().SetActive(false);
}

void UIBoatInteract::HideLeaveButton() {
    _buttonCancelDrive->GetObject().SetActive(false);
}

}  // namespace Game
