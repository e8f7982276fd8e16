/*
 * Adds the fish of each sale to a running total, stores it in the mission progress at once, and
 * leaves the test for completion to the end of the frame. The step ends there only if the other
 * conditions hold as well.
 */
#include "game/missions/StepCondition_AmountFishSell.h"

#include "game/data/Events.h"
#include "game/missions/MissionStep.h"

namespace Game {

namespace {
constexpr std::string_view kKey = "AmountFishSell";
}

void StepCondition_AmountFishSell::InitStepCondition(const MissionCompletionCondition& conditionInput) {
    Kivro::StaticBus<Mission_Event_FishSellInfor>::Subscribe(this, &StepCondition_AmountFishSell::OnSale);
    _dataAmountFishSell = {.fishNumberSellTarget = conditionInput.amountFishSell.amountSell};
    // The fresh record serves as the default, so the target has to be filled in first.
    _dataAmountFishSell = Step().GetMissionProgress().Get(std::string(kKey), _dataAmountFishSell);
}

void StepCondition_AmountFishSell::UpdateMissionDataStep(MissionDataUpdate& texts,
                                                         const MissionCompletionCondition& conditionInput) {
    StepConditionBase::UpdateMissionDataStep(texts, conditionInput);
    AppendCount(texts, _dataAmountFishSell.fishNumberSellCurrent, _dataAmountFishSell.fishNumberSellTarget);
}

bool StepCondition_AmountFishSell::CheckStepCondition(const MissionCompletionCondition&) {
    // A sale can jump past the target: with 4 of 6 sold, a sale of 5 gives 9, which still passes.
    return Report(_dataAmountFishSell.fishNumberSellCurrent >= _dataAmountFishSell.fishNumberSellTarget,
                  "amount fish sell faild");
}

void StepCondition_AmountFishSell::OnSale(const Mission_Event_FishSellInfor& sale) {
    host::Log::Info("amount fish sell {}", sale.FishNumberSell);
    _dataAmountFishSell.fishNumberSellCurrent += sale.FishNumberSell;
    Step().GetMissionProgress().Set(std::string(kKey), _dataAmountFishSell);
    // Captures the step alone, since the total is already raised and stored by now.
    Step().CheckMissionCompleteEndFrame([step = _missionStep] {
        if (step->CheckMultiConditionMission()) step->CompleteMission();
    });
}

}  // namespace Game
