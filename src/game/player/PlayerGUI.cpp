/*
 * Holds the links to the on-screen controls and hides or shows the play controls together through
 * their canvas groups, without touching whether the objects are active.
 */
#include "game/player/PlayerGUI.h"

#include "game/fishing/FishingGUI.h"
#include "game/screens/MainGUI.h"
#include "game/screens/UIPointerClick.h"
#include "game/screens/UIPointerDrag.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Joystick.h"

namespace Game {

void PlayerGUI::Describe(host::Fields& field) {
    field("joystick", _joystick);
    field("look", _look);
    field("jumpBtn", _jumpBtn);
    field("fishingGUI", _fishingGUI);
    field("mainGUI", _mainGUI);
    field("playControls", _playControls);
}

void PlayerGUI::ShowPlayControls(bool show) {
    // A finger may still be on the stick when it is hidden, so its touch is dropped to keep it
    // from steering on.
    if (!show && _joystick) _joystick->CancelTouch();
    for (const host::Ref<host::CanvasGroup>& group : _playControls) {
        if (!group) continue;
        group->SetAlpha(show ? 1 : 0);
        group->SetInteractable(show);
        group->SetBlocksPointer(show);
    }
}

}  // namespace Game
