/*
 * Builds rotations and the matrix of a Transform; in each product the rightmost factor acts on a
 * point first.
 */
#include "assetgen/kit/Maths.h"

namespace assetgen {

Quat Euler(Vec3 degrees) {
    const Vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, kUp) * glm::angleAxis(angle.x, kRight) * glm::angleAxis(angle.z, kForward);
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    return Quat(glm::normalize(from), glm::normalize(to));
}

Mat4 Transform::Matrix() const {
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

}  // namespace assetgen
