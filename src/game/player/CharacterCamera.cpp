/*
 * Keeps a camera on an orbit about a followed point and runs the timed moves that replace or
 * adjust that orbit. UpdateWithInput is the steady path: it turns the view, smooths the followed
 * position, shortens the distance before obstacles and then places the camera. Zooms, resets and
 * flights work through tweens that write TargetDistance, which the orbit step reads as the
 * distance it wants. A focus sets _isFocusing, so that the orbit step rests while a flight writes
 * the transform itself, and the flag stays set until the return flight has ended. FollowTransform
 * must be set before a focus begins, because flights are measured from it.
 */
#include "game/player/CharacterCamera.h"

#include <array>

#include "host/physics/Physics.h"
#include "host/render/Camera.h"
#include "host/tween/TransformTweens.h"

namespace Game {
namespace {

using namespace host;

// The obstruction cast writes into a buffer of this size, so one step weighs at most 32 hits.
constexpr size_t kMostObstructions = 32;
constexpr float kShowFishSeconds = 0.75f;
constexpr float kResetSeconds = 0.5f;
constexpr float kRestingFieldOfView = 60;
constexpr float kSettleSeconds = 0.2f;
constexpr float kFocusTilt = 30;
constexpr float kFocusDistanceDivisor = 1.5f;

// Where a camera stands about the point that it follows: degrees about the up axis from forward, degrees above the
// level, and metres.
struct Orbit {
    float yaw = 0;
    float pitch = 0;
    float distance = 0;
};

// Yaw 0 is straight ahead along z and 90 is along x. An offset of (0, 3, -4) gives distance 5, yaw
// 180 and a pitch of about 36.9. A zero offset has no direction, and returning early keeps the
// division from producing a NaN that would spread into the camera's position.
Orbit OrbitOf(Vec3 offset) {
    const float distance = glm::length(offset);
    if (distance == 0) return {};
    return {glm::degrees(std::atan2(offset.x, offset.z)), glm::degrees(std::asin(offset.y / distance)), distance};
}

// The inverse of OrbitOf, so the two must keep the same axes and signs, or a flight would jump on
// its first update.
Vec3 OffsetOf(const Orbit& orbit) {
    const float yaw = glm::radians(orbit.yaw);
    const float pitch = glm::radians(orbit.pitch);
    return orbit.distance * Vec3(std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw));
}

// The way from one orbit to the other that turns the shorter way round.
Orbit Between(const Orbit& from, const Orbit& to, float share) {
    // The remainder brings the turn into -180 to 180. From 350 to 10 the plain difference is -340,
    // which becomes 20, so half the way is 360, the same heading as 0. The resulting yaw may pass
    // 360, which OffsetOf's sine and cosine don't mind.
    const float turn = std::remainder(to.yaw - from.yaw, 360.0f);
    return {from.yaw + turn * share, Lerp(from.pitch, to.pitch, share), Lerp(from.distance, to.distance, share)};
}

}  // namespace

void CharacterCamera::Describe(Fields& field) {
    field("Camera", Camera);
    field("FollowPointFraming", FollowPointFraming);
    field("FollowingSharpness", FollowingSharpness);

    field("DefaultDistance", DefaultDistance);
    field("MinDistance", MinDistance);
    field("MaxDistance", MaxDistance);
    // The check stands after the three fields that it compares, so that it sees them once they
    // have been passed through.
    field.Check(DefaultDistance >= MinDistance && DefaultDistance <= MaxDistance, "DefaultDistance",
                "must lie between MinDistance and MaxDistance");
    field("DistanceMovementSharpness", DistanceMovementSharpness);

    field("InvertX", InvertX);
    field("InvertY", InvertY);
    field("MinVerticalAngle", MinVerticalAngle);
    field("MaxVerticalAngle", MaxVerticalAngle);
    field.Check(MinVerticalAngle <= MaxVerticalAngle, "MinVerticalAngle", "cannot be above MaxVerticalAngle");
    field("RotationSpeed", RotationSpeed);
    field("RotationSharpness", RotationSharpness);
    field("RotateWithPhysicsMover", RotateWithPhysicsMover);

    field("ObstructionCheckRadius", ObstructionCheckRadius);
    field("ObstructionLayers", ObstructionLayers);
    field("ObstructionSharpness", ObstructionSharpness);

    field("shakeStrength", shakeStrength);
    field("shakeRoutine", shakeRoutine);
    field("offsetRadius", _offsetRadius);
}

// The smoothed position jumps to the new point instead of gliding over from the old one, and the
// heading is taken from the new transform. The vertical angle is kept.
void CharacterCamera::SetFollowTransform(Transform& followed) {
    FollowTransform = followed;
    PlanarDirection = followed.Forward();
    _currentFollowPosition = followed.Position();
}

