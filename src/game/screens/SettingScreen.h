#pragma once

#include "game/screens/UIGameBase.h"

namespace Game {

class SettingOption;

// A panel of three rows that only flip their pictures. The game's own settings are SettingsToggle and Settings.
class SettingScreen : public UIGameBase {
public:
    void Describe(host::Fields& field) override;

    void InitSettingScreenStart();

private:
    host::Ref<host::Button> _buttonExit;
    host::Ref<SettingOption> _settingSound;
    host::Ref<SettingOption> _settingMusic;
    host::Ref<SettingOption> _settingVibration;
};

}  // namespace Game
