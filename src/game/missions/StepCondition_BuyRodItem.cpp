/*
 * Completes the step from the purchase event whose item name equals the rod's name, or during
 * initialisation when the rod is already unlocked.
 */
#include "game/missions/StepCondition_BuyRodItem.h"

#include "game/data/Events.h"
#include "game/data/FishingRodData.h"
#include "game/data/ObjectStateData.h"
#include "game/missions/MissionStep.h"

namespace Game {

void StepCondition_BuyRodItem::InitStepCondition(const MissionCompletionCondition& conditionInput) {
    const FishingRodData& rod = *conditionInput.buyItem.dataRodNeedBuy;
    _dataBuyRodItemMission.RodName = rod.rodName;
    Kivro::StaticBus<Mission_Event_BuyItem>::Subscribe(this, &StepCondition_BuyRodItem::OnBuy);
    // Kept last, because completing may end this checker; the name and subscription are in place
    // before it.
    if (rod.data().isUnlocked()) Step().CompleteMission();
}

void StepCondition_BuyRodItem::OnBuy(const Mission_Event_BuyItem& purchase) {
    if (purchase.NameItemBuy == _dataBuyRodItemMission.RodName) Step().CompleteMission();
}

}  // namespace Game
