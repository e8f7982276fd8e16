#pragma once

#include "game/screens/UIGameBase.h"

namespace Game {

// The panel that explains a mission's current step.
class MissionHint : public UIGameBase {
public:
    void Describe(host::Fields& field) override;

    // Makes both close buttons hide the panel.
    void InitMissonHint();

private:
    host::Ref<host::Button> _btnExit;
    host::Ref<host::Button> _btnExit2;
};

}  // namespace Game
