#pragma once

#include "game/world/InteractObject.h"

namespace host {
class SphereCollider;
class SpriteRenderer;
}  // namespace host

namespace talvenor {
class DialogNodeGraph;
}

namespace Game {

class MissionAttachTargetObject;
class MissionChain;

// What a person is to the story: giving a mission, having something to say, or holding a reward. Each Idle kind becomes
// its Done kind when the player agrees.
enum class MissionNPCType { IdleMission, DoneGetMission, IdleTalking, DoneTalking, IdleReward, DoneGetReward };

// A mission's person: an icon over the head, an option in the player's prompt, and a dialogue that, agreed to, runs
// the step's action. A step puts one beside the tagged body that it names, and takes it away with the step.
class MissionObject : public InteractObject {
public:
    using Action = std::function<void()>;

    // missionIcon, mainMissionSprite, subMissionSprite, talkMissionSprite, rewardMissionSprite, enableDebug
    void Describe(host::Fields& field) override;

    // Once, right after the step has made it. The action runs when the player agrees.
    void InitMissionObject(std::shared_ptr<talvenor::DialogNodeGraph> dialogInput, Action actionInteract,
                           std::shared_ptr<MissionChain> missionChainInput, MissionNPCType missionNPCType);

    // Plays the dialogue. `doneInteract` runs when it is over, agreed or not, or at once without a dialogue.
    void InteractFunction(std::function<void()> doneInteract) override;
    std::string GetTitleInteract() const override;

    // These move an Idle kind to its Done kind, and leave any other as it is.
    void StartMission();
    void TalkingMission();
    void GetRewardMission();
    // The player's prompt finds it through this sphere.
    void TurnTrigger(bool on);

    MissionNPCType missionNPCType() const { return _missionNPCType; }

private:
    void OnFirstFrame() override;

    void EnableSetupIcon(MissionNPCType type);
    void InteractTalking(std::function<void()> done);
    void AgreeTalking(std::function<void()> done);
    void DisagreeTalking(std::function<void()> done);
    void TurnBack();
    void DebugLog(std::string_view line) const;

    // Over the head, in the world.
    host::Ref<host::SpriteRenderer> _missionIcon;
    std::shared_ptr<host::Sprite> _mainMissionSprite;
    std::shared_ptr<host::Sprite> _subMissionSprite;
    std::shared_ptr<host::Sprite> _talkMissionSprite;
    std::shared_ptr<host::Sprite> _rewardMissionSprite;
    bool _enableDebug = false;

    host::Ref<host::SphereCollider> _sphereCollider;
    std::shared_ptr<talvenor::DialogNodeGraph> _dialogCurrent;
    std::shared_ptr<MissionChain> _missionChain;
    MissionNPCType _missionNPCType = MissionNPCType::IdleMission;
    Action _actionDoneMission;
    host::Ref<MissionAttachTargetObject> _targetObject;
};

}  // namespace Game
