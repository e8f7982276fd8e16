#pragma once

#include "game/missions/ConditionProgress.h"
#include "game/missions/StepConditionBase.h"

namespace Game {

struct Mission_Event_Bait;

// Holds once a fish has been landed with bait, of any kind, since the step started.
class StepCondition_BaitType : public StepConditionBase {
public:
    using StepConditionBase::StepConditionBase;

    void InitStepCondition(const MissionCompletionCondition& conditionInput) override;
    bool CheckStepCondition(const MissionCompletionCondition& conditionInput) override;

private:
    void OnBait(const Mission_Event_Bait& bait);

    DataUseBaitType _dataUseBaitType;
};

}  // namespace Game
