#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

// Everything is modelled in the game's space: left-handed, x right, y up, z forward, one unit a metre.
namespace assetgen {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kTau = 2 * std::numbers::pi_v<float>;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

// A rotation from degrees, applied about z, then x, then y. Positive x dips the nose, positive y turns it to the
// right, positive z lifts the right side.
Quat Euler(Vec3 degrees);

// The shortest rotation that turns one direction into another.
Quat RotationBetween(Vec3 from, Vec3 to);

// A sine that goes round once as `turns` goes from 0 to 1.
inline float Wave(float turns) {
    return std::sin(turns * kTau);
}

// Where something stands in its parent: scaled, then rotated, then moved.
struct Transform {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Mat4 Matrix() const;
};

}  // namespace assetgen
