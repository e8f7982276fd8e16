/*
 * Flips one stored setting and shows one of two objects to match. The state is read back from
 * DataSettings each time, so UpdateUI has to follow SetOn.
 */
#include "game/screens/SettingsToggle.h"

#include "game/data/DataSettings.h"

namespace Game {
namespace {

// Any type but Music gets the sound volume, so callers must handle Vibration first.
Kivro::LValue<float>& VolumeOf(SettingsToggle::Type type) {
    return type == SettingsToggle::Type::Music ? DataSettings::musicVolume() : DataSettings::soundVolume();
}

}  // namespace

void SettingsToggle::Describe(host::Fields& field) {
    field("objOn", _objOn);
    field("objOff", _objOff);
    field("type", _type);
}

void SettingsToggle::Button_OnClick() {
    SetOn(!IsOn());
    UpdateUI();
}

void SettingsToggle::UpdateUI() {
    _objOn->SetActive(IsOn());
    _objOff->SetActive(!IsOn());
}

void SettingsToggle::OnCreate() {
    UIButtonBase::OnCreate();
    UpdateUI();
}

bool SettingsToggle::IsOn() const {
    return _type == Type::Vibration ? DataSettings::vibration().value() : VolumeOf(_type).value() > 0;
}

// A volume is stored as 0 or 1: switching 0.3 off and on again gives 1, not 0.3.
void SettingsToggle::SetOn(bool on) const {
    _type == Type::Vibration ? DataSettings::vibration().SetValue(on) : VolumeOf(_type).SetValue(on ? 1 : 0);
}

}  // namespace Game
