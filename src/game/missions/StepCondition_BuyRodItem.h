#pragma once

#include "game/missions/ConditionProgress.h"
#include "game/missions/StepConditionBase.h"

namespace Game {

struct Mission_Event_BuyItem;

// Ends the step when the player buys the rod, or as it starts if the rod is owned already.
class StepCondition_BuyRodItem : public StepConditionBase {
public:
    using StepConditionBase::StepConditionBase;

    void InitStepCondition(const MissionCompletionCondition& conditionInput) override;
    bool CheckStepCondition(const MissionCompletionCondition&) override { return true; }

private:
    void OnBuy(const Mission_Event_BuyItem& purchase);

    DataBuyRodItemMission _dataBuyRodItemMission;
};

}  // namespace Game
