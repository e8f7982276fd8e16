#pragma once

#include "game/missions/StepConditionBase.h"

namespace Game {

// Holds by day, from 6 up to 18, or by night, as the condition says.
class StepCondition_DayAndNight : public StepConditionBase {
public:
    using StepConditionBase::StepConditionBase;

    void InitStepCondition(const MissionCompletionCondition&) override {}
    bool CheckStepCondition(const MissionCompletionCondition& conditionInput) override;
};

}  // namespace Game
