/*
 * Registers a mission target under its id, labels it with its name and turns its parent towards
 * the player and back. Creation enters the tag in the manager and records the parent's rotation,
 * which is the heading that later turns return to. Both turns rotate the same parent, so each
 * start stops whichever is still running.
 */
#include "game/missions/MissionAttachTargetObject.h"

#include "game/missions/MissionTargetObjectManager.h"
#include "game/missions/TargetIdentifier.h"
#include "game/player/CharacterControl.h"
#include "host/render/SpriteRenderer.h"
#include "host/tween/TransformTweens.h"
#include "host/ui/WorldText.h"

namespace Game {

void MissionAttachTargetObject::Describe(host::Fields& field) {
    field("canRotateLookAtTalk", _canRotateLookAtTalk);
    field("targetIdentifier", _targetIdentifier);
    field("rootText", _rootText);
    field("imageText", _imageText);
    field("textName", _textName);
    field("offsetText", _offsetText);
}

void MissionAttachTargetObject::ShowName() {
    _textName->SetText(_targetIdentifier->DisplayName());
    test();
}

void MissionAttachTargetObject::test() {
    if (!_imageText) return;
    host::Vec3 scale = _imageText->GetTransform().LocalScale();
    // Sets the width as a ratio to the sprite's own: a name 1.9 wide with an offset of 0.1 over a
    // sprite 4 wide gives a scale of 0.5.
    scale.x = (_textName->TextSize().x + _offsetText) / _imageText->sprite->GetBounds().Size().x;
    _imageText->GetTransform().SetLocalScale(scale);
}

void MissionAttachTargetObject::LookAtWhenTalking(const std::function<void()>& actionStartRotate) {
    if (!_canRotateLookAtTalk) return;
    StopTurns();
    if (actionStartRotate) actionStartRotate();
    const host::Vec3 toPlayer = _characterControl->GetTransform().Position() - GetTransform().Parent()->Position();
    // Dropping the vertical part keeps the turn level. With the player straight above or below
    // nothing is left of the direction, and the parent stays as it is.
    const host::Vec3 heading = host::ProjectOnPlane(host::Normalized(toPlayer), host::kUp);
    if (!host::IsZero(heading)) _tweenRotatePlayer = TurnTo(host::EulerAngles(host::LookRotation(heading)).y);
}

void MissionAttachTargetObject::ResetRotateObject(const host::Object& owner, std::function<void()> actionDoneRotate) {
    StopTurns();
    _tweenRotateReturn = TurnTo(_rotateTemp.y);
    if (actionDoneRotate) _tweenRotateReturn.OnComplete(owner, std::move(actionDoneRotate));
}

void MissionAttachTargetObject::OnCreate() {
    if (_targetIdentifier) {
        if (const auto manager = MissionTargetObjectManager::instance())
            manager->AddIDAndTransform(_targetIdentifier->idTarget, *this);
        ShowName();
        // Only a person's label shows from the start; other kinds wait for a call to
        // EnableObjectNameText.
        EnableObjectNameText(_targetIdentifier->targetIdentifierType == TargetIdentifierType::NPC);
    }
    // Looked up only for tags that can turn, as LookAtWhenTalking returns before using it for the
    // rest.
    if (_canRotateLookAtTalk) _characterControl = host::Scene::Find<CharacterControl>();
    // Has to be taken before the first turn, or ResetRotateObject would return to a turned
    // heading.
    _rotateTemp = GetTransform().Parent()->EulerAngles();
}

void MissionAttachTargetObject::OnDestroy() {
    StopTurns();
    const auto manager = MissionTargetObjectManager::instance();
    // A duplicate must not take the entry of the tag that holds the id.
    if (manager && _targetIdentifier && manager->GetChildAttachTargetByID(_targetIdentifier->idTarget) == this) {
        manager->RemoveIDAndTransform(_targetIdentifier->idTarget);
    }
}

void MissionAttachTargetObject::StopTurns() {
    _tweenRotatePlayer.Kill();
    _tweenRotateReturn.Kill();
}

host::Tween MissionAttachTargetObject::TurnTo(float yaw) {
    constexpr float kTurnSeconds = 0.4f;
    // Pitch and roll go to zero, so a turn also levels a parent that was tilted.
    return TweenEulerAngles(*GetTransform().Parent(), {0, yaw, 0}, kTurnSeconds);
}

}  // namespace Game
