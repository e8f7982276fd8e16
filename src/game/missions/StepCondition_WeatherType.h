#pragma once

#include "game/missions/StepConditionBase.h"

namespace Game {

// Holds while the weather is the condition's.
class StepCondition_WeatherType : public StepConditionBase {
public:
    using StepConditionBase::StepConditionBase;

    void InitStepCondition(const MissionCompletionCondition&) override {}
    bool CheckStepCondition(const MissionCompletionCondition& conditionInput) override;
};

}  // namespace Game
