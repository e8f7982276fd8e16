#include "host/core/Geometry.h"

namespace host {

bool Rect::Contains(Vec2 point) const {
    const Vec2 max = Max();
    return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 corner = glm::max(min, other.min);
    return Between(corner, glm::max(corner, glm::min(Max(), other.Max())));
}

void Bounds::Enclose(const Bounds& other) {
    *this = Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return {TransformPoint(matrix, center), reach * extents};
}

}  // namespace host
