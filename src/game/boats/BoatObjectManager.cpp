/*
 * Runs a placed boat through three states: growing, parked and driven. The first frame starts the
 * growth, and its completion parks the boat, puts up its indicator and starts the distance watch.
 * TakeDriver and LetDriverGo then switch between parked and driven by swapping colliders and the
 * body's kinematic flag and by moving the driver under the seat and back. When the watch runs out,
 * it asks the service, which comes back through Remove.
 */
#include "game/boats/BoatObjectManager.h"

#include "game/boats/BoatController.h"
#include "game/boats/BoatManager.h"
#include "game/missions/MissionTargetObjectManager.h"
#include "game/player/CharacterAnimator.h"
#include "game/player/CharacterControl.h"
#include "host/physics/CharacterMotor.h"
#include "host/tween/TransformTweens.h"

namespace Game {
namespace {

using host::Log;
using host::Vec3;

constexpr float kGrowSeconds = 0.5f;

void Reparent(host::Transform& driver, host::Ref<host::Transform> parent) {
    driver.SetParent(parent);
    // A driver that had no parent before boarding goes back to none, and its position is left for
    // Seat to set.
    if (!parent) return;
    driver.SetLocalPosition({});
    driver.SetLocalRotation({});
}

}  // namespace

void BoatObjectManager::Describe(host::Fields& field) {
    field("boatController", _boatController);
    field("driverSeatPos", _driverSeatPos);
    field("rigidbody", _rigidbody);
    field("colliderBoat", _colliderBoat);
    field("sphereCollider", _sphereCollider);
    field("meshColiderObject", _meshColiderObject);
    field("durationAutoDestroy", _durationAutoDestroy);
    field("distanceStartCheckDestroyBoat", _distanceStartCheckDestroyBoat);
}

void BoatObjectManager::Init(BoatManager& service, std::shared_ptr<BoatData> record) {
    _boatManager = service;
    _boatController->InitBoatData(std::move(record));
}

void BoatObjectManager::TakeDriver(host::SceneObject& driver) {
    SetParked(false);
    // Set before Seat, which reads it to choose sitting over standing.
    _boatDriving = true;
    _boatController->TurnOnControl();
    _boatController->ResetControl();
    Seat(driver);
    // Read before Reparent replaces it; LetDriverGo needs it to put the driver back.
    _parentPlayerPos = driver.GetTransform().Parent();
    Reparent(driver.GetTransform(), _driverSeatPos);
    Log::Warning("set parent player");
    ShowIndicator(false);
}

void BoatObjectManager::LetDriverGo(host::SceneObject& driver) {
    if (!std::exchange(_boatDriving, false)) return;
    SetParked(true);
    _boatController->ResetControl();
    Reparent(driver.GetTransform(), _parentPlayerPos);
    if (_parentPlayerPos) driver.GetTransform().SetLocalScale(Vec3(1));
    Seat(driver);
    ShowIndicator(true);
}

void BoatObjectManager::AutoDestroyTimeOut() {
    _boatManager->DestroyCurrentBoat();
}

void BoatObjectManager::Remove() {
    ShowIndicator(false);
    StopAllRoutines();
    _growth.Kill();
    GetObject().Destroy();
}

void BoatObjectManager::OnFirstFrame() {
    _characterControl = host::Scene::Find<CharacterControl>();
    // Read before the scale is zeroed. Only x is taken, so a prefab with an x of 0.8 grows from 0
    // to 0.8 on all axes.
    const float fullScale = GetTransform().LocalScale().x;
    SetParked(false);
    GetTransform().SetLocalScale({});
    _growth = TweenScale(GetTransform(), Vec3(fullScale), kGrowSeconds).OnComplete(*this, [this] {
        SetParked(true);
        ShowIndicator(true);
        StartRoutine(WatchDistance());
    });
}

void BoatObjectManager::OnLateFrame() {
    // The driver is a child of the seat during a drive, so a child here stands for a driver.
    if (_driverSeatPos->ChildCount() > 0) _boatManager->FollowWithCamera();
}

void BoatObjectManager::SetParked(bool parked) {
    _sphereCollider->SetEnabled(parked);
    _meshColiderObject->SetActive(parked);
    _colliderBoat->SetEnabled(!parked);
    _rigidbody->SetKinematic(parked);
}

void BoatObjectManager::ShowIndicator(bool show) {
    const auto targets = MissionTargetObjectManager::instance();
    if (!targets) return;
    // The cancel branch does not touch the character, which is still unset if Remove comes before
    // the boat's first frame.
    show ? targets->TargetObjectByIcon(_characterControl->GetTransform(), GetTransform(), TypeArrowGUI::Boat)
         : targets->CancelTargetIcon(GetTransform());
}

// Puts the driver at the seat: sitting while the boat is driven, else standing.
void BoatObjectManager::Seat(host::SceneObject& driver) const {
    if (const auto animator = driver.GetComponentInChildren<CharacterAnimator>()) animator->SetSitting(_boatDriving);
    const auto motor = driver.GetComponent<host::CharacterMotor>();
    if (!motor) return;
    motor->SetPose(_driverSeatPos->Position(), _driverSeatPos->Rotation());
    Log::Info("done set transient position");
}

host::Routine BoatObjectManager::WatchDistance() {
    for (float secondsAway = 0; secondsAway < _durationAutoDestroy;) {
        const Vec3 way = _characterControl->GetTransform().Position() - GetTransform().Position();
        // Height is left out: an offset of (18, 40, 24) measures 30, which still counts as near by
        // default. Coming near starts the count from 0 again.
        if (std::hypot(way.x, way.z) <= _distanceStartCheckDestroyBoat) {
            secondsAway = 0;
            co_await host::NextFrame();
        } else {
            secondsAway += host::Time::Delta();
        }
        co_await host::NextFrame();
    }
    AutoDestroyTimeOut();
}

}  // namespace Game
