/*
 * Adds the coins of each fish sale to a total kept in the mission progress, and asks at the end of
 * the frame whether the whole step is complete.
 */
#include "game/missions/StepCondition_CoinAmount.h"

#include "game/data/Events.h"
#include "game/missions/MissionStep.h"

namespace Game {

namespace {
constexpr std::string_view kKey = "CoinAmountFishSell";
}

void StepCondition_CoinAmount::InitStepCondition(const MissionCompletionCondition& conditionInput) {
    Kivro::StaticBus<Mission_Event_FishSellInfor>::Subscribe(this, &StepCondition_CoinAmount::OnSale);
    _dataMoneyFishSell = {.moneyTarget = conditionInput.coinAmountFishSell.amount};
    // Must follow the line that sets the target, since that record is handed over as the default
    // for the stored one.
    _dataMoneyFishSell = Step().GetMissionProgress().Get(std::string(kKey), _dataMoneyFishSell);
}

void StepCondition_CoinAmount::UpdateMissionDataStep(MissionDataUpdate& texts,
                                                     const MissionCompletionCondition& conditionInput) {
    StepConditionBase::UpdateMissionDataStep(texts, conditionInput);
    AppendCount(texts, _dataMoneyFishSell.moneyCurrent, _dataMoneyFishSell.moneyTarget);
}

bool StepCondition_CoinAmount::CheckStepCondition(const MissionCompletionCondition&) {
    // Reaching or passing the target counts: at 80 of 100 coins, a sale worth 30 gives 110 and
    // holds.
    return Report(_dataMoneyFishSell.moneyCurrent >= _dataMoneyFishSell.moneyTarget, "coin amout faild");
}

void StepCondition_CoinAmount::OnSale(const Mission_Event_FishSellInfor& sale) {
    // Every sale counts, whatever the other conditions; only the step's end waits for them.
    _dataMoneyFishSell.moneyCurrent += sale.CoinAdd;
    // Stored on each sale, even while other conditions still fail, so those coins are not lost to
    // a resumed step.
    Step().GetMissionProgress().Set(std::string(kKey), _dataMoneyFishSell);
    Step().CheckMissionCompleteEndFrame([step = _missionStep] {
        if (step->CheckMultiConditionMission()) step->CompleteMission();
    });
}

}  // namespace Game
