#pragma once

#include <functional>

#include "host/scene/Component.h"

namespace Game {

class MissionAttachTargetObject;
class TutorialChain;

// The ring that a reach-a-place step puts at its place. It fires once, when the player comes within its radius on the
// ground plane, whatever the height, and then takes itself away.
class LocalTargetMission : public host::Component {
public:
    using Action = std::function<void()>;

    void Describe(host::Fields& field) override;

    // The done action runs when the tutorial, if there is one, has ended.
    void InitLocalTargetMission(host::Ref<MissionAttachTargetObject> missionAttachTarget, Action actionContactZone,
                                Action actionDoneZone, std::shared_ptr<TutorialChain> tutorialChain,
                                host::Ref<host::Transform> playerPos, float radiusZone);
    void SetupZone(float radius);
    void TestZone() { SetupZone(_distance); }

    float Radius() const { return _distance; }

private:
    void OnPhysicsStep() override;
    void ContactZone();

    float _distance = 5;
    host::Ref<host::Transform> _effectZone;
    host::Ref<host::Transform> _playerPos;
    Action _actionContactZone;
    Action _actionDoneZone;
    host::Ref<MissionAttachTargetObject> _missionAttachTarget;
    std::shared_ptr<TutorialChain> _tutorialChain;
    bool _reached = false;
};

}  // namespace Game
