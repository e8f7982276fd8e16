/*
 * Places a mission person at the target body with the opening dialogue and a callback, which
 * completes the step and posts the acceptance event. Only the ActiveNPC type sets anything up.
 * _hasIndicator links setup and teardown: it records whether an arrow was put on the target, so a
 * target without one is not cancelled.
 */
#include "game/missions/StepCondition_StartMission.h"

#include "game/data/Events.h"
#include "game/missions/IconArrowGUI.h"
#include "game/missions/MissionAttachTargetObject.h"
#include "game/missions/MissionManager.h"
#include "game/missions/MissionObject.h"
#include "game/missions/TargetIdentifier.h"

namespace Game {

void StepCondition_StartMission::InitStepCondition(const MissionCompletionCondition& conditionInput) {
    const StartMissionChainCompletionCondition& start = conditionInput.startMissionChain;
    if (start.missionActiveType != MissionActiveType::ActiveNPC) return;
    // A missing identifier and an id that the manager can't resolve both leave _posTargetTemp
    // empty, and share the error below.
    if (start.npcTargetIdentifier)
        _posTargetTemp = Manager().GetChildTargetObjectByID(start.npcTargetIdentifier->idTarget);
    if (!_posTargetTemp) return host::Log::Error("npc mission null, return");
    Step().InstanMissionObjectStart(
        start.npcDialog,
        [self = host::Ref<StepCondition_StartMission>(this)] {
            if (self) self->DoneTalking();
        },
        *_posTargetTemp, MissionNPCType::IdleMission);
    // Side chains wait to be found.
    _hasIndicator = Step().GetMissionChain()->missionType == MissionType::MainMission;
    if (_hasIndicator) Manager().TargetInteractObjectMission(*_posTargetTemp, TypeArrowGUI::Mission);
}

void StepCondition_StartMission::DestroyStepCondition() {
    if (_hasIndicator && _posTargetTemp) Manager().CancelTarget(*_posTargetTemp);
}

void StepCondition_StartMission::DoneTalking() {
    // A dialogue that ends when the step is no longer under way must not complete it.
    if (!IsUnderWay()) return;
    // Completing may end the chain, and with it this checker and its runner: nothing of theirs is used after.
    MissionManager& manager = Manager();
    Step().CompleteMission();
    manager.DebugLog("Setup talking Mission");
    Kivro::StaticBus<Event_Mission_Accept>::Post();
}

}  // namespace Game
