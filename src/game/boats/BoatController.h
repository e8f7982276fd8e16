#pragma once

#include <functional>

#include "game/data/Fwd.h"
#include "host/scene/Component.h"

namespace host {
class RigidBody;
class TrailRenderer;
}  // namespace host

namespace Game {

// Drives a boat's body from a throttle and a steering value, and holds it still while nobody touches either.
class BoatController : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // Takes the record's speeds and engine sound.
    void InitBoatData(std::shared_ptr<BoatData> boat);
    // The listener hears the speed as text, such as "3/5", at each physics step.
    void InitBoatControllUI(const host::Object& owner, std::function<void(const std::string&)> listener);
    void TurnOnControl();

    // These add to the throttle and the steering, which stay within −1 to 1.
    void ControlInputForwardBack(float change);
    void ControlInputRightLeft(float change);
    void ResetControl() { _forwardBackValue = _rightLeftValue = 0; }

    // Negative astern.
    float GetVelocCurrent() const { return _currentVelocity; }
    // Leans the model, not the body.
    void FakeTilt(float velocityX, float velocityY);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnDisable() override { SoundEngine(false); }

    void Throttle();
    void Steer();
    void SoundEngine(bool isRunning);
    void FreezeWhenIdle();
    void Freeze();
    void Unfreeze();

    host::Ref<host::RigidBody> _rb;
    host::Ref<host::TrailRenderer> _trailWaveMove;
    host::Ref<host::Transform> _model;
    float _tiltVertical = 3;
    float _tiltHorizontal = 5;
    float _durationCheckStop = 1;

    std::shared_ptr<BoatData> _boatDataCurrent;
    float _rotationSpeed = 10;
    float _maxSpeedMove = 5;
    float _speedUp = 0.1f;

    float _forwardBackValue = 0;
    float _forwardBackValueTemp = 0;  // The last throttle that was not 0, which says which way the boat glides.
    float _rightLeftValue = 0;
    float _currentVelocity = 0;
    float _rotateXSmooth = 0;
    float _time = 0;
    bool _isPlaySound = false;
    host::Event<const std::string&> _actionShowVelocity;
};

}  // namespace Game
