#pragma once

#include "host/scene/Component.h"

namespace host {
class Dropdown;
}

namespace Game {

// The language picker. Its dropdown lists the project's languages, by their names and in their order.
class Settings : public host::Component {
public:
    void Describe(host::Fields& field) override;

    void OnValueChanged(int index);

private:
    void OnFirstFrame() override;

    host::Ref<host::Dropdown> languageDropdown;
};

}  // namespace Game
