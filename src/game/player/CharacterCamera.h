#pragma once

#include "host/scene/Transform.h"
#include "host/tween/Sequence.h"

namespace host {
class Camera;
}

namespace Game {

// The camera that orbits the player and pulls in before obstacles, with the timed moves that other features ask of it.
class CharacterCamera : public host::Component {
public:
    void Describe(host::Fields& field) override;

    void SetFollowTransform(host::Transform& followed);
    // The orbit step. It rests during a focus and while control is ignored. The zoom input has no effect.
    void UpdateWithInput(float seconds, float zoomInput, host::Vec3 rotationInput);
    void IgnoreCameraControl(bool ignore) { _isIgnoreControl = ignore; }
    // Swings towards the heading of the followed point.
    void UpdateFollowBoatObject(float smoothOffset);

    // Covers this share of the way to a pitch, unless it looks down more steeply already.
    void TiltDownTowards(float pitch, float share);

    // These two do nothing while an obstacle holds the camera in.
    void ZoomFocusCharacter(float duration) { Zoom(MinDistance, duration); }
    void ZoomOutShowFish(float range);
    void ResetCamera();

    void ShakeCamera();
    void StopShaking();

    // Flies to a view of the target, and stays until ResetCameraFocus has flown back.
    void FocusOnTarget(host::Transform& target, float focusDuration, float transitionTime);
    void ResetCameraFocus(host::Transform& player, float transitionTime);

    host::Ref<host::Camera> Camera;
    host::Ref<host::Transform> FollowTransform;
    host::Vec3 PlanarDirection = host::kForward;
    float TargetDistance = 0;

    host::Vec2 FollowPointFraming;
    float FollowingSharpness = 10000;

    float DefaultDistance = 6;
    float MinDistance = 0;
    float MaxDistance = 10;
    float DistanceMovementSharpness = 10;

    bool InvertX = false;
    bool InvertY = false;
    float MinVerticalAngle = -90;
    float MaxVerticalAngle = 90;
    float RotationSpeed = 1;
    float RotationSharpness = 10000;
    bool RotateWithPhysicsMover = false;

    float ObstructionCheckRadius = 0.2f;
    host::LayerMask ObstructionLayers = host::LayerMask::All();
    float ObstructionSharpness = 10000;
    std::vector<host::Ref<host::Collider>> IgnoredColliders;

    // In degrees of the field of view, and seconds.
    float shakeStrength = 0.1f;
    float shakeRoutine = 0.15f;

private:
    void OnCreate() override;

    void Turn(float seconds, host::Vec3 input);
    void KeepClearOfObstacles(float seconds);
    void Zoom(float distance, float duration);
    // To this offset from the followed point.
    host::Sequence FlyTo(host::Vec3 offset, host::Quat rotation, float distance, float seconds, host::Ease ease);

    // Within this many degrees of the boat's heading, the swing slows down.
    float _offsetRadius = 5;

    float _currentDistance = 0;
    bool _distanceIsObstructed = false;
    float _targetVerticalAngle = 0;
    host::Vec3 _currentFollowPosition;

    host::Tween zoomTween;
    host::Tween _focusTween;
    host::Tween _resetTween;
    host::Tween _shakeTween;
    bool _isShaking = false;
    bool _isFocusing = false;
    bool _isIgnoreControl = false;

    // Where a focus began.
    host::Quat _initialRotation;
    float _initialDistance = 0;
    // How far a flight has come, from 0 to 1.
    float _flightShare = 0;
};

}  // namespace Game
