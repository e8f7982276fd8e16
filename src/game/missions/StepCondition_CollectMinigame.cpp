/*
 * Runs a collecting minigame, either straight away or after a dialog with a person found in the
 * scene. The path goes from InitStepCondition to StartMinigame, directly or through the dialog's
 * callback, and the minigame's second callback leads to DoneCollecting, which completes the step.
 * Callbacks hold a host::Ref and test it, as they may fire after this checker is gone.
 */
#include "game/missions/StepCondition_CollectMinigame.h"

#include "game/missions/CollectionMinigameMission.h"
#include "game/missions/IconArrowGUI.h"
#include "game/missions/MissionAttachTargetObject.h"
#include "game/missions/MissionManager.h"
#include "game/missions/MissionObject.h"
#include "host/scene/Template.h"

namespace Game {

void StepCondition_CollectMinigame::InitStepCondition(const MissionCompletionCondition& conditionInput) {
    // Only the address is kept, for StartMinigame may run long after this call; the condition must
    // outlive the checker.
    _conditionTemp = &conditionInput;
    const MinigameCollectionCompletionCondition& collect = conditionInput.minigameCollection;
    if (!collect.npcTargetIdentifier) return StartMinigame();
    _posTargetTemp = FindTarget(collect.npcTargetIdentifier, "npc talking null");
    if (!_posTargetTemp) return;
    const bool hasReward = HasReward();
    Step().InstanMissionObjectStart(
        collect.npcDialog,
        [self = host::Ref<StepCondition_CollectMinigame>(this)] {
            if (self) self->StartMinigame();
        },
        *_posTargetTemp, hasReward ? MissionNPCType::IdleReward : MissionNPCType::IdleTalking);
    Manager().TargetInteractObjectMission(*_posTargetTemp, hasReward ? TypeArrowGUI::Reward : TypeArrowGUI::Talk);
}

void StepCondition_CollectMinigame::DestroyStepCondition() {
    if (_posTargetTemp) Manager().CancelTarget(*_posTargetTemp);
    // The spawned object belongs to this checker's lifetime, so it goes away with the step even if
    // items are left.
    if (_collectionMinigame) MissionManager::DestroyGameObject(_collectionMinigame->GetObject());
}

void StepCondition_CollectMinigame::UpdateMissionDataStep(MissionDataUpdate& texts,
                                                          const MissionCompletionCondition& conditionInput) {
    // The placeholders are filled even once the minigame counts, so that the player never reads one.
    StepConditionBase::UpdateMissionDataStep(texts, conditionInput);
    if (_collectionMinigame)
        texts.DescriptionMission = _collectionMinigame->ConvertMissionDes(texts.DescriptionMission);
}

void StepCondition_CollectMinigame::StartMinigame() {
    // A second dialog callback must not spawn another minigame over the running one.
    if (_collectionMinigame) return;
    if (_posTargetTemp) Manager().CancelTarget(*_posTargetTemp);
    // Cleared so that DestroyStepCondition does not cancel the same target again.
    _posTargetTemp = nullptr;
    host::SceneObject& minigame = Manager().InstanNewGameObject(*_conditionTemp->minigameCollection.minigame);
    _collectionMinigame = minigame.GetComponent<CollectionMinigameMission>();
    if (!_collectionMinigame) return;
    const host::Ref<StepCondition_CollectMinigame> self(this);
    _collectionMinigame->SetUpMinigame(
        [self] {
            if (self) self->Step().CheckMultiConditionMission();
        },
        [self] {
            if (self) self->DoneCollecting();
        });
    // The texts are rebuilt only now, because UpdateMissionDataStep lets the minigame rewrite the
    // description once _collectionMinigame is set.
    Step().SetupMissionDataUpdate();
    Step().UpdateMissionUI();
}

void StepCondition_CollectMinigame::DoneCollecting() {
    // A late callback must not complete a step that is no longer under way.
    if (!IsUnderWay()) return;
    // Completing may end the chain, and with it this checker and its runner: nothing of theirs is used after.
    MissionManager& manager = Manager();
    Step().CompleteMission();
    manager.DebugLog("Setup talking reward");
}

}  // namespace Game
