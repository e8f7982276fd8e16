/*
 * Runs the mission chains of the scene from saved progress to completion. Creation settles the
 * mission list, and the first frame resumes the chains under way and then starts the idle ones
 * that are free to begin. A chain that ends gives up its runner, is recorded as done and may
 * thereby free others, so finishing and starting can nest. Runners are held in a map by chain id,
 * which the delayed checks consult again before they act. The remaining methods pass requests from
 * runners on to the scene's objects.
 */
#include "game/missions/MissionManager.h"

#include "game/ads/LogHelper.h"
#include "game/data/Events.h"
#include "game/missions/DataMission.h"
#include "game/missions/FactoryMission.h"
#include "game/missions/MissionAttachTargetObject.h"
#include "game/missions/MissionList.h"
#include "game/missions/MissionTargetObjectManager.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "game/screens/MainGUI.h"
#include "game/screens/MainScreen.h"
#include "game/screens/RewardClaimEffect.h"
#include "game/tutorial/TutorialManager.h"
#include "game/world/GameMaster.h"
#include "game/world/TimeManager.h"
#include "game/world/WeatherManager.h"
#include "host/scene/Scene.h"
#include "host/scene/Template.h"

namespace Game {

namespace {

// The hours of daylight, from the first up to the last.
constexpr float kDayStarts = 6;
constexpr float kNightStarts = 18;

}  // namespace

void MissionManager::Describe(host::Fields& field) {
    field("missionTargetObjectManager", _missionTargetObjectManager);
    field.Required("player", _player);
    field.Required("missionObjectPrefab", _missionObjectPrefab);
    field.Required("localTargetMissionPrefab", _localTargetMissionPrefab);
    field.Required("missionList_Prefab", _missionList_Prefab);
    field.Required("mainGUI", _mainGUI);
    field("rewardClampEffect", _rewardClampEffect);
    field("mainScreen", _mainScreen);
    field("enableDebug", _enableDebug);
}

void MissionManager::OnCreate() {
    _factoryMissionSO = FactoryMission::instance();
    // Inactive children are searched too, since a hidden list would otherwise be missed and a
    // second one made beside it.
    _missionListTemp = _mainGUI->GetComponentInChildren<MissionList>(host::Include::Inactive);
    if (!_missionListTemp) {
        _missionListTemp = _missionList_Prefab->Instantiate(_mainGUI->GetTransform()).GetComponent<MissionList>();
    }
    if (_mainScreen) _mainScreen->InitMainScreen(_missionListTemp);
    _gameMaster = host::Scene::Find<GameMaster>();
    DebugLog("{}", _gameMaster ? "done find game master script" : "faild find game master script");
}

// Loading waits for the first frame because the runners it starts can ask for the mission list,
// the clock and the weather, which are reached through what OnCreate looks up.
void MissionManager::OnFirstFrame() {
    LoadDataMission();
}

void MissionManager::LoadDataMission() {
    // CheckActiveMissionChain looks only at ids that DataMission lists as idle, so the configured
    // chains are put to it here before anything is started.
    for (const auto& chain : _factoryMissionSO->missionChainConfigs()) DataMission::SetMissionChainIdle(chain->idChain);
    const std::vector<std::string> running = DataMission::GetIDsMissionDoing();
    DebugLog("AMOUNT MISSION DOING {}", running.size());
    for (const std::string& id : running) {
        // A saved id with no chain in the configuration is passed over, and the remaining ones
        // still resume.
        if (!FactoryMission::GetMissionChainByID(id)) continue;
        // A copy: the runner saves its progress under the same id.
        const MissionProgress progress = *DataMission::GetMissionProgressMissionDoing(id);
        AddMissionChain(id, progress);
    }
    CheckActiveMissionChain();
    DebugLog("AMOUNT MISSION DONE {}", DataMission::GetIDsMissionDone().size());
}

void MissionManager::AddMissionChain(const std::string& missionChainID,
                                     std::optional<MissionProgress> missionProgressInput) {
    // Progress resumes a chain, and nullopt starts it without any. An id without a chain leaves
    // the map untouched.
    std::shared_ptr<MissionChain> chain = FactoryMission::GetMissionChainByID(missionChainID);
    if (!chain) return;
    // The runner is in the map before it is initialised, so a call back into the manager during
    // InitMissionChain can find it by id. That call must remain the last use of `runner`: if the
    // chain finishes inside it, DoneMissionChain erases the entry that the reference names.
    auto& runner = _listMissionChainCurrent[missionChainID];
    runner = std::make_unique<MissionStep>(*this);
    runner->InitMissionChain(std::move(chain), std::move(missionProgressInput));
}

void MissionManager::CheckActiveMissionChain() {
    const std::vector<std::string> idle = DataMission::GetIDsMissionIdle();
    for (const std::string& id : idle) {
        // The list above is a snapshot. Starting one chain can finish it and bring control back
        // here, where the nested call may start ids still ahead in this loop, so each is checked
        // against the current idle list to avoid a second start.
        if (std::ranges::count(DataMission::GetIDsMissionIdle(), id) == 0) continue;
        const std::shared_ptr<MissionChain> chain = FactoryMission::GetMissionChainByID(id);
        if (!chain) continue;
        const std::vector<std::string> before = chain->GetListIdMissionDoneToActive();
        // With A and B required and only A done, the chain stays idle. An empty list passes, so a
        // chain with nothing before it starts at once.
        if (!std::ranges::all_of(before, &DataMission::CheckIdsMissionChainDone)) continue;
        AddMissionChain(id, std::nullopt);
        DebugLog("ACTIVE NEW MISSION ");
        LogHelper::LogEventStartMission(id);
    }
}

void MissionManager::DoneMissionChain(const MissionChain& missionChain) {
    // A copy, so that the id does not depend on the chain once its runner has been given up.
    const std::string id = missionChain.idChain;
    if (const auto runner = _listMissionChainCurrent.find(id); runner != _listMissionChainCurrent.end()) {
        runner->second->Retire();
        // The call may come from inside this very runner, so it is moved to the retired list
        // instead of being destroyed here. OnFrame clears that list later.
        Retire(std::move(runner->second));
        _listMissionChainCurrent.erase(runner);
    }
    // Must come before the check below, which asks DataMission whether the chains required are
    // done. If B requires A, B starts in this same call when A ends.
    DataMission::SetMissionChainDone(id);
    CheckActiveMissionChain();
    LogHelper::LogEventCompleteMission(id);
    // Posted last, so listeners find the chain recorded as done and its successors already
    // considered.
    Kivro::StaticBus<Event_Mission_Complete>::Post();
}

void MissionManager::DelayCheckCoditionEndFrame(const MissionChain& missionChain, Action actionCheck) {
    StartRoutine(CheckAtEndOfFrame(missionChain.idChain, std::move(actionCheck)));
}

// Both parameters are taken by value because the routine goes on after its caller has returned;
// references could dangle after the wait.
host::Routine MissionManager::CheckAtEndOfFrame(std::string idChain, Action actionCheck) {
    co_await host::EndOfFrame();
    DebugLog("check condition at the end of the frame: {}", idChain);
    const auto runner = _listMissionChainCurrent.find(idChain);
    // The chain may have ended during the wait, or have no current step. The action is then
    // dropped, as it could reach into a step that is gone.
    if (runner != _listMissionChainCurrent.end() && runner->second->GetMissionStepData()) actionCheck();
}

void MissionManager::TargetInteractObjectMission(MissionAttachTargetObject& targetPos, TypeArrowGUI typeArrowGUIInput) {
    if (_missionTargetObjectManager) {
        _missionTargetObjectManager->TargetObjectByIcon(GetPlayerTransform(), targetPos.GetTransform(),
                                                        typeArrowGUIInput);
    }
}

void MissionManager::CancelTarget(MissionAttachTargetObject& targetPoint) {
    if (_missionTargetObjectManager) _missionTargetObjectManager->CancelTargetIcon(targetPoint.GetTransform());
}

// Also null when the scene has no target manager, so callers must be ready for a missing target.
host::Ref<MissionAttachTargetObject> MissionManager::GetChildTargetObjectByID(std::string_view idTarget) const {
    return _missionTargetObjectManager ? _missionTargetObjectManager->GetChildAttachTargetByID(idTarget) : nullptr;
}

host::SceneObject& MissionManager::InstanNPCObject(host::Transform& parent) const {
    return _missionObjectPrefab->Instantiate(parent);
}

host::SceneObject& MissionManager::InstanLocalObject(host::Transform& parent) const {
    return _localTargetMissionPrefab->Instantiate(parent);
}

host::SceneObject& MissionManager::InstanNewGameObject(const host::Template& objectTemplate) const {
    return objectTemplate.Instantiate(host::Vec3(0), host::Quat(1, 0, 0, 0));
}

void MissionManager::DestroyGameObject(host::SceneObject& object) {
    object.Destroy();
}

void MissionManager::PlayTutorial(std::shared_ptr<TutorialChain> tutorialChain, Action actionDoneStep) {
    const auto tutorials = TutorialManager::instance();
    if (!tutorials) return DebugLog("tutorial manager null");
    tutorials->PlayTutorial(std::move(tutorialChain), std::move(actionDoneStep));
}

MissionDayAndNightType MissionManager::GetDayAndNightCurrent() const {
    const float hour = _gameMaster->timeManager()->timeOfDay;
    // The start is included and the end is not: 6.0 and 17.9 are day, 18.0 and 5.9 are night.
    // Night spans midnight, so it is taken as whatever is not day.
    return hour >= kDayStarts && hour < kNightStarts ? MissionDayAndNightType::Day : MissionDayAndNightType::Night;
}

Weather MissionManager::GetWeatherCurrent() const {
    return _gameMaster->weatherManager()->CurrentWeather();
}

void MissionManager::DoneMissionStep(const MissionStepData& missionStepData) const {
    if (_missionListTemp) _missionListTemp->DoneMission(missionStepData);
}

host::Transform& MissionManager::GetPlayerTransform() const {
    return _player->character->GetTransform();
}

host::SceneObject& MissionManager::GetPlayerObject() const {
    return _player->GetObject();
}

void MissionManager::ShowEffectReward(const std::vector<MissionRewardBase>& rewards) const {
    if (_rewardClampEffect) _rewardClampEffect->ShowEffect(rewards);
}

}  // namespace Game
