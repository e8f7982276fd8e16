/*
 * Fills the hint panel from the texts and rewards of one step, and wires its two close buttons.
 * ShowHint only sets the contents; making the panel visible is a separate call for the caller.
 */
#include "game/missions/MissionHint.h"

#include "game/missions/MissionDataUpdate.h"
#include "game/missions/MissionRewardUI.h"
#include "host/content/Fields.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace Game {

void MissionHint::Describe(host::Fields& field) {
    UIGameBase::Describe(field);
    field.Required("btnExit", _btnExit);
    field.Required("btnExit2", _btnExit2);
    field("nameMission", _nameMission);
    field("hintText", _hintText);
    field("rewardUI", _rewardUI);
}

void MissionHint::InitMissonHint() {
    for (const auto& button : {_btnExit, _btnExit2}) InitButtonClick(*button, [this] { TurnOffUI(); });
}

void MissionHint::ShowHint(const MissionDataUpdate& missionDataUpdate,
                           const std::vector<MissionRewardBase>& missionReward) {
    if (_nameMission) _nameMission->SetText(missionDataUpdate.NameMissionChain);
    if (_hintText) {
        // The description goes inside the tags and the hints after them, so "Go home" with "+ Use
        // the gate\n" gives a blue centred line and a plain one below.
        _hintText->SetText("<color=blue><align=center>" + missionDataUpdate.DescriptionMission + "</align></color>\n" +
                           missionDataUpdate.HintDes);
    }
    // The name, hint text and reward strip are optional fields, so each is tested before use.
    if (!_rewardUI) return;
    _rewardUI->UpdateReward(missionReward);
    // As in the row, rewards that are no things to hold leave no empty strip.
    _rewardUI->GetObject().SetActive(_rewardUI->SlotCount() > 0);
}

}  // namespace Game
