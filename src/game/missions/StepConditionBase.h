#pragma once

#include "game/missions/MissionDataUpdate.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"

namespace Game {

class MissionStep;

// Watches one condition of a running step: it keeps the condition's progress, writes its part of the step's texts,
// answers whether it holds, and ends the step itself where the player's act is what it asks for. It lives as long as
// its step; what it subscribes to ends with it.
class StepConditionBase : public host::Object {
public:
    explicit StepConditionBase(MissionStep& missionStep);

    virtual void InitStepCondition(const MissionCompletionCondition& conditionInput) = 0;
    virtual void DestroyStepCondition() {}
    // Fills the condition's placeholders in the description and the hints.
    virtual void UpdateMissionDataStep(MissionDataUpdate& missionDataUpdateInput,
                                       const MissionCompletionCondition& conditionInput);
    virtual bool CheckStepCondition(const MissionCompletionCondition& conditionInput) = 0;

protected:
    MissionStep& Step() const { return *_missionStep; }

    host::Ref<MissionStep> _missionStep;
};

}  // namespace Game
