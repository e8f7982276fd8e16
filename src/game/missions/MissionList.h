#pragma once

#include "game/missions/MissionHint.h"

namespace Game {

// The HUD's list of running missions, from which the hint panel is opened.
class MissionList : public host::Component {
public:
    void InitMissonList(host::Ref<MissionHint> missonHintInput) { _missonHint = missonHintInput; }
    void TurnOnMissOnHint() { _missonHint->TurnOnUI(); }

private:
    host::Ref<MissionHint> _missonHint;
};

}  // namespace Game
