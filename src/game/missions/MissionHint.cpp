#include "game/missions/MissionHint.h"

#include "host/content/Fields.h"
#include "host/ui/Button.h"

namespace Game {

void MissionHint::Describe(host::Fields& field) {
    UIGameBase::Describe(field);
    field.Required("btnExit", _btnExit);
    field.Required("btnExit2", _btnExit2);
}

void MissionHint::InitMissonHint() {
    for (const auto& button : {_btnExit, _btnExit2}) InitButtonClick(*button, [this] { TurnOffUI(); });
}

}  // namespace Game
