/*
 * Walks an angler toward a point or a moving target and puts it into the states that its fishing
 * calls for. Chase stores the goal and starts the walk; on arrival the listeners are told and the
 * angler goes idle. Walking doesn't move the character directly: it writes one shared input
 * record, which OnFrame hands to the character's controller after the state machine has run, so a
 * change takes effect in the same frame.
 */
#include "game/anglers/AI.h"

#include "game/anglers/AIAvoidance.h"
#include "game/anglers/AIFishingController.h"
#include "game/data/FactoryCharacterSkin.h"
#include "game/fishing/FishingStreak.h"
#include "game/fishing/ShowOff.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimator.h"
#include "game/player/CharacterControl.h"
#include "host/physics/CharacterMotor.h"
#include "host/scene/Scene.h"
#include "kivro/extensions/ExtensionsCollection.h"

namespace Game {

using namespace host;

void AI::Describe(Fields& field) {
    AIAngler::Describe(field);
    field.Required("baseSkinParent", _baseSkinParent);
    field("characterFoward", _characterFoward);
    field("curTarget", _curTarget);
    field("type", _type);
    field("turnSpeed", _turnSpeed);
}

void AI::Chase(Ref<Transform> target) {
    if (!target) return;
    Chase(target->Position());
    // Set last, because the overload for a position has just cleared it. From here on positionGoal
    // follows the target as it moves.
    _targetTransform = target;
}

void AI::Chase(Vec3 position) {
    _targetTransform = nullptr;
    _targetPosition = position;
    _stateMachine.ChangeState(State::Chase);
}

bool AI::MoveTo(Vec3 destination) {
    const Vec3 way = destination - _character->GetTransform().Position();
    // Height is ignored and each axis is tested alone, so the goal is a square: an offset of 0.4
    // on both x and z counts as there, though it is about 0.57 away.
    if (std::abs(way.x) < s_distanceThreshold && std::abs(way.z) < s_distanceThreshold) {
        StandStill();
        return true;
    }

    const Vec3 forward = _character->motor->Forward();
    const float angle = glm::radians(Angle(forward, way));
    const float mostTurn = _turnSpeed * Time::Delta();
    // Turns by at most mostTurn in this frame: with 0.2 allowed of an angle of 0.8, the blend is
    // 0.25. A smaller angle is turned in full, which also keeps zero out of the division.
    const Vec3 direction = Slerp(forward, Normalized(way), angle > mostTurn ? mostTurn / angle : 1);
    _inputAI.MoveVector = {direction.x, 0, direction.z};
    _inputAI.LookVector = _inputAI.MoveVector;
    return false;
}

void AI::JumpIfNecessery() {
    const CharacterMotor& motor = *_character->motor;
    _inputAI.jump = motor.Ground().isStable;
    if (_inputAI.jump)
        _characterFoward->SetRotation(LookRotation(ProjectOnPlane(motor.Forward(), motor.Ground().normal)));
}

void AI::Rotate() {
    if (_curTarget) _character->motor->SetPose(_character->motor->Position(), _curTarget->Rotation());
}

void AI::ShowFish() {
    if (!_aiFishing->CurrentFish()) return;
    ShowOff::HoldUp(*_character, *_aiFishing->CurrentFish());
    // Normal and smart anglers go on to wait and cast again; the other types only hold the fish
    // up.
    if (_type != AIType::Normal && _type != AIType::Smart) return;
    _stateMachine.ChangeState(State::ShowFish);
    WaitAfterCatch();
}

void AI::FishingResultNotice(const FishData& data) {
    ShowOff::Remark(*_fishingNotice, data);
}

void AI::OnCreate() {
    _avoidance = GetComponent<AIAvoidance>();
    SceneObject& skin =
        Kivro::ExtensionsCollection::GetRandom(FactoryCharacterSkin::skins())->Instantiate(_baseSkinParent);
    if (_character && !_character->animator) _character->animator = skin.GetComponent<CharacterAnimator>();
    InitStateMachine();
}

void AI::OnFirstFrame() {
    if (_character && _type == AIType::Normal) _character->animator->SetState(CharacterAnimator::kRodOut);
}

void AI::OnFrame() {
    if (!_character) return;
    _stateMachine.Update();
    _character->controller->SetInputs(_inputAI);
}

void AI::EnterFishing() {
    Rotate();
    _stateMachine.ChangeState(State::Fishing);
}

void AI::InitStateMachine() {
    _stateMachine.AddState(State::Idle);
    // The last callback halts the angler also when the chase is broken off before the goal, so no
    // old input keeps it walking.
    _stateMachine.AddState(
        State::Chase, {}, [this] { FollowGoal(); }, [this] { StandStill(); });
    _stateMachine.AddState(State::Fishing, [this] {
        _aiFishing->FishingInit();
        _aiFishing->CastRod();
    });
    _stateMachine.AddState(State::ShowFish);
    _stateMachine.ChangeState(State::Idle);
}

void AI::FollowGoal() {
    if (!MoveToGoal()) return;
    eventChaseComplete.Raise();
    _stateMachine.ChangeState(State::Idle);
}

void AI::StandStill() {
    _inputAI.MoveVector = {};
    _inputAI.LookVector = {};
}

}  // namespace Game
