#pragma once

#include "game/missions/ConditionProgress.h"
#include "game/missions/StepConditionBase.h"

namespace Game {

struct Mission_Event_FishSellInfor;

// Adds up the coins of every sale at the fish market, and ends the step at the target once the others hold.
class StepCondition_CoinAmount : public StepConditionBase {
public:
    using StepConditionBase::StepConditionBase;

    void InitStepCondition(const MissionCompletionCondition& conditionInput) override;
    void UpdateMissionDataStep(MissionDataUpdate& texts, const MissionCompletionCondition& conditionInput) override;
    bool CheckStepCondition(const MissionCompletionCondition& conditionInput) override;

private:
    void OnSale(const Mission_Event_FishSellInfor& sale);

    DataMoneyFishSell _dataMoneyFishSell;
};

}  // namespace Game
