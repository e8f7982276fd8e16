#pragma once

#include "game/missions/StepConditionBase.h"

namespace host {
class SceneObject;
}

namespace Game {

class CollectionMinigameMission;

// Strews a minigame's items, at once or once someone has been talked to, and ends the step at the last pickup.
class StepCondition_CollectMinigame : public StepConditionBase {
public:
    using StepConditionBase::StepConditionBase;

    void InitStepCondition(const MissionCompletionCondition& conditionInput) override;
    void DestroyStepCondition() override;
    void UpdateMissionDataStep(MissionDataUpdate& texts, const MissionCompletionCondition& conditionInput) override;
    // Only the minigame ends the step.
    bool CheckStepCondition(const MissionCompletionCondition&) override { return false; }

private:
    // Once a step: a minigame that is under way stays as it is.
    void StartMinigame();
    void DoneCollecting();

    host::Ref<MissionAttachTargetObject> _posTargetTemp;
    const MissionCompletionCondition* _conditionTemp = nullptr;
    host::Ref<CollectionMinigameMission> _collectionMinigame;
};

}  // namespace Game
