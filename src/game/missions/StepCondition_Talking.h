#pragma once

#include "game/missions/StepConditionBase.h"

namespace Game {

// Puts a mission person beside the body that the condition names, and ends the step when the player agrees with them.
// A step with rewards hands them over there.
class StepCondition_Talking : public StepConditionBase {
public:
    using StepConditionBase::StepConditionBase;

    void InitStepCondition(const MissionCompletionCondition& conditionInput) override;
    void DestroyStepCondition() override;
    void UpdateMissionDataStep(MissionDataUpdate& texts, const MissionCompletionCondition& conditionInput) override;
    bool CheckStepCondition(const MissionCompletionCondition&) override { return true; }

private:
    void DoneTalking();

    host::Ref<MissionAttachTargetObject> _posTargetTemp;
};

}  // namespace Game
