/*
 * Keeps the name of the latest fish caught and compares it with the wanted species, so a catch of
 * another species makes the condition fail again.
 */
#include "game/missions/StepCondition_FishType.h"

#include "game/data/Events.h"
#include "game/data/FishData.h"

namespace Game {

void StepCondition_FishType::InitStepCondition(const MissionCompletionCondition&) {
    Kivro::StaticBus<Mission_Event_FishingInfor>::Subscribe(this, &StepCondition_FishType::OnFishing);
}

bool StepCondition_FishType::CheckStepCondition(const MissionCompletionCondition& conditionInput) {
    const auto& wanted = conditionInput.fishType.fishData;
    // The null test comes first, as the comparison dereferences wanted; a condition without a
    // species fails.
    return Report(wanted && _dataFishTypeMission.FishName == wanted->fishName, "fish type faild");
}

void StepCondition_FishType::OnFishing(const Mission_Event_FishingInfor& catchInfo) {
    host::Log::Info("fish type {}", catchInfo.FishData->fishName);
    _dataFishTypeMission.FishName = catchInfo.FishData->fishName;
}

}  // namespace Game
