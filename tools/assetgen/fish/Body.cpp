/*
 * Lofts ten-sided rings into the trunk of a fish and tells where a place (along, across) lies on
 * it. The constructor keeps each vertex's place in its uv, which Countershade and Patch read, so
 * it has to be stored before either runs. Points and normals take no account of winding: Creature
 * adds that to the finished mesh in one go. A Body holds a reference to its Look, which has to
 * outlive it.
 */
#include "assetgen/fish/Body.h"

namespace assetgen {
namespace {

constexpr int kSides = 10;
constexpr float kCoatThickness = 0.003f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The part of a face whose places lie on the same side of a line as `inside`.
std::vector<Vertex> Cut(const std::vector<Vertex>& face, Vec2 from, Vec2 to, Vec2 inside) {
    // Comparing signs with `inside` makes the winding of the outline irrelevant. Zero, on the line
    // itself, counts as inside.
    const auto depth = [&](Vec2 place) { return Cross(to - from, place - from) * Cross(to - from, inside - from); };
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Vertex& a = face[i];
        const Vertex& b = face[(i + 1) % face.size()];
        if (depth(a.uv) >= 0) kept.push_back(a);
        if (depth(a.uv) * depth(b.uv) >= 0) continue;
        // The signs differ here, so the divisor is not zero: depths of 3 and -1 give 3 / 4, three
        // quarters of the way from a to b.
        const float share = depth(a.uv) / (depth(a.uv) - depth(b.uv));
        kept.push_back({glm::mix(a.position, b.position, share), a.colour, glm::mix(a.uv, b.uv, share)});
    }
    return kept;
}

// Dark above and pale below, with a crisp line between flank and belly.
void Countershade(Triangle& face, const Look& look) {
    const auto& [a, b, c] = face.corners;
    const bool isLevel = look.plan.carriage == Carriage::Level;
    const bool isBelly = isLevel ? face.Centre().x < 0 : std::max({a.uv.y, b.uv.y, c.uv.y}) < -0.1f;
    for (Vertex& corner : face.corners) {
        const float up = isLevel ? 1 - std::abs(corner.uv.y) : corner.uv.y * 1.3f;
        const Colour flank = Mix(Hex(look.flank), Hex(up > 0 ? look.back : look.belly), up > 0 ? up : -up * 0.3f);
        corner.colour = isBelly ? Hex(look.belly) : flank;
    }
}

}  // namespace

Stretch StretchAt(std::span<const float> marks, float along) {
    // Leaving out the first and last mark keeps `next` between 1 and the last index, so next - 1
    // is valid even off the ends. With kStations, 0.39 gives next 4 and share 0.5.
    const int next = std::upper_bound(marks.begin() + 1, marks.end() - 1, along) - marks.begin();
    return {next, glm::clamp((along - marks[next - 1]) / (marks[next] - marks[next - 1]), 0.0f, 1.0f)};
}

Body::Body(const Look& look) : _look(look) {
    std::vector<Points> rings;
    rings.reserve(kStations.size());
    for (float station : kStations) rings.push_back(RingAroundZ(Ellipse(Vec2(1), kSides), FromSide({station, 0})));
    _skin = Loft(rings, kWhite).EachVertex([this](Vertex& vertex) {
        // Has to come before the scaling, while y still runs from -1 to 1.
        vertex.uv = {-vertex.position.z, vertex.position.y};
        vertex.position *= Vec3(GirthAt(vertex.uv.x), 1);
    });
    for (Triangle& face : _skin.triangles) Countershade(face, look);
}

Vec2 Body::GirthAt(float along) const {
    const auto [next, share] = StretchAt(kStations, along);
    const BodyPlan& plan = _look.plan;
    return plan.girth * Vec2(1, _look.depth) * glm::mix(plan.profile[next - 1], plan.profile[next], share);
}

float Body::WindingAt(float along) const {
    const auto [next, share] = StretchAt(kStations, along);
    // Blending between rings, as the skin's flat faces do, keeps parts that stand between two
    // rings on the skin.
    const auto atRing = [](int ring) { return Wave(kStations[ring] * 1.25f + 0.15f); };
    return _look.plan.wriggle * glm::mix(atRing(next - 1), atRing(next), share);
}

Vec3 Body::PointAt(Vec2 place) const {
    // NormalAt steps past the edge, to 1.05 across, where the root would be of a negative number.
    return {GirthAt(place.x) * Vec2(std::sqrt(std::max(0.0f, 1 - place.y * place.y)), place.y), -place.x};
}

Vec3 Body::NormalAt(Vec2 place) const {
    constexpr Vec2 kAlong{0.05f, 0};
    constexpr Vec2 kAcross{0, 0.05f};
    return glm::normalize(glm::cross(PointAt(place + kAlong) - PointAt(place - kAlong),
                                     PointAt(place + kAcross) - PointAt(place - kAcross)));
}

Mesh Body::Patch(const Outline& places, Colour colour, int coat) const {
    Vec2 middle{0};
    for (Vec2 place : places) middle += place / static_cast<float>(places.size());
    const auto lifted = [&](const Vertex& vertex) {
        return vertex.position + NormalAt(vertex.uv) * (kCoatThickness * coat);
    };

    Mesh patch;
    for (const Triangle& triangle : _skin.triangles) {
        // Both flanks share the same places, so only the right one is cut.
        if (triangle.Normal().x < 0.01f) continue;
        std::vector<Vertex> face(triangle.corners.begin(), triangle.corners.end());
        for (std::size_t i = 0; i < places.size(); ++i)
            face = Cut(face, places[i], places[(i + 1) % places.size()], middle);
        // The cuts leave the face convex, so a fan from its first corner fills it. Fewer than
        // three corners add nothing.
        for (std::size_t i = 2; i < face.size(); ++i) {
            patch.AddTriangle(lifted(face[0]), lifted(face[i - 1]), lifted(face[i]), colour);
        }
    }
    return _look.plan.carriage == Carriage::Level ? patch : patch.AddMirrorImage();
}

Outline Body::Around(Vec2 place, Outline shape) const {
    // Across counts in half heights: where that is 0.26, a point drawn 0.052 up lands 0.2 across.
    for (Vec2& point : shape) point = place + point / Vec2(1, GirthAt(place.x).y);
    return shape;
}

}  // namespace assetgen
