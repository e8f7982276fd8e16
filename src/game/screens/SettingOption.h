#pragma once

#include <functional>

#include "host/scene/Component.h"

namespace host {
class Button;
}

namespace Game {

// A row with an on and an off picture. What it switches is up to whoever sets it up.
class SettingOption : public host::Component {
public:
    using Action = std::function<void()>;

    void Describe(host::Fields& field) override;

    void InitOption(bool initValue, Action actionEnable, Action actionDisable);
    // Replaces whatever the button did before. Either action may be empty.
    void InitButton(Action actionEnable, Action actionDisable);
    void TurnOptionUI(bool turn);

private:
    host::Ref<host::Button> _buttonOption;
    host::Ref<host::SceneObject> _imageTurnOn;
    host::Ref<host::SceneObject> _imageTurnOff;
    bool _turn = false;
};

}  // namespace Game
