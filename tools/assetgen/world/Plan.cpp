/*
 * Answers questions about points, lines and triangles on the ground plane, where a Vec2's y is the
 * world's z. Distances to outlines build on the distance to a line, and the weights of a point in
 * a face serve both to test whether it is inside and to interpolate between the corners. The
 * triangulation keeps its faces clockwise throughout, because its circle test depends on that.
 */
#include "assetgen/world/Plan.h"

#include <limits>
#include <set>

namespace assetgen {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Whether a point lies in the circle through three others that run clockwise.
bool InCircle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    // The sign of this determinant gives the answer, and a point exactly on the circle counts as
    // outside. Doubles are needed because the far corners of Triangulate give squared distances in
    // the tens of millions.
    const auto lifted = [&](Vec3 corner) {
        const glm::dvec2 offset = glm::dvec2(Flat(corner)) - glm::dvec2(Flat(point));
        return glm::dvec3(offset, glm::dot(offset, offset));
    };
    return glm::determinant(glm::dmat3(lifted(a), lifted(b), lifted(c))) < 0;
}

float LatticeValue(int x, int y) {
    std::uint32_t hash = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    hash = (hash ^ (hash >> 13)) * 1274126177u;
    // The top 16 bits become a value from -1 to 1. Unsigned sums wrap round, so negative cells
    // work too.
    return (hash >> 16) / 32767.5f - 1;
}

}  // namespace

Vec2 Heading(float yaw) {
    return {std::sin(glm::radians(yaw)), std::cos(glm::radians(yaw))};
}

float YawOf(Vec2 direction) {
    // The arguments are swapped to match Heading, where 0 is +z and 90 is +x. The result lies
    // between -180 and 180, so 270 comes back as -90.
    return glm::degrees(std::atan2(direction.x, direction.y));
}

Outline Smoothed(const Outline& through) {
    Outline line;
    // Asks for three steps to each gap, so 4 points become 10.
    for (Vec3 point : Spline(RingAroundY(through, Vec3(0)), 3 * through.size() - 2)) line.push_back(Flat(point));
    return line;
}

float DistanceToLine(Vec2 point, const Outline& line) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 along = line[i] - line[i - 1];
        const Vec2 offset = point - line[i - 1];
        const Vec2 gap = offset - along * std::clamp(glm::dot(offset, along) / glm::dot(along, along), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::dot(gap, gap));
    }
    return std::sqrt(nearest);
}

float DistanceInside(Vec2 point, const Outline& loop) {
    bool inside = false;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec2 a = loop[i];
        const Vec2 b = loop[(i + 1) % loop.size()];
        // Counts the edges that a ray towards +x crosses; an odd count means inside. The uneven
        // comparison counts a shared corner once and skips level edges, which would divide by 0.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return DistanceToLine(point, loop) * (inside ? 1 : -1);
}

Vec3 Weights(Vec2 point, const Triangle& face) {
    const Vec2 a = Flat(face.corners[0].position) - point;
    const Vec2 b = Flat(face.corners[1].position) - point;
    const Vec2 c = Flat(face.corners[2].position) - point;
    const Vec3 areas{Cross(b, c), Cross(c, a), Cross(a, b)};
    const float whole = areas.x + areas.y + areas.z;
    // Dividing by the sum makes the winding irrelevant. A face without area gets -1 for each
    // corner, which IsInside rejects.
    return std::abs(whole) > 1e-6f ? areas / whole : Vec3(-1);
}

Mesh Triangulate(const Points& points) {
    // Starts from one triangle that holds everything, and adds each point by rebuilding the faces that it disturbs.
    constexpr float kFar = 5000;
    Points all{{-kFar, 0, -kFar}, {0, 0, kFar}, {kFar, 0, -kFar}};
    all.insert(all.end(), points.begin(), points.end());
    std::vector<std::array<std::size_t, 3>> faces{{0, 1, 2}};
    for (std::size_t added = 3; added < all.size(); ++added) {
        std::set<std::pair<std::size_t, std::size_t>> rim;
        std::erase_if(faces, [&](const auto& face) {
            if (!InCircle(all[added], all[face[0]], all[face[1]], all[face[2]])) return false;
            for (int side = 0; side < 3; ++side) {
                // Neighbouring faces run along a shared edge in opposite directions, so an edge
                // between two removed faces cancels out and only the outline of the hole is left.
                // Its direction is kept, so the new faces run clockwise as well.
                if (!rim.erase({face[(side + 1) % 3], face[side]})) rim.insert({face[side], face[(side + 1) % 3]});
            }
            return true;
        });
        for (const auto& [from, to] : rim) faces.push_back({from, to, added});
    }
    Mesh mesh;
    for (const auto& face : faces) {
        // Indices 0 to 2 are the corners of the starting triangle, so faces that touch them are
        // dropped.
        if (std::ranges::min(face) >= 3) mesh.AddTriangle(all[face[0]], all[face[1]], all[face[2]], kWhite);
    }
    return mesh;
}

float Noise(Vec2 point) {
    const glm::ivec2 cell(glm::floor(point));
    // The eased weights level the slope at cell borders, so no creases show there.
    const Vec2 t = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    const auto row = [&](int y) { return glm::mix(LatticeValue(cell.x, y), LatticeValue(cell.x + 1, y), t.x); };
    return glm::mix(row(cell.y), row(cell.y + 1), t.y);
}

}  // namespace assetgen
