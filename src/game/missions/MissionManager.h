#pragma once

#include <functional>
#include <map>

#include "game/missions/MissionStep.h"
#include "host/core/Log.h"
#include "host/scene/Component.h"

namespace host {
class Template;
}

namespace Game {

class FactoryMission;
class GameMaster;
class MainGUI;
class MainScreen;
class MissionList;
class MissionTargetObjectManager;
class Player;
class RewardClaimEffect;
enum class TypeArrowGUI;

// The game scene's missions: it resumes the chains under way, starts those whose chains before them are done, keeps
// one runner to a running chain, and lends the runners the scene: the player, the HUD, indicators, clock and weather.
class MissionManager : public host::Component {
public:
    using Action = std::function<void()>;

    void Describe(host::Fields& field) override;

    void AddMissionChain(const std::string& missionChainID, std::optional<MissionProgress> missionProgressInput);
    // Starts every idle chain whose chains before it are all done.
    void CheckActiveMissionChain();
    void DoneMissionChain(const MissionChain& missionChain);
    // Runs the action after this frame. Each request is its own and none cancels another.
    void DelayCheckCoditionEndFrame(const MissionChain& missionChain, Action actionCheck);

    void TargetInteractObjectMission(MissionAttachTargetObject& targetPos, TypeArrowGUI typeArrowGUIInput);
    void CancelTarget(MissionAttachTargetObject& targetPoint);
    host::Ref<MissionAttachTargetObject> GetChildTargetObjectByID(std::string_view idTarget) const;

    host::SceneObject& InstanNPCObject(host::Transform& parent) const;
    host::SceneObject& InstanLocalObject(host::Transform& parent) const;
    // At the world's origin, unrotated and without a parent.
    void InstanNewObjectOnMission(const host::Template& objectTemplate) const { InstanNewGameObject(objectTemplate); }
    host::SceneObject& InstanNewGameObject(const host::Template& objectTemplate) const;
    static void DestroyGameObject(host::SceneObject& object);

    // Does nothing if the scene has no tutorial player.
    void PlayTutorial(std::shared_ptr<TutorialChain> tutorialChain, Action actionDoneStep);
    MissionDayAndNightType GetDayAndNightCurrent() const;
    Weather GetWeatherCurrent() const;

    host::Ref<MissionList> GetMissionList() const { return _missionListTemp; }
    void DoneMissionStep(const MissionStepData& missionStepData) const;
    // The player's body, which is what moves.
    host::Transform& GetPlayerTransform() const;
    host::SceneObject& GetPlayerObject() const;
    host::Ref<Player> GetPlayer() const { return _player; }
    void ShowEffectReward(const std::vector<MissionRewardBase>& rewards) const;

    // The runners of the chains that run now, by chain id.
    const std::map<std::string, std::unique_ptr<MissionStep>, std::less<>>& RunningChains() const {
        return _listMissionChainCurrent;
    }
    // Keeps a runner or a condition that has ended until no call of its own can still be under way.
    void Retire(std::unique_ptr<host::Object> object) { _retired.push_back(std::move(object)); }

    // Writes the line only if the manager is told to.
    template <class... Args>
    void DebugLog(fmt::format_string<Args...> format, Args&&... args) const {
        if (_enableDebug) host::Log::Warning(format, std::forward<Args>(args)...);
    }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { _retired.clear(); }

    void LoadDataMission();
    host::Routine CheckAtEndOfFrame(std::string idChain, Action actionCheck);

    host::Ref<MissionTargetObjectManager> _missionTargetObjectManager;
    host::Ref<Player> _player;
    std::shared_ptr<host::Template> _missionObjectPrefab;
    std::shared_ptr<host::Template> _localTargetMissionPrefab;
    std::shared_ptr<host::Template> _missionList_Prefab;
    host::Ref<MainGUI> _mainGUI;
    host::Ref<RewardClaimEffect> _rewardClampEffect;
    host::Ref<MainScreen> _mainScreen;
    bool _enableDebug = false;

    std::map<std::string, std::unique_ptr<MissionStep>, std::less<>> _listMissionChainCurrent;
    host::Ref<MissionList> _missionListTemp;
    host::Ref<FactoryMission> _factoryMissionSO;
    host::Ref<GameMaster> _gameMaster;
    std::vector<std::unique_ptr<host::Object>> _retired;
};

}  // namespace Game
