#pragma once

#include "game/missions/MissionDataUpdate.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"

namespace Game {

class MissionAttachTargetObject;
class MissionManager;
class MissionStep;
struct MissionProgress;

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

    // Ends its subscriptions and empties every Ref to it, while its memory stays for calls still under way.
    void Retire() { Renew(); }

protected:
    MissionStep& Step() const { return *_missionStep; }
    MissionManager& Manager() const;
    // Whether the step is still to be completed.
    bool IsUnderWay() const;
    // The tag of a person or place, or null with the warning.
    host::Ref<MissionAttachTargetObject> FindTarget(const Target& target, std::string_view warning) const;
    bool HasReward() const;
    // " (current/target)" and the mark, done or under way.
    static void AppendCount(MissionDataUpdate& texts, int current, int target);
    // Answers as it is given, with the line for a failure.
    static bool Report(bool holds, std::string_view failure);

    host::Ref<MissionStep> _missionStep;
};

}  // namespace Game
