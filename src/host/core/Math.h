#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

// Space is left-handed: x right, y up, z forward, one unit a metre. Angles are in degrees.
// Vectors start as zero, rotations and matrices as the identity.
namespace host {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
// A vector no longer than this has no direction.
inline constexpr float kTinyLength = 1e-5f;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
// 3t² − 2t³ of t limited to 0..1.
float SmoothStep(float t);
// The share of the remaining way that exponential smoothing of this sharpness covers in `seconds`.
float Smoothing(float sharpness, float seconds);
float MoveTowards(float from, float to, float maxStep);
// Wraps into 0 up to `length`, for negative values too.
float Repeat(float value, float length);
// The shortest turn from one angle to another, from −180 to 180.
float DeltaAngle(float from, float to);
// Equal but for rounding.
bool Approximately(float a, float b);
// Halves go to the even neighbour. Saturates at the ends of the range; NaN gives 0.
int RoundToInt(double value);

template <glm::length_t N>
float LengthSquared(const glm::vec<N, float>& vector) {
    return glm::dot(vector, vector);
}

template <glm::length_t N>
bool IsZero(const glm::vec<N, float>& vector) {
    return LengthSquared(vector) <= kTinyLength * kTinyLength;
}

// The direction of a vector, or zero if it has none.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    return IsZero(vector) ? glm::vec<N, float>() : glm::normalize(vector);
}

template <glm::length_t N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& vector, float maxLength) {
    return LengthSquared(vector) > maxLength * maxLength ? glm::normalize(vector) * maxLength : vector;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
// The part of `vector` along `axis`, and the part across `normal`. Neither needs to be of unit length.
Vec3 ProjectOnAxis(Vec3 vector, Vec3 axis);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
// The angle between two vectors; 0 if either has no direction.
float Angle(Vec3 a, Vec3 b);
// Turns the direction and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

// Euler angles are applied about z, then x, then y.
Quat Euler(Vec3 angles);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
// Each from 0 up to 360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
// The identity if `forward` has no direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);

// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return matrix * Vec4(point, 1);
}

}  // namespace host
