#pragma once

#include <functional>
#include <map>
#include <optional>

#include "game/missions/MissionProgress.h"
#include "game/missions/StepConditionBase.h"

namespace host {
class SceneObject;
}

namespace talvenor {
class DialogNodeGraph;
}

namespace Game {

class MissionAttachTargetObject;
class MissionManager;

enum class MissionNPCType;

// Plays one running chain: starts each step with its objects, tutorial, row and conditions, completes it once, pays its
// rewards and goes on to the next step, or ends the chain.
class MissionStep : public host::Object {
public:
    using Action = std::function<void()>;

    explicit MissionStep(MissionManager& missionManager);
    ~MissionStep() override;

    // Starts the step that the progress names, or the first step without one.
    void InitMissionChain(std::shared_ptr<MissionChain> missionChain, std::optional<MissionProgress> progress);
    void StartMissionStep(std::shared_ptr<MissionStepData> missionData, std::optional<MissionProgress> progress);

    // Whether every condition holds, apart from the kind to ignore (None ignores nothing). Refreshes the texts.
    bool CheckMultiConditionMission(MissionConditionEnum conditionIgnore = MissionConditionEnum::None);
    // Once the frame is over, the action tests whatever step is current by then, and nothing if the chain has ended.
    void CheckMissionCompleteEndFrame(Action actionCheck);
    // Only from the status Start, so a step completes once.
    void CompleteMission();

    void SetupMissionDataUpdate();
    void UpdateMissionUI();

    // Spawns the mission person of a talk under the tag's parent. Its done action runs when the player agrees.
    void InstanMissionObjectStart(std::shared_ptr<talvenor::DialogNodeGraph> dialogInput, Action actionDoneMission,
                                  MissionAttachTargetObject& missionAttachObject, MissionNPCType missionNPCTypeInput);
    // Rings the place of the tag. The step completes when the player arrives, or when the zone's tutorial ends.
    void InstanceMissionLocalTarget(MissionAttachTargetObject& missionAttachObject, float radiusZoneInput,
                                    std::shared_ptr<TutorialChain> tutorialChain, bool resetPlayerPos);
    void RemoveAllMissionObjectOnThisQuest(const std::string& missionIDInput);

    // Null between steps and after the last.
    const std::shared_ptr<MissionStepData>& GetMissionStepData() const { return _missionDataCurrent; }
    MissionProgress& GetMissionProgress() { return _missionProgressCurrent; }
    MissionManager& GetMissionManager() const { return *_missionManager; }
    const std::shared_ptr<MissionChain>& GetMissionChain() const { return _missionChainCurrent; }
    const MissionDataUpdate& GetMissionDataUpdate() const { return _missionDataUpdate; }
    // Whether the current step has a row in the list.
    bool IsShownInList() const { return _setupUI; }

    // Ends what it owns and empties every Ref to it, while its memory stays for calls still under way.
    void Retire() { Renew(); }

private:
    // Writes the running step's row and hints again, in the language just chosen.
    void RetellStep();
    void RewardsMission();
    void RemoveMissionDone();
    void CreateConditionScripts();
    // The actions of a reach zone.
    void ContactLocalTarget(const host::SceneObject& zone, bool resetPlayerPos);
    void ReachLocalTarget();
    void Save() const;

    host::Ref<MissionManager> _missionManager;
    std::shared_ptr<MissionChain> _missionChainCurrent;
    std::shared_ptr<MissionStepData> _missionDataCurrent;
    MissionProgress _missionProgressCurrent;
    std::map<std::string, std::vector<host::Ref<host::SceneObject>>> _listMissionObjectInteract;
    MissionDataUpdate _missionDataUpdate;
    bool _setupUI = true;
    std::map<MissionConditionEnum, std::unique_ptr<StepConditionBase>> _listConditionScripts;
    // A completion that a condition asks for while its step is being set up waits for the set-up to end.
    bool _isStarting = false;
    bool _isCompletionDue = false;
};

}  // namespace Game
