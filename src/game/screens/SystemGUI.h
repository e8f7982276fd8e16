#pragma once

#include "kivro/view/ViewHelper.h"

namespace Game {

// Lets a HUD button open the treasure chest's screen.
class SystemGUI : public host::Component {
public:
    void Describe(host::Fields& field) override {
        field("treasure", _treasure);
        field.Action("OpenTreasure", this, &SystemGUI::OpenTreasure);
    }

    void OpenTreasure() { Kivro::ViewHelper::PushAsync(_treasure); }

private:
    host::AssetRef<host::Template> _treasure;
};

}  // namespace Game
