#pragma once

#include "game/missions/StepConditionBase.h"

namespace Game {

// Offers the chain through a person, and ends its first step when the player takes it. A chain started at a place
// has nothing here to end the step.
class StepCondition_StartMission : public StepConditionBase {
public:
    using StepConditionBase::StepConditionBase;

    void InitStepCondition(const MissionCompletionCondition& conditionInput) override;
    void DestroyStepCondition() override;
    bool CheckStepCondition(const MissionCompletionCondition&) override { return true; }

private:
    void DoneTalking();

    host::Ref<MissionAttachTargetObject> _posTargetTemp;
    bool _hasIndicator = false;
};

}  // namespace Game
