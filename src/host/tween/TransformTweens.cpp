/*
 * Builds tweens that move, turn and scale a transform. Each function picks a getter and setter
 * pair, and TrackOf wraps it as a track of channels. Where a straight blend of channels would not
 * do, TweenAlong adds a way that computes the value from the start, the end and the eased share of
 * the time. The transform is also the owner of each tween, and the tracks hold its bare address.
 */
#include "host/tween/TransformTweens.h"

#include <optional>

namespace host {
namespace {

// A property that a transform has in both spaces.
template <class T>
struct Property {
    // Member pointers, so that one tween body serves world and local space alike.
    T (Transform::*get)() const;
    void (Transform::*set)(T);
};

Property<Vec3> PositionIn(Space space) {
    if (space == Space::World) return {&Transform::Position, &Transform::SetPosition};
    return {&Transform::LocalPosition, &Transform::SetLocalPosition};
}

Property<Quat> RotationIn(Space space) {
    if (space == Space::World) return {&Transform::Rotation, &Transform::SetRotation};
    return {&Transform::LocalRotation, &Transform::SetLocalRotation};
}

Property<Vec3> AnglesIn(Space space) {
    if (space == Space::World) return {&Transform::EulerAngles, &Transform::SetEulerAngles};
    return {&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
}

constexpr Property<Vec3> kScale{&Transform::LocalScale, &Transform::SetLocalScale};

// The bound calls keep only the address of the transform, so they may run only while it exists.
// Making it the tween's owner ties the two together.
template <class T>
TweenTrack TrackOf(Transform& transform, Property<T> property, T end) {
    return MakeTrack(std::bind_front(property.get, &transform), std::bind_front(property.set, &transform), end);
}

// Animates a property along `way(start, end, t)`.
template <class T, class Way>
ValueTween<T> TweenAlong(Transform& transform, Property<T> property, T end, float seconds, Way way) {
    TweenTrack track = TrackOf(transform, property, end);
    // Converts on both sides of `way`, which can then work in T. The lambda is mutable because a
    // way may keep state between calls, as the one in TweenPath does.
    track.way = [way](const Channels& from, const Channels& to, float t) mutable {
        return ToChannels<T>(way(FromChannels<T>(from), FromChannels<T>(to), t));
    };
    return {transform, std::move(track), seconds};
}

// The share of a punch that shows at time t: peaks of falling height on alternating sides, the last one at rest.
float PunchWave(float t, int swings, float elasticity) {
    // With 4 swings and elasticity 1 the peaks are 1, −0.75, 0.5 and 0. Swings before the first
    // and from the last one on give 0, so the wave starts and ends at rest, even at t = 1, where
    // the swing index equals `swings`.
    const auto peak = [&](int swing) {
        if (swing < 0 || swing >= swings - 1) return 0.0f;
        const float height = 1 - static_cast<float>(swing) / static_cast<float>(swings);
        return swing % 2 == 0 ? height : -height * elasticity;
    };
    const float position = t * static_cast<float>(swings);
    const int swing = static_cast<int>(position);
    // Eases from the previous peak to this one. With 4 swings, t = 0.5 gives position 2, which is
    // exactly the peak of swing 1: −0.75 at full elasticity.
    return Lerp(peak(swing - 1), peak(swing), Eased(Ease::OutQuad, position - static_cast<float>(swing)));
}

}  // namespace

ValueTween<Vec3> TweenPosition(Transform& transform, Vec3 end, float seconds, Space space) {
    return {transform, TrackOf(transform, PositionIn(space), end), seconds};
}

ValueTween<float> TweenPositionY(Transform& transform, float end, float seconds, Space space) {
    const auto read = std::bind_front(PositionIn(space).get, &transform);
    const auto write = std::bind_front(PositionIn(space).set, &transform);
    // Reads x and z afresh at each write, so that something else can move those axes meanwhile.
    return TweenValue(
        transform, [read] { return read().y; }, [=](float y) { write(Vec3(read().x, y, read().z)); }, end, seconds);
}

ValueTween<Vec3> TweenScale(Transform& transform, Vec3 end, float seconds) {
    return {transform, TrackOf(transform, kScale, end), seconds};
}

ValueTween<Quat> TweenRotation(Transform& transform, Quat end, float seconds, Space space) {
    // Slerp keeps the rotation at unit length, which a straight blend of the four channels would
    // not.
    return TweenAlong(transform, RotationIn(space), end, seconds,
                      [](Quat from, Quat to, float t) { return glm::slerp(from, to, t); });
}

ValueTween<Vec3> TweenEulerAngles(Transform& transform, Vec3 end, float seconds, Space space, RotateMode mode) {
    return TweenAlong(transform, AnglesIn(space), end, seconds, [mode](Vec3 from, Vec3 to, float t) {
        // From 350 to 10 this turns back through 340 degrees, while the shortest way below adds 20
        // and ends at 370, the same heading as 10.
        if (mode == RotateMode::Beyond360) return LerpUnclamped(from, to, t);
        return from + Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)) * t;
    });
}

ValueTween<Quat> TweenLookAt(Transform& transform, Vec3 target, float seconds) {
    const Vec3 direction = target - transform.Position();
    // A target at the transform's own position gives no direction to look in, so the rotation
    // stays as it is.
    return TweenRotation(transform, IsZero(direction) ? transform.Rotation() : LookRotation(direction), seconds);
}

Tween TweenPunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // At least two swings, because the last peak is always at rest and a single swing would show
    // nothing. A vibrato of 10 over 0.35 seconds gives 3.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    const auto way = [=](Vec3 rest, Vec3, float t) { return rest + punch * PunchWave(t, swings, Clamp01(elasticity)); };
    // A relative end of zero makes the end equal to the start, so incremental loops add no offset.
    // The ease is linear because PunchWave already eases each swing.
    return TweenAlong(transform, kScale, Vec3(), seconds, way).Relative().SetEase(Ease::Linear);
}

Tween TweenJump(Transform& transform, Vec3 end, float height, int jumps, float seconds) {
    const auto way = [=](Vec3 from, Vec3 to, float t) {
        // `arc` runs from 0 to 1 in each jump. The factor 4 * arc * (1 - arc) is 0 at both ends
        // and 1 in the middle: with 2 jumps, t = 0.25 is at full height.
        const float arc = Repeat(t * static_cast<float>(std::max(jumps, 1)), 1);
        return LerpUnclamped(from, to, t) + kUp * (4 * height * arc * (1 - arc));
    };
    return TweenAlong(transform, PositionIn(Space::World), end, seconds, way).SetEase(Ease::Linear);
}

Tween TweenPath(Transform& transform, std::vector<Vec3> points, float seconds, PathType type, Space space,
                int resolution) {
    // The real start is unknown until the tween begins, so a throwaway path supplies the end. The
    // way below ignores that end, but incremental loops are offset by it.
    const Vec3 end = Path({}, points, type, 1).PointAt(1);
    auto way = [=, path = std::optional<Path>()](Vec3 start, Vec3, float t) mutable {
        // Built at the first call, when the start is known, and reused for the rest of the tween.
        if (!path) path.emplace(start, points, type, resolution);
        return path->PointAt(t);
    };
    return TweenAlong(transform, PositionIn(space), end, seconds, std::move(way));
}

}  // namespace host
