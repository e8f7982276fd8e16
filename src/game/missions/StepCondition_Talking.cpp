#include "game/missions/StepCondition_Talking.h"

#include "game/missions/IconArrowGUI.h"
#include "game/missions/MissionAttachTargetObject.h"
#include "game/missions/MissionManager.h"
#include "game/missions/MissionObject.h"

namespace Game {

void StepCondition_Talking::InitStepCondition(const MissionCompletionCondition& conditionInput) {
    _posTargetTemp = FindTarget(conditionInput.talkingMission.npcTargetIdentifier, "npc talking null");
    if (!_posTargetTemp) return;
    const bool hasReward = HasReward();
    Step().InstanMissionObjectStart(
        conditionInput.talkingMission.dialog,
        [self = host::Ref<StepCondition_Talking>(this)] {
            if (self) self->DoneTalking();
        },
        *_posTargetTemp, hasReward ? MissionNPCType::IdleReward : MissionNPCType::IdleTalking);
    Manager().TargetInteractObjectMission(*_posTargetTemp, hasReward ? TypeArrowGUI::Reward : TypeArrowGUI::Talk);
}

void StepCondition_Talking::DestroyStepCondition() {
    if (_posTargetTemp) Manager().CancelTarget(*_posTargetTemp);
}

void StepCondition_Talking::UpdateMissionDataStep(MissionDataUpdate& texts,
                                                  const MissionCompletionCondition& conditionInput) {
    StepConditionBase::UpdateMissionDataStep(texts, conditionInput);
    // The reward waits at the person: the row shows the step as good as done.
    if (HasReward()) texts.UseToggle = texts.StatusToggle = true;
}

void StepCondition_Talking::DoneTalking() {
    if (!IsUnderWay()) return;
    // Completing may end the chain, and with it this checker and its runner: nothing of theirs is used after.
    MissionManager& manager = Manager();
    Step().CompleteMission();
    manager.DebugLog("Setup talking reward");
}

}  // namespace Game
