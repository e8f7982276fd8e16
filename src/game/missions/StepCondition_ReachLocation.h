#pragma once

#include "game/missions/StepConditionBase.h"

namespace Game {

// Rings the place that the condition names, and ends the step when the player gets there.
class StepCondition_ReachLocation : public StepConditionBase {
public:
    using StepConditionBase::StepConditionBase;

    void InitStepCondition(const MissionCompletionCondition& conditionInput) override;
    void DestroyStepCondition() override;
    bool CheckStepCondition(const MissionCompletionCondition&) override { return true; }

private:
    host::Ref<MissionAttachTargetObject> _posTargetTemp;
};

}  // namespace Game
