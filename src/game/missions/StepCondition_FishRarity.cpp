/*
 * Keeps the rarity of the latest catch and compares it with the condition's, so each new fish
 * replaces the result of the one before.
 */
#include "game/missions/StepCondition_FishRarity.h"

#include "game/data/Events.h"
#include "game/data/FishData.h"

namespace Game {

void StepCondition_FishRarity::InitStepCondition(const MissionCompletionCondition&) {
    Kivro::StaticBus<Mission_Event_FishingInfor>::Subscribe(this, &StepCondition_FishRarity::OnFishing);
}

bool StepCondition_FishRarity::CheckStepCondition(const MissionCompletionCondition& conditionInput) {
    // Only an exact match holds; a rarer fish than the one asked for fails.
    return Report(_dataFishRarity.fishRarityValue == conditionInput.fishRarity.fishRarity, "fish rarity faild");
}

void StepCondition_FishRarity::OnFishing(const Mission_Event_FishingInfor& catchInfo) {
    _dataFishRarity.fishRarityValue = catchInfo.FishData->rality;
}

}  // namespace Game
