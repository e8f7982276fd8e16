#include "game/player/PlayerGUI.h"

#include "game/fishing/FishingGUI.h"
#include "game/screens/MainGUI.h"
#include "game/screens/UIPointerClick.h"
#include "game/screens/UIPointerDrag.h"
#include "host/ui/Joystick.h"

namespace Game {

void PlayerGUI::Describe(host::Fields& field) {
    field("joystick", _joystick);
    field("look", _look);
    field("jumpBtn", _jumpBtn);
    field("fishingGUI", _fishingGUI);
    field("mainGUI", _mainGUI);
}

}  // namespace Game
