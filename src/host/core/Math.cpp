#include "host/core/Math.h"

#include <limits>

namespace host {
namespace {

Vec3 AnyPerpendicular(Vec3 direction) {
    const Vec3 across = ProjectOnPlane(kUp, direction);
    return glm::normalize(LengthSquared(across) < 1e-4f ? ProjectOnPlane(kRight, direction) : across);
}

// The axis of the shortest turn from one unit vector to another. Opposites turn about the vertical if they can.
Vec3 TurnAxis(Vec3 from, Vec3 to) {
    const Vec3 axis = glm::cross(from, to);
    return IsZero(axis) ? AnyPerpendicular(from) : glm::normalize(axis);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

float Smoothing(float sharpness, float seconds) {
    return Clamp01(1 - std::exp(-sharpness * seconds));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    const float relative = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(relative, 8 * std::numeric_limits<float>::denorm_min());
}

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 ProjectOnAxis(Vec3 vector, Vec3 axis) {
    return IsZero(axis) ? Vec3() : axis * (glm::dot(vector, axis) / LengthSquared(axis));
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    return vector - ProjectOnAxis(vector, normal);
}

float Angle(Vec3 a, Vec3 b) {
    if (IsZero(a) || IsZero(b)) return 0;
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (IsZero(from) || IsZero(to)) return Lerp(from, to, t);
    const Vec3 direction = glm::normalize(from);
    const Quat turn = AngleAxis(Angle(from, to) * Clamp01(t), TurnAxis(direction, glm::normalize(to)));
    return turn * direction * Lerp(glm::length(from), glm::length(to), t);
}

Quat Euler(Vec3 angles) {
    return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    const Vec3& forward = basis[2];
    const float level = std::hypot(forward.x, forward.z);
    Vec3 angles{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        angles.y = std::atan2(forward.x, forward.z);
        angles.z = std::atan2(basis[0].y, basis[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        angles.y = std::atan2(-basis[0].z, basis[0].x);
    }
    angles = glm::degrees(angles);
    // Rounding must not turn an angle of 0 into one of almost 360.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : Repeat(angle, 360); };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat AngleAxis(float angle, Vec3 axis) {
    return IsZero(axis) ? Quat() : glm::angleAxis(glm::radians(angle), glm::normalize(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (IsZero(forward)) return {};
    forward = glm::normalize(forward);
    const Vec3 right = Normalized(glm::cross(up, forward));
    if (IsZero(right)) return FromToRotation(kForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    if (IsZero(from) || IsZero(to)) return {};
    return AngleAxis(Angle(from, to), TurnAxis(glm::normalize(from), glm::normalize(to)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace host
