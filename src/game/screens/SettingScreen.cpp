/*
 * Wires a settings panel whose start method is registered under a name, to be run as an action.
 * The exit button then closes the panel through the base's transition, and the three rows get
 * identical starting options.
 */
#include "game/screens/SettingScreen.h"

#include "game/screens/SettingOption.h"
#include "host/ui/Button.h"

namespace Game {

void SettingScreen::Describe(host::Fields& field) {
    UIGameBase::Describe(field);
    field("buttonExit", _buttonExit);
    field("settingSound", _settingSound);
    field("settingMusic", _settingMusic);
    field("settingVibration", _settingVibration);
    field.Action("InitSettingScreenStart", this, &SettingScreen::InitSettingScreenStart);
}

// Running this again does not stack listeners, because InitButtonClick clears the button first.
void SettingScreen::InitSettingScreenStart() {
    InitButtonClick(*_buttonExit, [this] { TurnOffUI(); });
    for (const auto& row : {_settingSound, _settingMusic, _settingVibration}) row->InitOption(true, {}, {});
}

}  // namespace Game
