/*
 * Remembers the bait of the latest bait event and holds while that is not Bait::Empty, so a later
 * event carrying Empty makes the condition fail again.
 */
#include "game/missions/StepCondition_BaitType.h"

#include "game/data/Events.h"

namespace Game {

void StepCondition_BaitType::InitStepCondition(const MissionCompletionCondition&) {
    Kivro::StaticBus<Mission_Event_Bait>::Subscribe(this, &StepCondition_BaitType::OnBait);
}

bool StepCondition_BaitType::CheckStepCondition(const MissionCompletionCondition&) {
    return Report(_dataUseBaitType.baitCurrent != Bait::Empty, "bait faild");
}

void StepCondition_BaitType::OnBait(const Mission_Event_Bait& bait) {
    _dataUseBaitType.baitCurrent = bait.Bait;
}

}  // namespace Game
