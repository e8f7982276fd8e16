#pragma once

#include "game/screens/UIGameBase.h"

namespace host {
class Text;
}

namespace Game {

class MissionRewardUI;
struct MissionDataUpdate;
struct MissionRewardBase;

// The panel that explains a mission's current step: its chain, its line in blue, its hints and what it pays.
class MissionHint : public UIGameBase {
public:
    void Describe(host::Fields& field) override;

    // Makes both close buttons hide the panel.
    void InitMissonHint();
    void ShowHint(const MissionDataUpdate& missionDataUpdate, const std::vector<MissionRewardBase>& missionReward);

private:
    host::Ref<host::Button> _btnExit;
    host::Ref<host::Button> _btnExit2;
    host::Ref<host::Text> _nameMission;
    host::Ref<host::Text> _hintText;
    host::Ref<MissionRewardUI> _rewardUI;
};

}  // namespace Game