void CharacterCamera::UpdateWithInput(float seconds, float /*zoomInput*/, Vec3 rotationInput) {
    if (_isIgnoreControl || _isFocusing || !FollowTransform) return;
    // The order matters. The turn comes first because the obstacle cast runs along the new view
    // direction, the followed position second because the cast starts there, and the placement
    // last because it needs both the rotation and the distance that the cast allows.
    Turn(seconds, rotationInput);
    _currentFollowPosition =
        Lerp(_currentFollowPosition, FollowTransform->Position(), Smoothing(FollowingSharpness, seconds));
    KeepClearOfObstacles(seconds);
    // The framing is applied in the camera's own space, so it shifts the followed point sideways
    // or up on the screen whichever way the camera faces.
    GetTransform().SetPosition(_currentFollowPosition +
                               GetTransform().Rotation() * Vec3(FollowPointFraming, -_currentDistance));
}

void CharacterCamera::UpdateFollowBoatObject(float smoothOffset) {
    const float difference = std::abs(GetTransform().EulerAngles().y - FollowTransform->EulerAngles().y);
    if (difference == 0) return;
    // Within the radius the passed offset is replaced by a share of it: with a radius of 5, a
    // difference of 2 degrees gives 0.4.
    if (difference < _offsetRadius) smoothOffset = difference / _offsetRadius;
    // The cross product of the two forward vectors points up when the followed heading lies to the
    // right, and a positive x input turns the camera that way.
    const bool isToTheRight = glm::cross(GetTransform().Forward(), FollowTransform->Forward()).y >= 0;
    UpdateWithInput(Time::Delta(), 0, {isToTheRight ? smoothOffset : -smoothOffset, 0, 0});
}

void CharacterCamera::TiltDownTowards(float pitch, float share) {
    // Repeated calls each cover a share of what is left: from 10 towards 30 with a share of 0.5,
    // the angle becomes 20 and then 25. This sets just the wanted angle, and Turn clamps it and
    // moves the view.
    if (_targetVerticalAngle < pitch) _targetVerticalAngle = Lerp(_targetVerticalAngle, pitch, share);
}

void CharacterCamera::ZoomOutShowFish(float range) {
    Zoom(range, kShowFishSeconds);
}

void CharacterCamera::ResetCamera() {
    StopShaking();
    _initialDistance = DefaultDistance;  // A focus that is cut short must not return to a zoom that is over.
    zoomTween.Kill();
    // Unlike Zoom, this also runs while an obstacle holds the camera in. It changes the wanted
    // distance, and the camera itself follows once the cast finds the way free.
    TweenField(*this, TargetDistance, DefaultDistance, kResetSeconds).SetEase(Ease::OutSine);
}

void CharacterCamera::ShakeCamera() {
    // A second call during a shake must not get through, because it would take a shaken field of
    // view as its resting value.
    if (std::exchange(_isShaking, true)) return;
    const float rest = Camera->fieldOfView;
    _shakeTween = TweenField(*Camera, Camera->fieldOfView, rest + shakeStrength, shakeRoutine)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnUpdate(*this, [this, rest] {
                          // The tween serves as the clock, and this callback chooses the value.
                          // With a rest of 60 and a strength of 0.1, the field of view jumps about
                          // between 59.9 and 60.1 until StopShaking kills the tween.
                          Camera->fieldOfView = rest + Random().Real(-shakeStrength, shakeStrength);
                      });
}

void CharacterCamera::StopShaking() {
    // ResetCamera calls this whether or not a shake is running, and without one the field of view
    // is left alone.
    if (!std::exchange(_isShaking, false)) return;
    _shakeTween.Kill();
    TweenField(*Camera, Camera->fieldOfView, kRestingFieldOfView, kSettleSeconds);
}

void CharacterCamera::FocusOnTarget(Transform& target, float focusDuration, float transitionTime) {
    if (std::exchange(_isFocusing, true)) return;
    _initialRotation = GetTransform().Rotation();
    // The wanted distance is remembered, not the current one, so that an obstacle in the way at
    // this moment does not shorten the view after the return.
    _initialDistance = TargetDistance;

    // It rises about its own level axis, so that no heading takes it under the sea floor.
    const Quat towardsTarget = LookRotation(target.Position() - GetTransform().Position());
    const Vec3 away = towardsTarget * AngleAxis(kFocusTilt, kRight) * -kForward;
    // With the default distances this is 0 + 10 / 1.5, about 6.67 metres from the target.
    const float distance = MinDistance + MaxDistance / kFocusDistanceDivisor;
    // FlyTo expects an offset from the followed point, not from the target, hence the subtraction.
    // Looking along -away faces the target, since away points from it to the camera.
    _focusTween = FlyTo(target.Position() + away * distance - FollowTransform->Position(), LookRotation(-away),
                        distance, transitionTime, Ease::InOutSine)
                      .AppendInterval(focusDuration)
                      .OnComplete(target, [this, &target] { SetFollowTransform(target); });
}

