/*
 * Drives a boat's rigid body from two stored inputs, throttle and steering. Each physics step
 * turns them into a velocity and a rotation and reports the speed to the listener; each late frame
 * updates the engine sound and the idle timer. A boat left without input is locked in place, and
 * the next input unlocks it. InitBoatData supplies the speeds that the steps use, so it belongs
 * before driving.
 */
#include "game/boats/BoatController.h"

#include "game/data/BoatData.h"
#include "host/physics/RigidBody.h"
#include "host/render/TrailRenderer.h"
#include "kivro/audio/AudioManager.h"

namespace Game {
namespace {

using Lock = host::RigidBody::Lock;

// Each physics step changes the speed by at most this many times the boat's speed-up.
constexpr float kAccelerationFactor = 2;
// Used in place of kAccelerationFactor when there is no throttle, so a boat slows down five times
// as fast as it speeds up.
constexpr float kBrakingFactor = 10;
constexpr float kTiltFactor = 0.5f;

}  // namespace

void BoatController::Describe(host::Fields& field) {
    field("rb", _rb);
    field("trailWaveMove", _trailWaveMove);
    field("model", _model);
    field("tiltVertical", _tiltVertical);
    field("tiltHorizontal", _tiltHorizontal);
    field("durationCheckStop", _durationCheckStop);
}

void BoatController::InitBoatData(std::shared_ptr<BoatData> boat) {
    _rotationSpeed = boat->boatSteering;
    _maxSpeedMove = boat->boatMaxSpeed;
    _speedUp = boat->boatSpeedUp;
    _boatDataCurrent = std::move(boat);
}

void BoatController::InitBoatControllUI(const host::Object& owner, std::function<void(const std::string&)> listener) {
    // Clearing first leaves one listener at a time.
    _actionShowVelocity.Clear();
    _actionShowVelocity.Add(owner, std::move(listener));
}

void BoatController::TurnOnControl() {
    if (_trailWaveMove) _trailWaveMove->SetEnabled(true);
    Unfreeze();
}

// The value is kept between calls: from 0.8 a change of 0.5 stops at 1, and a change of -0.5 then
// leaves 0.5.
void BoatController::ControlInputForwardBack(float change) {
    _forwardBackValue = std::clamp(_forwardBackValue + change, -1.0f, 1.0f);
}

void BoatController::ControlInputRightLeft(float change) {
    _rightLeftValue = std::clamp(_rightLeftValue + change, -1.0f, 1.0f);
}

// Tilts only the model, not the body. The sideways lean moves by a limited step per call, while
// the pitch is set at once.
void BoatController::FakeTilt(float velocityX, float velocityY) {
    _rotateXSmooth = host::MoveTowards(_rotateXSmooth, velocityX, kTiltFactor * _speedUp);
    _model->SetLocalEulerAngles({_tiltHorizontal * velocityY, 0, _rotateXSmooth * _tiltVertical});
}

void BoatController::OnCreate() {
    if (!_rb) _rb = GetComponent<host::RigidBody>();
    Freeze();
}

void BoatController::OnPhysicsStep() {
    if (_rb->IsKinematic()) return;
    Throttle();
    Steer();
    _actionShowVelocity.Raise(
        fmt::format("{}/{}", static_cast<int>(_currentVelocity), static_cast<int>(_maxSpeedMove)));
}

void BoatController::OnLateFrame() {
    SoundEngine(_forwardBackValue != 0);
    FreezeWhenIdle();
}

void BoatController::Throttle() {
    // Remembers the last throttle, because the speed below is a length and has no sign of its own.
    if (_forwardBackValue != 0) _forwardBackValueTemp = _forwardBackValue;
    const float speed = glm::length(_rb->Velocity()) * _forwardBackValueTemp;
    const float step = (_forwardBackValue != 0 ? kAccelerationFactor : kBrakingFactor) * _speedUp;
    // A boat reversing at 4 with throttle -1 has a signed speed of -4. When the throttle is
    // released, a speed-up of 0.1 gives a step of 1, so the speed goes to -3 and on towards 0.
    _currentVelocity = host::MoveTowards(speed, _forwardBackValue * _maxSpeedMove, step);
    // The whole velocity is replaced, so sideways drift is dropped at every step.
    _rb->SetVelocity(GetTransform().Forward() * _currentVelocity);
}

void BoatController::Steer() {
    // Without steering, spin that the body has picked up is cancelled.
    if (_rightLeftValue == 0) return _rb->SetAngularVelocity({});
    _rb->MoveRotation(GetTransform().Rotation() *
                      host::Euler(0, _rightLeftValue * _rotationSpeed * host::Time::Delta(), 0));
}

void BoatController::SoundEngine(bool isRunning) {
    // The exchange stores the new state and returns the old one, so the audio is called only on a
    // change. Without boat data the flag stays untouched, and the sound can still start once the
    // data is there.
    if (!_boatDataCurrent || std::exchange(_isPlaySound, isRunning) == isRunning) return;
    isRunning ? Kivro::AudioManager::PlaySingle(_boatDataCurrent->sfxMove, true)
              : Kivro::AudioManager::StopSingleAudio();
}

// Steering alone also keeps the boat awake, and any input sets the idle timer back to zero.
void BoatController::FreezeWhenIdle() {
    if (_forwardBackValue != 0 || _rightLeftValue != 0) {
        Unfreeze();
        _time = 0;
    } else if (_time < _durationCheckStop) {
        _time += host::Time::Delta();
    } else {
        Freeze();
        _time = 0;
    }
}

void BoatController::Freeze() {
    _rb->SetLocks(host::RigidBody::kLockAll);
    _rb->SetVelocity({});
    _rb->SetAngularVelocity({});
}

// Height, pitch and roll stay locked, so the body can only move level and turn about the vertical
// axis.
void BoatController::Unfreeze() {
    _rb->SetLocks({Lock::MoveY, Lock::TurnX, Lock::TurnZ});
}

}  // namespace Game
