/*
 * Offers a fishing battle through a person's dialog, or starts it at once if the condition names
 * nobody. With a person, control can loop: OfferBattle leads to StartBattle, a loss leads back to
 * OfferBattle with the second dialog, and a win completes the step. The battle object is created
 * at the first start and reused for rematches.
 */
#include "game/missions/StepCondition_FishingBattle.h"

#include "game/battle/FishingBattleControl.h"
#include "game/missions/IconArrowGUI.h"
#include "game/missions/MissionAttachTargetObject.h"
#include "game/missions/MissionManager.h"
#include "game/missions/MissionObject.h"
#include "host/scene/Template.h"

namespace Game {

void StepCondition_FishingBattle::InitStepCondition(const MissionCompletionCondition& conditionInput) {
    // Read again by StartBattle and LostBattle long after this call, so the condition must outlive
    // the checker.
    _conditionTemp = &conditionInput;
    const FishingBattleCompletionCondition& battle = conditionInput.fishingBattle;
    if (!battle.npcTargetIdentifier) return StartBattle();
    _posTargetTemp = FindTarget(battle.npcTargetIdentifier, "npc talking null");
    if (_posTargetTemp) OfferBattle(battle.npcDialogStart);
}

void StepCondition_FishingBattle::DestroyStepCondition() {
    // The target stays set after StartBattle, unlike in the collecting minigame, so this may
    // cancel one that has been cancelled before.
    if (_posTargetTemp) Manager().CancelTarget(*_posTargetTemp);
    if (_fishingBattleControl) MissionManager::DestroyGameObject(_fishingBattleControl->GetObject());
}

void StepCondition_FishingBattle::OfferBattle(std::shared_ptr<talvenor::DialogNodeGraph> dialog) {
    if (!_posTargetTemp) return;
    // The member shares ownership of the dialog, keeping it alive until the next offer replaces
    // it.
    _dialogNodeCurrent = std::move(dialog);
    const bool hasReward = HasReward();
    Step().InstanMissionObjectStart(
        _dialogNodeCurrent,
        [self = host::Ref<StepCondition_FishingBattle>(this)] {
            if (self) self->StartBattle();
        },
        *_posTargetTemp, hasReward ? MissionNPCType::IdleReward : MissionNPCType::IdleTalking);
    Manager().TargetInteractObjectMission(*_posTargetTemp, hasReward ? TypeArrowGUI::Reward : TypeArrowGUI::Talk);
}

void StepCondition_FishingBattle::StartBattle() {
    // The person keeps the tag for another offer after a loss.
    if (_posTargetTemp) Manager().CancelTarget(*_posTargetTemp);
    // Creation and callbacks are set up once; a rematch skips this block, so neither the object
    // nor its callbacks are doubled.
    if (!_fishingBattleControl) {
        host::SceneObject& battle = Manager().InstanNewGameObject(*_conditionTemp->fishingBattle.battleObject);
        _fishingBattleControl = battle.GetComponent<FishingBattleControl>();
        if (!_fishingBattleControl) return;
        const host::Ref<StepCondition_FishingBattle> self(this);
        _fishingBattleControl->InitFishingBattle(
            Manager().GetPlayerTransform(),
            [self] {
                if (self) self->WonBattle();
            },
            [self] {
                if (self) self->LostBattle();
            });
    }
    // Runs for the first battle as well as for each rematch, always after InitFishingBattle.
    _fishingBattleControl->ResetBattle();
    Step().RemoveAllMissionObjectOnThisQuest(Step().GetMissionStepData()->missionID);
}

void StepCondition_FishingBattle::WonBattle() {
    // A win reported when the step is no longer under way is ignored, so the step is not completed
    // again.
    if (!IsUnderWay()) return;
    // Completing may end the chain, and with it this checker and its runner: nothing of theirs is used after.
    MissionManager& manager = Manager();
    Step().CompleteMission();
    manager.DebugLog("Setup talking reward");
}

void StepCondition_FishingBattle::LostBattle() {
    // Uses the dialog for another try instead of the opening one; accepting it leads to
    // StartBattle again.
    OfferBattle(_conditionTemp->fishingBattle.npcDialogStartAgain);
}

}  // namespace Game
