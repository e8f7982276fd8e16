#pragma once

#include "kivro/view/UIButtonBase.h"

namespace Game {

// A switch for the music, the sound effects or the vibration.
class SettingsToggle : public Kivro::UIButtonBase {
public:
    enum class Type { Music, Sound, Vibration };

    void Describe(host::Fields& field) override;

    void Button_OnClick() override;
    void UpdateUI();

private:
    void OnCreate() override;
    bool IsOn() const;
    void SetOn(bool on) const;

    host::Ref<host::SceneObject> _objOn;
    host::Ref<host::SceneObject> _objOff;
    Type _type = Type::Music;
};

}  // namespace Game
