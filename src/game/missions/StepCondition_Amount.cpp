/*
 * Counts the fish landed towards a target and completes the step once every condition holds. A
 * catch event only queues work for the end of the frame, where the count is raised and stored
 * first and completion is tested second.
 */
#include "game/missions/StepCondition_Amount.h"

#include "game/data/Events.h"
#include "game/missions/MissionStep.h"

namespace Game {

namespace {
constexpr std::string_view kKey = "FishAmount";
}

void StepCondition_Amount::InitStepCondition(const MissionCompletionCondition& conditionInput) {
    Kivro::StaticBus<Mission_Event_FishingInfor>::Subscribe(this, &StepCondition_Amount::OnFishing);
    _dataAmountFish = {.amountFishTarget = conditionInput.fishingAmount.amount};
    // The record just built goes in as the default, so its target must be set before this line.
    _dataAmountFish = Step().GetMissionProgress().Get(std::string(kKey), _dataAmountFish);
}

void StepCondition_Amount::UpdateMissionDataStep(MissionDataUpdate& texts,
                                                 const MissionCompletionCondition& conditionInput) {
    StepConditionBase::UpdateMissionDataStep(texts, conditionInput);
    AppendCount(texts, _dataAmountFish.amountFishCurrent, _dataAmountFish.amountFishTarget);
}

bool StepCondition_Amount::CheckStepCondition(const MissionCompletionCondition&) {
    return Report(_dataAmountFish.amountFishCurrent >= _dataAmountFish.amountFishTarget, "fish amout faild");
}

void StepCondition_Amount::OnFishing(const Mission_Event_FishingInfor&) {
    // By the end of the frame every recorder of this catch has heard of it, whatever order the bus took.
    Step().CheckMissionCompleteEndFrame([self = host::Ref<StepCondition_Amount>(this), step = _missionStep] {
        // Its own kind is left out of the question: at 0 of 3 fish its own check fails, and the
        // count could never leave 0.
        if (self && step->CheckMultiConditionMission(MissionConditionEnum::FishAmount)) self->Count();
        if (step->CheckMultiConditionMission()) step->CompleteMission();
    });
}

void StepCondition_Amount::Count() {
    ++_dataAmountFish.amountFishCurrent;
    Step().GetMissionProgress().Set(std::string(kKey), _dataAmountFish);
}

}  // namespace Game
