#pragma once

#include "host/core/Random.h"

namespace Kivro {

// Helpers for vectors.

namespace ExtensionsVector2 {

inline host::Vec2 MultipliedBy(host::Vec2 a, host::Vec2 b) {
    return a * b;
}

// Counter-clockwise.
inline host::Vec2 RotateRadians(host::Vec2 vector, float radians) {
    return vector * std::cos(radians) + host::Vec2(-vector.y, vector.x) * std::sin(radians);
}

inline host::Vec2 Rotate(host::Vec2 vector, float degrees) {
    return RotateRadians(vector, glm::radians(degrees));
}

// As on a compass: 0 along +y, 90 along +x.
inline float ToAngle(host::Vec2 vector) {
    return host::Repeat(glm::degrees(std::atan2(vector.x, vector.y)), 360);
}

inline float RandomWithin(host::Vec2 range) {
    return host::Random().Real(range.x, range.y);
}

}  // namespace ExtensionsVector2

namespace ExtensionsVector2Int {

// From x up to but not including y.
inline int RandomWithin(host::Vec2i range) {
    return host::Random().Integer(range.x, range.y);
}

}  // namespace ExtensionsVector2Int

namespace ExtensionsVector3 {

inline host::Vec3 MultipliedBy(host::Vec3 a, host::Vec3 b) {
    return a * b;
}

// Halves go to the even neighbour.
inline host::Vec3i RoundToInt(host::Vec3 vector) {
    return {host::RoundToInt(vector.x), host::RoundToInt(vector.y), host::RoundToInt(vector.z)};
}

inline host::Vec3i FloorToInt(host::Vec3 vector) {
    return RoundToInt(glm::floor(vector));
}

inline host::Vec3i CeilToInt(host::Vec3 vector) {
    return RoundToInt(glm::ceil(vector));
}

}  // namespace ExtensionsVector3

}  // namespace Kivro
