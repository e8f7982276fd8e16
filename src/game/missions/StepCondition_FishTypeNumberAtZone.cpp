/*
 * Tracks how many species of the listed zones the player has discovered. Census supplies both the
 * current number and the total that bounds the target. Each catch queues a recount for the end of
 * the frame, followed by the test for completion, while a target already met completes the step
 * during initialisation.
 */
#include "game/missions/StepCondition_FishTypeNumberAtZone.h"

#include "game/data/DataFishing.h"
#include "game/data/Events.h"
#include "game/data/FishData.h"
#include "game/data/FishingZone.h"
#include "game/missions/MissionStep.h"

namespace Game {

void StepCondition_FishTypeNumberAtZone::InitStepCondition(const MissionCompletionCondition& conditionInput) {
    // Census and Recount read the zones through this pointer, so it must be set before the first
    // census, and the condition must outlive the checker.
    _conditionInputTemp = &conditionInput;
    _dataNumberOfFishType.numberCurrent = Census(true);
    const int total = Census(false);
    // A negative number asks for all entries, and others are held between 1 and the total. With 8
    // entries, -1 gives 8, 0 gives 1 and 12 gives 8. A total of 0 must bypass the clamp, whose
    // lower bound would exceed its upper one.
    const int wanted = conditionInput.fishTypeNumber.numberType;
    // Zones without species leave nothing to find: the census is done as it starts.
    _dataNumberOfFishType.numberTarget = wanted < 0 || total == 0 ? total : std::clamp(wanted, 1, total);
    Kivro::StaticBus<Mission_Event_FishingInfor>::Subscribe(this, &StepCondition_FishTypeNumberAtZone::OnFishing);
    if (_dataNumberOfFishType.numberCurrent >= _dataNumberOfFishType.numberTarget) Step().CompleteMission();
}

void StepCondition_FishTypeNumberAtZone::UpdateMissionDataStep(MissionDataUpdate& texts,
                                                               const MissionCompletionCondition& conditionInput) {
    StepConditionBase::UpdateMissionDataStep(texts, conditionInput);
    AppendCount(texts, _dataNumberOfFishType.numberCurrent, _dataNumberOfFishType.numberTarget);
}

bool StepCondition_FishTypeNumberAtZone::CheckStepCondition(const MissionCompletionCondition&) {
    return Report(_dataNumberOfFishType.numberCurrent >= _dataNumberOfFishType.numberTarget,
                  "Fish amount type number faild");
}

void StepCondition_FishTypeNumberAtZone::OnFishing(const Mission_Event_FishingInfor& catchInfo) {
    host::Log::Info("fish type{}", catchInfo.FishData->fishName);
    // Should an earlier check of this frame have ended the step, the catch is tested against the step after it.
    Step().CheckMissionCompleteEndFrame([self = host::Ref<StepCondition_FishTypeNumberAtZone>(this),
                                         step = _missionStep, name = catchInfo.FishData->fishName] {
        // The recount comes first, so that a species discovered by this catch counts in the test
        // below.
        if (self) self->Recount(name);
        if (step->CheckMultiConditionMission()) step->CompleteMission();
    });
}

void StepCondition_FishTypeNumberAtZone::Recount(const std::string& fishName) {
    // The listing decides only which log line is written; the recount runs either way.
    const bool isListed =
        std::ranges::any_of(_conditionInputTemp->fishTypeNumber.fishingZonesCheck, [&](const auto& zone) {
            return std::ranges::any_of(zone->listFishs(), [&](const auto& fish) { return fish->fishName == fishName; });
        });
    if (isListed) {
        host::Log::Info("Fish on zone check {}", DataFishing::discoveredFish().size());
    } else {
        host::Log::Info("Fish zone faild");
    }
    // Counted anew instead of incremented, so catching a known species twice does not raise the
    // number.
    _dataNumberOfFishType.numberCurrent = Census(true);
}

// A species listed in two zones counts twice, in the total as in the discovered number, so the two
// stay comparable.
int StepCondition_FishTypeNumberAtZone::Census(bool onlyDiscovered) const {
    int count = 0;
    for (const auto& zone : _conditionInputTemp->fishTypeNumber.fishingZonesCheck) {
        for (const auto& fish : zone->listFishs()) {
            if (!onlyDiscovered || DataFishing::FishHaveBeenCaught(fish->fishName)) ++count;
        }
    }
    return count;
}

}  // namespace Game
