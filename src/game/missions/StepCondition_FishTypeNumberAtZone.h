#pragma once

#include "game/missions/ConditionProgress.h"
#include "game/missions/StepConditionBase.h"

namespace Game {

struct Mission_Event_FishingInfor;

// Counts the species of some zones that the player has discovered, and ends the step at the target.
class StepCondition_FishTypeNumberAtZone : public StepConditionBase {
public:
    using StepConditionBase::StepConditionBase;

    void InitStepCondition(const MissionCompletionCondition& conditionInput) override;
    void UpdateMissionDataStep(MissionDataUpdate& texts, const MissionCompletionCondition& conditionInput) override;
    bool CheckStepCondition(const MissionCompletionCondition& conditionInput) override;

private:
    void OnFishing(const Mission_Event_FishingInfor& catchInfo);
    // Counts the discovered species again after a catch.
    void Recount(const std::string& fishName);
    // Counts the entries of the zones' species lists, discovered or all of them.
    int Census(bool onlyDiscovered) const;

    const MissionCompletionCondition* _conditionInputTemp = nullptr;
    DataNumberOfFishType _dataNumberOfFishType;
};

}  // namespace Game
