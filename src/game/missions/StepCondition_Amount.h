#pragma once

#include "game/missions/ConditionProgress.h"
#include "game/missions/StepConditionBase.h"

namespace Game {

struct Mission_Event_FishingInfor;

// Counts the fish landed while every other condition of the step holds, and ends the step at the target.
class StepCondition_Amount : public StepConditionBase {
public:
    using StepConditionBase::StepConditionBase;

    void InitStepCondition(const MissionCompletionCondition& conditionInput) override;
    void UpdateMissionDataStep(MissionDataUpdate& texts, const MissionCompletionCondition& conditionInput) override;
    bool CheckStepCondition(const MissionCompletionCondition& conditionInput) override;

private:
    void OnFishing(const Mission_Event_FishingInfor& catchInfo);
    void Count();

    DataAmountFish _dataAmountFish;
};

}  // namespace Game
