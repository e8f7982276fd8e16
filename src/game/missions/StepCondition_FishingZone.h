#pragma once

#include "game/missions/ConditionProgress.h"
#include "game/missions/StepConditionBase.h"

namespace Game {

struct Mission_Event_FishingInfor;

// Holds while the latest fish of the step lives in one of the condition's zones.
class StepCondition_FishingZone : public StepConditionBase {
public:
    using StepConditionBase::StepConditionBase;

    void InitStepCondition(const MissionCompletionCondition& conditionInput) override;
    bool CheckStepCondition(const MissionCompletionCondition& conditionInput) override;

private:
    void OnFishing(const Mission_Event_FishingInfor& catchInfo);

    DataFishingZoneMission _dataFishingZoneMission;
};

}  // namespace Game
