#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "assetgen/kit/Colour.h"
#include "assetgen/kit/Maths.h"

namespace assetgen {

// Each names a file in content/materials.
inline constexpr char kLit[] = "lit";
inline constexpr char kGlow[] = "glow";        // Shines by itself.
inline constexpr char kFoliage[] = "foliage";  // Seen from both sides.

// How a vertex of a skinned mesh follows bones: it moves with `first`, and by `blend` with `second` instead.
struct Binding {
    int first = -1;
    int second = -1;
    float blend = 0;
};

struct Vertex {
    Vec3 position{0};
    Colour colour;
    Vec2 uv{0};
    Binding binding;
};

// A flat face. Its corners run clockwise when it is seen from the front.
struct Triangle {
    std::array<Vertex, 3> corners;
    std::string material = kLit;

    Vec3 Normal() const;
    Vec3 Centre() const;
};

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    Vec3 Size() const { return max - min; }
    Vec3 Centre() const { return (min + max) / 2.0f; }
};

// Flat-shaded, vertex-coloured triangles. Every edit changes the mesh in place and returns it, so edits chain:
// `hut.Add(Box({2, 1, 2}, kSand).Rotate({0, 30, 0}).Move({0, 0.5f, 0}))`.
class Mesh {
public:
    // Building. Corners run clockwise seen from the front; faces without area are dropped.
    Mesh& Add(const Mesh& other);
    Mesh& AddTriangle(Vec3 a, Vec3 b, Vec3 c, Colour colour);
    Mesh& AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Colour colour);
    Mesh& AddMirrorImage();  // Across x = 0.
    Mesh& AddBackFaces();
    Mesh& RemoveIf(const std::function<bool(const Triangle&)>& unwanted);

    // Placing and shaping.
    Mesh& Move(Vec3 offset);
    Mesh& Rotate(Vec3 degrees);
    Mesh& Scale(Vec3 factors);  // A negative factor mirrors, and the faces still look outwards.
    Mesh& Scale(float factor);
    Mesh& Apply(const Mat4& matrix);
    Mesh& Warp(const std::function<Vec3(Vec3)>& move);
    Mesh& Jitter(Vec3 reach, std::uint32_t seed);  // Corners that met still meet.
    Mesh& TurnInsideOut();

    // Colouring.
    Mesh& Paint(Colour colour);
    Mesh& PaintFaces(const std::function<Colour(const Triangle&)>& colourOf);
    Mesh& PaintVertices(const std::function<Colour(const Vertex&)>& colourOf);
    Mesh& Mottle(float amount, std::uint32_t seed);  // Makes each face a little lighter or darker.
    Mesh& Material(const std::string& name);

    // Skinning, to the nodes that Model::AddBone returns.
    Mesh& Bind(int bone);
    Mesh& Bind(const std::function<Binding(Vec3)>& bindingAt);

    Mesh& EachVertex(const std::function<void(Vertex&)>& edit);
    Bounds Measure() const;

    std::vector<Triangle> triangles;
};

}  // namespace assetgen
