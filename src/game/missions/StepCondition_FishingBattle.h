#pragma once

#include "game/missions/StepConditionBase.h"

namespace talvenor {
class DialogNodeGraph;
}

namespace Game {

class FishingBattleControl;

// Sets up a fishing battle, offered by someone or at once, and ends the step when the player wins it. After a loss
// the same person offers it again, with the condition's second dialogue.
class StepCondition_FishingBattle : public StepConditionBase {
public:
    using StepConditionBase::StepConditionBase;

    void InitStepCondition(const MissionCompletionCondition& conditionInput) override;
    void DestroyStepCondition() override;
    // Only the battle ends the step.
    bool CheckStepCondition(const MissionCompletionCondition&) override { return false; }

private:
    void OfferBattle(std::shared_ptr<talvenor::DialogNodeGraph> dialog);
    void StartBattle();
    void WonBattle();
    void LostBattle();

    host::Ref<MissionAttachTargetObject> _posTargetTemp;
    const MissionCompletionCondition* _conditionTemp = nullptr;
    host::Ref<FishingBattleControl> _fishingBattleControl;
    std::shared_ptr<talvenor::DialogNodeGraph> _dialogNodeCurrent;
};

}  // namespace Game
