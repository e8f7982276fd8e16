/*
 * Runs one mission chain, step by step. StartMissionStep spawns the step's objects, creates a
 * checker for its conditions and fills its row; the checkers and reach zones later lead to
 * CompleteMission, which pays through RewardsMission and starts the next step or ends the chain.
 * The status in _missionProgressCurrent guards this path: it moves from Start through Completion
 * to Done, and each stage refuses to run from another status. Progress is handed to DataMission on
 * every refresh of the texts. Completion can be reached from inside a checker's own call, so
 * finished checkers are passed to the manager instead of being destroyed on the spot.
 */
#include "game/missions/MissionStep.h"

#include "game/ads/AdsHelper.h"
#include "game/data/Events.h"
#include "game/missions/DataMission.h"
#include "game/missions/LocalTargetMission.h"
#include "game/missions/MissionAttachTargetObject.h"
#include "game/missions/MissionList.h"
#include "game/missions/MissionManager.h"
#include "game/missions/MissionObject.h"
#include "game/missions/StepConditionFactory.h"
#include "game/player/CharacterControl.h"
#include "game/player/Player.h"
#include "host/content/Localization.h"
#include "host/physics/CharacterMotor.h"
#include "host/scene/Scene.h"
#include "host/scene/Template.h"

namespace Game {

using host::Log;

MissionStep::MissionStep(MissionManager& missionManager) : _missionManager(missionManager) {
    // The texts are stored already translated, so a change of language has to build them again.
    host::Localization::LanguageChanged().Add(this, &MissionStep::RetellStep);
}

MissionStep::~MissionStep() = default;

void MissionStep::InitMissionChain(std::shared_ptr<MissionChain> missionChain,
                                   std::optional<MissionProgress> progress) {
    _missionChainCurrent = std::move(missionChain);
    auto step = _missionChainCurrent->GetMissionDataByMissionID(progress ? progress->missionStepID : "");
    // If the chain has no such step, nothing is started and the current step stays as it was.
    if (!step) return Log::Error("MISSION NULL");
    StartMissionStep(std::move(step), std::move(progress));
}

void MissionStep::StartMissionStep(std::shared_ptr<MissionStepData> missionData,
                                   std::optional<MissionProgress> progress) {
    if (!missionData) return;
    MissionManager& manager = *_missionManager;
    for (const auto& objectTemplate : missionData->listObjectsOnStep) manager.InstanNewObjectOnMission(*objectTemplate);
    if (missionData->tutorialChain) {
        // The callback holds a Ref to the manager and tests it, since the tutorial may end after
        // the manager is gone.
        manager.PlayTutorial(missionData->tutorialChain, [manager = _missionManager] {
            if (manager) manager->DebugLog("Done Tutorial");
        });
    }

    const MissionCompletionCondition* first = missionData->FirstCondition();
    // A chain whose very first step opens with a StartMission condition gets no row for that step.
    // Any later step has one, even with the same condition.
    _setupUI = !(_missionChainCurrent->GetIndexMissionStepByID(missionData->missionID) == 0 && first &&
                 first->missionConditionEnum == MissionConditionEnum::StartMission);

    _missionDataCurrent = missionData;
    // Listeners already find the new step in GetMissionStepData, but GetMissionProgress still
    // holds the earlier progress, which is replaced just below.
    Kivro::StaticBus<Event_Mission_Step_Change>::Post({missionData.get()});

    // Must come before the checkers are made: they may read their counts from it, and
    // CompleteMission needs its status. Fresh progress begins at Start with no counts.
    _missionProgressCurrent = progress ? std::move(*progress)
                                       : MissionProgress{.missionChainID = _missionChainCurrent->idChain,
                                                         .missionStepID = missionData->missionID,
                                                         .missionName = missionData->missionName.Text()};

    // A condition may already be met while it is set up. CompleteMission then only sets
    // _isCompletionDue, so the step is not torn down while its checkers are still being created.
    _isStarting = true;
    CreateConditionScripts();
    SetupMissionDataUpdate();
    UpdateMissionUI();
    _isStarting = false;
    // The flag is cleared before completing, because CompleteMission may start the next step from
    // within this call. Left set, it would complete that step at once as well.
    if (std::exchange(_isCompletionDue, false)) CompleteMission();
}

void MissionStep::CreateConditionScripts() {
    const MissionStepData& step = *_missionDataCurrent;
    // A step without conditions logs an error and gets no checker, but the caller still sets up
    // its texts and row.
    if (step.conditionMissionCompletion.empty()) return Log::Error("null condition {}", step.missionName.Text());
    for (const MissionCompletionCondition& condition : step.conditionMissionCompletion) {
        auto& checker = _listConditionScripts[condition.missionConditionEnum];
        // The checker is in the map before it is initialised, so a refresh it triggers can find
        // it. Conditions further down the list may have no checker yet, and a check made at that
        // moment counts those as not holding.
        checker = CreateStepCondition(condition.missionConditionEnum, *this);
        checker->InitStepCondition(condition);
    }
}

// Rebuilds everything from the step's data before the checkers adjust it, so their changes never
// pile up from one refresh to the next. UseToggle starts false, and a mark appears only if a
// checker asks for it.
void MissionStep::SetupMissionDataUpdate() {
    if (!_missionDataCurrent) return;
    const MissionStepData& step = *_missionDataCurrent;
    MissionDataUpdate& texts = _missionDataUpdate;
    texts.NameMissionChain = _missionChainCurrent->missionChainName.Text();
    texts.DescriptionMission = step.missionName.Text();
    texts.UseToggle = false;
    texts.MissionType = _missionChainCurrent->missionType;
    texts.HintDes.clear();
    texts.RewardList = step.reward;
    // Two hints A and B become "+ A" and "+ B", each on its own line. HintDes was cleared above
    // because this appends.
    for (const MissionHintDes& hint : step.hintMission) texts.HintDes += "+ " + hint.des.Text() + "\n";
    for (const MissionCompletionCondition& condition : step.conditionMissionCompletion) {
        const auto checker = _listConditionScripts.find(condition.missionConditionEnum);
        if (checker != _listConditionScripts.end()) checker->second->UpdateMissionDataStep(texts, condition);
    }
    _missionManager->DebugLog("{}", texts.DescriptionMission);
    Save();
}

void MissionStep::RetellStep() {
    SetupMissionDataUpdate();
    UpdateMissionUI();
}

void MissionStep::UpdateMissionUI() {
    // Steps without a row stop here; their progress was already handed over by
    // SetupMissionDataUpdate.
    if (!_setupUI || !_missionDataCurrent) return;
    if (const auto list = _missionManager->GetMissionList())
        list->UpdateMission(*_missionDataCurrent, _missionDataUpdate);
    Save();
}

bool MissionStep::CheckMultiConditionMission(MissionConditionEnum conditionIgnore) {
    if (!_missionDataCurrent) return false;
    bool holds = true;
    for (const MissionCompletionCondition& condition : _missionDataCurrent->conditionMissionCompletion) {
        if (condition.missionConditionEnum == conditionIgnore) continue;
        const auto checker = _listConditionScripts.find(condition.missionConditionEnum);
        // A condition without a checker counts as not met. One failure settles the answer, but the
        // texts below are refreshed either way.
        if (checker == _listConditionScripts.end() || !checker->second->CheckStepCondition(condition)) {
            holds = false;
            break;
        }
    }
    SetupMissionDataUpdate();
    UpdateMissionUI();
    return holds;
}

void MissionStep::CheckMissionCompleteEndFrame(Action actionCheck) {
    _missionManager->DelayCheckCoditionEndFrame(*_missionChainCurrent, std::move(actionCheck));
}

void MissionStep::CompleteMission() {
    if (_missionProgressCurrent.missionStatusCurrent != MissionStatus::Start || !_missionDataCurrent) return;
    // Still in the set-up: the status stays Start, so StartMissionStep can make this call again
    // when it is done.
    if (_isStarting) {
        _isCompletionDue = true;
        return;
    }
    _missionProgressCurrent.missionStatusCurrent = MissionStatus::Completion;
    RewardsMission();
}

void MissionStep::RewardsMission() {
    if (_missionProgressCurrent.missionStatusCurrent != MissionStatus::Completion) return;
    MissionManager& manager = *_missionManager;
    // Keeps the step's data alive, since _missionDataCurrent is emptied below while the step is
    // still needed for the event, the manager and the search for the next step.
    const std::shared_ptr<MissionStepData> step = _missionDataCurrent;
    // Set before anything is paid, so that a call coming back here during the payment finds the
    // status changed and pays nothing twice.
    _missionProgressCurrent.missionStatusCurrent = MissionStatus::Done;
    manager.DebugLog("GET REWART {} / {}", step->missionID, step->missionName.Text());

    for (const MissionRewardBase& reward : step->reward) reward.GrantReward();
    if (!step->reward.empty()) manager.ShowEffectReward(step->reward);

    // Needs _missionDataCurrent to know which checkers to end, so it runs before that is emptied.
    // From then until the next start, refreshes and checks find no step and return early.
    RemoveMissionDone();
    _missionDataCurrent = nullptr;
    manager.DebugLog("done event Mission done");
    Kivro::StaticBus<Event_Mission_Done>::Post({step.get()});
    // Records the step as Done before the manager hears of it. Starting a next step replaces this
    // record with that step's progress.
    Save();
    manager.DoneMissionStep(*step);
    RemoveAllMissionObjectOnThisQuest(step->missionID);

    manager.DebugLog("setup next Mission");
    // The next step starts within this call. If its conditions are already met, it is completed
    // and paid here too, before the lines below run.
    if (auto next = _missionChainCurrent->GetNextMissionData(step->missionID)) {
        StartMissionStep(std::move(next), std::nullopt);
    } else {
        Save();
        manager.DebugLog("End mission chain");
        // Ending the chain may retire this runner, so the rest of the method uses no members.
        manager.DoneMissionChain(*_missionChainCurrent);
    }
    // Once the step has moved on, so that a crash cannot keep the rewards and lose the story, or the other way round.
    DataMission::Save();
    AdsHelper::ShowInterstitial("mission_completed");
}

void MissionStep::RemoveMissionDone() {
    if (_missionDataCurrent) {
        for (const MissionCompletionCondition& condition : _missionDataCurrent->conditionMissionCompletion) {
            const auto checker = _listConditionScripts.find(condition.missionConditionEnum);
            // Checkers are kept by kind, so a second condition of the same kind finds its checker
            // already removed.
            if (checker == _listConditionScripts.end()) continue;
            checker->second->DestroyStepCondition();
            checker->second->Retire();
            // This may be running inside a call from that very checker. The manager takes it over,
            // so its memory is not freed under that call, and the empty entry is then erased.
            _missionManager->Retire(std::move(checker->second));
            _listConditionScripts.erase(checker);
        }
        RemoveAllMissionObjectOnThisQuest(_missionDataCurrent->missionID);
    }
}

void MissionStep::InstanMissionObjectStart(std::shared_ptr<talvenor::DialogNodeGraph> dialogInput,
                                           Action actionDoneMission, MissionAttachTargetObject& missionAttachObject,
                                           MissionNPCType missionNPCTypeInput) {
    // The person is placed under the parent of the tagged object, so the tag must have one. The
    // zeroed position and rotation put the person exactly at that parent.
    host::SceneObject& npc = _missionManager->InstanNPCObject(*missionAttachObject.GetTransform().Parent());
    npc.GetTransform().SetLocalPosition({});
    npc.GetTransform().SetLocalRotation({});
    const auto person = npc.GetComponent<MissionObject>();
    if (!person) return;
    person->InitMissionObject(std::move(dialogInput), std::move(actionDoneMission), _missionChainCurrent,
                              missionNPCTypeInput);
    // Filed under the step's ID, so the person is removed when the step ends. A current step is
    // required here.
    _listMissionObjectInteract[_missionDataCurrent->missionID].push_back(npc);
}

void MissionStep::InstanceMissionLocalTarget(MissionAttachTargetObject& missionAttachObject, float radiusZoneInput,
                                             std::shared_ptr<TutorialChain> tutorialChain, bool resetPlayerPos) {
    host::SceneObject& zone = _missionManager->InstanLocalObject(*missionAttachObject.GetTransform().Parent());
    zone.GetTransform().SetLocalPosition({});
    zone.GetTransform().SetLocalRotation({});
    if (const auto ring = zone.GetComponent<LocalTargetMission>()) {
        // The zone's actions may run after this runner or the zone is gone. They hold Refs, which
        // are then empty, and do nothing in that case.
        const host::Ref<MissionStep> self(this);
        const host::Ref<host::SceneObject> place(zone);
        ring->InitLocalTargetMission(
            missionAttachObject,
            [self, place, resetPlayerPos] {
                if (self && place) self->ContactLocalTarget(*place, resetPlayerPos);
            },
            [self] {
                if (self) self->ReachLocalTarget();
            },
            std::move(tutorialChain), _missionManager->GetPlayerTransform(), radiusZoneInput);
    }
    _listMissionObjectInteract[_missionDataCurrent->missionID].push_back(zone);
}

void MissionStep::ContactLocalTarget(const host::SceneObject& zone, bool resetPlayerPos) {
    // The row is refreshed on every contact; moving the player is the optional part.
    SetupMissionDataUpdate();
    UpdateMissionUI();
    if (!resetPlayerPos) return;
    const host::Ref<Player> player = _missionManager->GetPlayer();
    if (player && player->characterControl) {
        // Gives the player the zone's position and facing through the motor that drives the
        // character.
        player->characterControl->Motor->SetPose(zone.GetTransform().Position(), zone.GetTransform().Rotation());
    }
}

void MissionStep::ReachLocalTarget() {
    // A second arrival, or a tutorial ending after the arrival, finds the status changed and stops
    // here.
    if (_missionProgressCurrent.missionStatusCurrent != MissionStatus::Start) return;
    // Completing may end the chain, and with it this runner: nothing of its own is used after.
    const host::Ref<MissionManager> manager = _missionManager;
    CompleteMission();
    manager->DebugLog("Setup reach location reward");
}

void MissionStep::RemoveAllMissionObjectOnThisQuest(const std::string& missionIDInput) {
    const auto entry = _listMissionObjectInteract.find(missionIDInput);
    if (entry == _listMissionObjectInteract.end()) return;
    for (const auto& object : entry->second) {
        // An object may have been destroyed by other means, and its Ref is then empty.
        if (object) MissionManager::DestroyGameObject(*object);
    }
    _listMissionObjectInteract.erase(entry);
    _missionManager->DebugLog("remove all mission object on this quest");
}

void MissionStep::Save() const {
    // Files the progress under the chain's ID. RewardsMission calls DataMission::Save separately,
    // once the step has moved on.
    DataMission::SetMissionChainDoing(_missionChainCurrent->idChain, _missionProgressCurrent);
}

}  // namespace Game
