/*
 * Moves the copy by tweening a share from 0 to 1 and placing it at that point of a path, which is
 * built once when the step is applied.
 */
#include "kivro/effects/LCollectStepActionMovePath.h"

#include "host/tween/ValueTween.h"

namespace Kivro {

void LCollectStepActionMovePath::Describe(host::Fields& field) {
    LCollectStepActionMove::Describe(field);
    field("pathType", _pathType);
    field("points", _points);
    field.Check(CheckPoints(), "points", "must be the two control points of a CubicBezier path");
}

host::Tween LCollectStepActionMovePath::GetTween(LCollectItem& item) const {
    host::Transform& copy = item.GetTransform();
    // The setter must match the space of StartOf and EndOf: local for Spawn, world for Return.
    const auto place = _journey == Journey::Spawn ? &host::Transform::SetLocalPosition : &host::Transform::SetPosition;
    auto follow = [&copy, place, path = PathBetween(StartOf(item), EndOf(item))](float share) {
        (copy.*place)(path.PointAt(share));
    };
    const auto tween = host::TweenValue(
        copy, [] { return 0.0f; }, std::move(follow), 1.0f, _timing.duration);
    // On its way out the copy waits at the start of the path.
    return _journey == Journey::Spawn ? tween.From(0) : tween;
}

host::Path LCollectStepActionMovePath::PathBetween(host::Vec3 start, host::Vec3 end) const {
    constexpr int kResolution = 10;
    std::vector<host::Vec3> points;
    // Each axis mixes on its own: from (0, 0, 0) to (10, 20, 0), a share of (0.5, 1, 0) gives (5,
    // 20, 0).
    for (const host::Vec3& share : _points) points.push_back(glm::mix(start, end, share));
    // A CubicBezier path lists its end before the control points, the other types list it last.
    points.insert(_pathType == host::PathType::CubicBezier ? points.begin() : points.end(), end);
    return {start, points, _pathType, kResolution};
}

}  // namespace Kivro