void CharacterCamera::ResetCameraFocus(Transform& player, float transitionTime) {
    if (!_isFocusing) return;
    // A focus that is still under way would otherwise end by following its target, which may be a fish on its way to
    // the hands, through the camera.
    _focusTween.Kill();
    _resetTween.Kill();
    // This has to come before FlyTo, which measures both ends of its flight from FollowTransform.
    SetFollowTransform(player);
    // It lands where following puts it, wherever the player has gone meanwhile.
    _resetTween = FlyTo(_initialRotation * Vec3(FollowPointFraming, -_initialDistance), _initialRotation,
                        _initialDistance, transitionTime, Ease::OutSine)
                      .OnComplete(*this, [this] { _isFocusing = false; });
}

void CharacterCamera::OnCreate() {
    // Both distances start out equal, so the camera does not travel out from 0 when the scene
    // begins.
    _currentDistance = TargetDistance = DefaultDistance;
}

// The input is a turn for this call, not a rate: with a RotationSpeed of 1, an x input of 2 turns
// the wanted heading by 2 degrees whatever the seconds are. Time enters just in the smoothing
// towards that goal.
void CharacterCamera::Turn(float seconds, Vec3 input) {
    const Vec3 up = FollowTransform->Up();
    const float yaw = (InvertX ? -input.x : input.x) * RotationSpeed;
    const float pitch = (InvertY ? -input.y : input.y) * RotationSpeed;
    // Projecting and normalizing again keeps the heading level and of unit length, so that
    // rounding errors don't build up over many calls.
    PlanarDirection = Normalized(ProjectOnPlane(AngleAxis(yaw, up) * PlanarDirection, up));
    // A positive angle looks down, so a positive y input is subtracted to look up.
    _targetVerticalAngle = std::clamp(_targetVerticalAngle - pitch, MinVerticalAngle, MaxVerticalAngle);

    const Quat goal = LookRotation(PlanarDirection, up) * AngleAxis(_targetVerticalAngle, kRight);
    GetTransform().SetRotation(Slerp(GetTransform().Rotation(), goal, Smoothing(RotationSharpness, seconds)));
}

void CharacterCamera::KeepClearOfObstacles(float seconds) {
    std::array<Hit, kMostObstructions> buffer;
    // The cast reaches as far as TargetDistance, not _currentDistance. Otherwise a camera that has
    // been pulled in would no longer reach the obstacle, would move out, and would hit it again.
    const auto hits = Physics::SphereCast(_currentFollowPosition, ObstructionCheckRadius, -GetTransform().Forward(),
                                          TargetDistance, buffer, ObstructionLayers, Triggers::Ignore);
    const auto nearest = std::ranges::find_if(hits, [this](const Hit& hit) {
        // A hit at distance 0 is passed over, because pulling in to it would put the camera right
        // on the followed point.
        return hit.distance > 0 && std::ranges::count(IgnoredColliders, Ref<Collider>(hit.collider)) == 0;
    });

    _distanceIsObstructed = nearest != hits.end();
    // Each direction has its own sharpness. The defaults, 10000 against 10, pull the camera in far
    // more abruptly than they let it out. TargetDistance stays untouched, so the camera can find
    // its way back to it.
    _currentDistance = _distanceIsObstructed
                           ? Lerp(_currentDistance, nearest->distance, Smoothing(ObstructionSharpness, seconds))
                           : Lerp(_currentDistance, TargetDistance, Smoothing(DistanceMovementSharpness, seconds));
}

void CharacterCamera::Zoom(float distance, float duration) {
    if (_distanceIsObstructed) return;
    // Two zooms at once would both write TargetDistance, so the earlier one ends first.
    zoomTween.Kill();
    zoomTween = TweenField(*this, TargetDistance, distance, duration).SetEase(Ease::InSine);
}

// A straight line from behind the player to a view of the water in front of them, or back, would pass through their
// head. The flight swings round the followed point instead, never nearer to it than the nearer of its two ends.
Sequence CharacterCamera::FlyTo(Vec3 offset, Quat rotation, float distance, float seconds, Ease ease) {
    // Both kinds of flight write the camera's transform and share _flightShare, so one that is
    // still running has to end before the share goes back to 0.
    _focusTween.Kill();
    _resetTween.Kill();
    const Orbit from = OrbitOf(GetTransform().Position() - FollowTransform->Position());
    const Orbit to = OrbitOf(offset);
    const Quat startRotation = GetTransform().Rotation();
    _flightShare = 0;
    const auto fly = [this, from, to, startRotation, rotation] {
        // The followed point is read afresh on each update, so a flight moves along with a point
        // that is itself moving.
        GetTransform().SetPosition(FollowTransform->Position() + OffsetOf(Between(from, to, _flightShare)));
        GetTransform().SetRotation(Slerp(startRotation, rotation, _flightShare));
    };
    return Sequence(*this)
        .Append(TweenField(*this, _flightShare, 1, seconds).SetEase(ease).OnUpdate(*this, fly))
        .Join(TweenField(*this, TargetDistance, distance, seconds));
}

}  // namespace Game
