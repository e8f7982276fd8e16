#pragma once

#include "game/missions/ConditionProgress.h"
#include "game/missions/StepConditionBase.h"

namespace Game {

struct Mission_Event_FishingInfor;

// Holds while the latest fish of the step is of the condition's species.
class StepCondition_FishType : public StepConditionBase {
public:
    using StepConditionBase::StepConditionBase;

    void InitStepCondition(const MissionCompletionCondition& conditionInput) override;
    bool CheckStepCondition(const MissionCompletionCondition& conditionInput) override;

private:
    void OnFishing(const Mission_Event_FishingInfor& catchInfo);

    DataFishTypeMission _dataFishTypeMission;
};

}  // namespace Game
