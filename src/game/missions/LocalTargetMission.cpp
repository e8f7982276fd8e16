#include "game/missions/LocalTargetMission.h"

#include "game/missions/MissionAttachTargetObject.h"
#include "game/tutorial/TutorialChain.h"
#include "game/tutorial/TutorialManager.h"
#include "host/scene/Scene.h"

using namespace host;

namespace Game {

namespace {

// The ring's model is a unit ring drawn a little inside the edge of the zone, so that its rim reads as the line.
constexpr float kRingScale = 0.75f;

}  // namespace

void LocalTargetMission::Describe(Fields& field) {
    field("distance", _distance);
    field("effectZone", _effectZone);
    field("playerPos", _playerPos);
    field("tutorialChain", _tutorialChain);
}

void LocalTargetMission::InitLocalTargetMission(Ref<MissionAttachTargetObject> missionAttachTarget,
                                                Action actionContactZone, Action actionDoneZone,
                                                std::shared_ptr<TutorialChain> tutorialChain, Ref<Transform> playerPos,
                                                float radiusZone) {
    _missionAttachTarget = missionAttachTarget;
    _actionContactZone = std::move(actionContactZone);
    _actionDoneZone = std::move(actionDoneZone);
    _tutorialChain = std::move(tutorialChain);
    _playerPos = playerPos;
    _distance = radiusZone;
    if (_missionAttachTarget) {
        _missionAttachTarget->ShowName();
        _missionAttachTarget->EnableObjectNameText(true);
    }
    SetupZone(radiusZone);
}

void LocalTargetMission::SetupZone(float radius) {
    if (_effectZone) _effectZone->SetLocalScale(Vec3(radius * kRingScale));
}

// On the ground plane only: a player on a roof or in the water below has arrived as well.
void LocalTargetMission::OnPhysicsStep() {
    if (_reached || !_playerPos) return;
    const Vec3 offset = _playerPos->Position() - GetTransform().Position();
    if (glm::length(Vec2(offset.x, offset.z)) <= _distance) ContactZone();
}

void LocalTargetMission::ContactZone() {
    _reached = true;
    Log::Info(" player contact Zone ");
    if (_actionContactZone) _actionContactZone();
    const Ref<TutorialManager> tutorial = TutorialManager::instance();
    if (_tutorialChain && tutorial) {
        tutorial->PlayTutorial(_tutorialChain, _actionDoneZone);
    } else if (_actionDoneZone) {
        _actionDoneZone();
    }
    if (_missionAttachTarget) _missionAttachTarget->EnableObjectNameText(false);
    GetObject().Destroy();
}

}  // namespace Game
