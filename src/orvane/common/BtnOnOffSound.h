#pragma once

#include "host/scene/Scene.h"

namespace host {
class Button;
}

namespace OrvaneCommon {

// A button that toggles the sound, music or vibration switch, and shows one look while its switch is on and the other
// while it is off.
class BtnOnOffSound : public host::Component {
public:
    void Describe(host::Fields& field) override;  // sound, music, vibration, bodyOn, bodyOff, btnClick

    // With several switches set, vibration shows over music, and music over sound.
    void Refresh();

    bool sound = false;
    bool music = false;
    bool vibration = false;
    host::Ref<host::SceneObject> bodyOn;
    host::Ref<host::SceneObject> bodyOff;
    host::Ref<host::Button> btnClick;

protected:
    void OnFirstFrame() override;

private:
    void Toggle();
};

}  // namespace OrvaneCommon
