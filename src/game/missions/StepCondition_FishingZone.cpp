/*
 * Remembers the latest fish that the event bus reports and, on a check, looks for its name among
 * the fish of the condition's zones. Only the last catch counts, so a later fish from elsewhere
 * makes the check fail again.
 */
#include "game/missions/StepCondition_FishingZone.h"

#include "game/data/Events.h"
#include "game/data/FishData.h"
#include "game/data/FishingZone.h"

namespace Game {

void StepCondition_FishingZone::InitStepCondition(const MissionCompletionCondition&) {
    Kivro::StaticBus<Mission_Event_FishingInfor>::Subscribe(this, &StepCondition_FishingZone::OnFishing);
}

bool StepCondition_FishingZone::CheckStepCondition(const MissionCompletionCondition& conditionInput) {
    const auto livesThere = [this](const std::shared_ptr<FishingZone>& zone) {
        return std::ranges::any_of(zone->listFishs(), [this](const auto& fish) {
            return fish->fishName == _dataFishingZoneMission.FishDataCurrent->fishName;
        });
    };
    // FishDataCurrent is tested first because livesThere dereferences it; before the first catch
    // the result is false.
    return Report(_dataFishingZoneMission.FishDataCurrent &&
                      std::ranges::any_of(conditionInput.fishingZoneCondition.fishingZone, livesThere),
                  "fishing zone faild");
}

void StepCondition_FishingZone::OnFishing(const Mission_Event_FishingInfor& catchInfo) {
    _dataFishingZoneMission.FishDataCurrent = catchInfo.FishData;
}

}  // namespace Game
