/*
 * Builds and edits meshes as loose triangles that each own their three corners, with no shared
 * vertices. Editing methods change the mesh in place and return it, so calls chain and their order
 * matters. Normals are never stored but follow from the corner order, so whatever mirrors a mesh
 * must also swap corners.
 */
#include "assetgen/kit/Mesh.h"

#include "assetgen/kit/Random.h"

namespace assetgen {

Vec3 Triangle::Normal() const {
    const Vec3 area = glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
    // A triangle without area has no direction, and normalising zero would give NaN.
    return glm::length(area) > 0 ? glm::normalize(area) : kUp;
}

Vec3 Triangle::Centre() const {
    return (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
}

Mesh& Mesh::Add(const Mesh& other) {
    triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
    return *this;
}

Mesh& Mesh::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Colour colour) {
    constexpr float kLeastArea = 1e-8f;
    // The cross product's length is twice the area. Dropping slivers lets shapes pass quads with
    // coinciding corners, which then leave one triangle.
    if (glm::length(glm::cross(b - a, c - a)) > kLeastArea) {
        triangles.push_back({{Vertex{a, colour}, Vertex{b, colour}, Vertex{c, colour}}});
    }
    return *this;
}

// The corners go round the edge in order, and the cut runs from a to c.
Mesh& Mesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Colour colour) {
    return AddTriangle(a, b, c, colour).AddTriangle(a, c, d, colour);
}

Mesh& Mesh::AddMirrorImage() {
    // Scale works on a copy, since Add must not insert a mesh's triangles into itself. Apply then
    // restores the winding of the mirrored half.
    return Add(Mesh(*this).Scale({-1, 1, 1}));
}

Mesh& Mesh::AddBackFaces() {
    return Add(Mesh(*this).TurnInsideOut());
}

Mesh& Mesh::RemoveIf(const std::function<bool(const Triangle&)>& unwanted) {
    std::erase_if(triangles, unwanted);
    return *this;
}

Mesh& Mesh::Move(Vec3 offset) {
    return Apply(Transform{.position = offset}.Matrix());
}

Mesh& Mesh::Rotate(Vec3 degrees) {
    return Apply(Transform{.rotation = Euler(degrees)}.Matrix());
}

Mesh& Mesh::Scale(Vec3 factors) {
    return Apply(Transform{.scale = factors}.Matrix());
}

Mesh& Mesh::Scale(float factor) {
    return Scale(Vec3(factor));
}

Mesh& Mesh::Apply(const Mat4& matrix) {
    // A negative determinant means the matrix mirrors. Scaling by (-1, 1, 1) turns the triangles;
    // (-1, -1, 1) is only a half turn and does not.
    if (glm::determinant(matrix) < 0) TurnInsideOut();
    return Warp([&](Vec3 point) { return Vec3(matrix * glm::vec4(point, 1)); });
}

Mesh& Mesh::Warp(const std::function<Vec3(Vec3)>& move) {
    return EachVertex([&](Vertex& vertex) { vertex.position = move(vertex.position); });
}

Mesh& Mesh::Jitter(Vec3 reach, std::uint32_t seed) {
    // The offset is drawn from the point and the seed, so corners at exactly the same place move
    // together and no seam opens.
    return Warp([&](Vec3 point) { return point + Random::At(point, seed).Offset(reach); });
}

Mesh& Mesh::TurnInsideOut() {
    for (Triangle& triangle : triangles) std::swap(triangle.corners[1], triangle.corners[2]);
    return *this;
}

Mesh& Mesh::Paint(Colour colour) {
    return EachVertex([&](Vertex& vertex) { vertex.colour = colour; });
}

Mesh& Mesh::PaintFaces(const std::function<Colour(const Triangle&)>& colourOf) {
    for (Triangle& triangle : triangles) {
        const Colour colour = colourOf(triangle);
        for (Vertex& corner : triangle.corners) corner.colour = colour;
    }
    return *this;
}

Mesh& Mesh::PaintVertices(const std::function<Colour(const Vertex&)>& colourOf) {
    return EachVertex([&](Vertex& vertex) { vertex.colour = colourOf(vertex); });
}

Mesh& Mesh::Mottle(float amount, std::uint32_t seed) {
    Random random(seed);
    for (Triangle& triangle : triangles) {
        // One factor for the whole triangle keeps it evenly shaded; an amount of 0.1 gives 0.9 to
        // 1.1. Factors are drawn in triangle order, so adding triangles earlier changes the shades
        // after them.
        const float factor = 1 + random.Range(-amount, amount);
        for (Vertex& corner : triangle.corners) corner.colour = Shade(corner.colour, factor);
    }
    return *this;
}

Mesh& Mesh::Material(const std::string& name) {
    for (Triangle& triangle : triangles) triangle.material = name;
    return *this;
}

Mesh& Mesh::Bind(int bone) {
    return Bind([bone](Vec3) { return Binding{bone}; });
}

Mesh& Mesh::Bind(const std::function<Binding(Vec3)>& bindingAt) {
    // The binding is chosen from where the vertex is now, so a later Move does not change it.
    return EachVertex([&](Vertex& vertex) { vertex.binding = bindingAt(vertex.position); });
}

Mesh& Mesh::EachVertex(const std::function<void(Vertex&)>& edit) {
    for (Triangle& triangle : triangles) std::ranges::for_each(triangle.corners, std::cref(edit));
    return *this;
}

Bounds Mesh::Measure() const {
    if (triangles.empty()) return {};
    // Starting from a real corner keeps the origin out of the bounds of a mesh that lies away from
    // it.
    Bounds bounds{triangles[0].corners[0].position, triangles[0].corners[0].position};
    for (const Triangle& triangle : triangles) {
        for (const Vertex& corner : triangle.corners) bounds.Include(corner.position);
    }
    return bounds;
}

}  // namespace assetgen
