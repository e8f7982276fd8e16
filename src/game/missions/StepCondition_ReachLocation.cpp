/*
 * Finds the named place, has the step set up a target of the given radius there, and points an
 * arrow at it; teardown cancels that target.
 */
#include "game/missions/StepCondition_ReachLocation.h"

#include "game/missions/IconArrowGUI.h"
#include "game/missions/MissionAttachTargetObject.h"
#include "game/missions/MissionManager.h"

namespace Game {

void StepCondition_ReachLocation::InitStepCondition(const MissionCompletionCondition& conditionInput) {
    const ReachLocationCompletionCondition& reach = conditionInput.reachLocation;
    _posTargetTemp = FindTarget(reach.localTargetIdentifier, "localtion null");
    // Without a place _posTargetTemp stays empty, which makes DestroyStepCondition skip its
    // cancel.
    if (!_posTargetTemp) return;
    Step().InstanceMissionLocalTarget(*_posTargetTemp, reach.radiusZone, reach.tutorialContactLocal,
                                      reach.resetPlayerPosition);
    Manager().TargetInteractObjectMission(*_posTargetTemp, TypeArrowGUI::Local);
}

void StepCondition_ReachLocation::DestroyStepCondition() {
    if (_posTargetTemp) Manager().CancelTarget(*_posTargetTemp);
}

}  // namespace Game
