#pragma once

#include "host/scene/Transform.h"
#include "host/tween/Path.h"
#include "host/tween/Sequence.h"
#include "host/tween/ValueTween.h"

// Tweens of a transform, which owns them.
namespace host {

enum class Space { World, Local };

enum class RotateMode {
    // Each angle takes the shorter way round.
    Shortest,
    // The angles are turned through in full.
    Beyond360,
};

ValueTween<Vec3> TweenPosition(Transform& transform, Vec3 end, float seconds, Space space = Space::World);
// Moves up or down and leaves the other axes free.
ValueTween<float> TweenPositionY(Transform& transform, float end, float seconds, Space space = Space::World);
ValueTween<Vec3> TweenScale(Transform& transform, Vec3 end, float seconds);

ValueTween<Quat> TweenRotation(Transform& transform, Quat end, float seconds, Space space = Space::World);
ValueTween<Vec3> TweenEulerAngles(Transform& transform, Vec3 end, float seconds, Space space = Space::World,
                                  RotateMode mode = RotateMode::Shortest);
// Turns to face a point, as seen from where the transform is now.
ValueTween<Quat> TweenLookAt(Transform& transform, Vec3 target, float seconds);

// Kicks the scale out by `punch` and lets it swing back to what it was. `vibrato` counts swings a second, and
// `elasticity`, from 0 to 1, says how far they overshoot to the other side.
Tween TweenPunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
// Moves in world space in this many arcs of this height.
Tween TweenJump(Transform& transform, Vec3 end, float height, int jumps, float seconds);
// Follows a path from wherever the transform is when the tween begins.
Tween TweenPath(Transform& transform, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear,
                Space space = Space::World, int resolution = 10);

}  // namespace host
