#pragma once

#include <span>

#include "host/content/Assets.h"
#include "host/render/GpuObject.h"

namespace host {

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Color color;
    Vec2 uv;
};

// The bones that move one vertex, and the share of each.
struct BoneWeights {
    glm::vec<4, uint8_t> bones;
    Vec4 weights;
};

// A run of indices that is drawn with one material.
struct Submesh {
    uint32_t first = 0;
    uint32_t count = 0;
};

// Triangles. Seen from its front a triangle runs clockwise, so its normal is cross(b − a, c − a).
struct MeshData {
    // Keeps the memory.
    void Clear();
    // The corners run clockwise.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // With none, all the indices are one submesh.
    std::vector<Submesh> submeshes;

    // Only for a skinned mesh: an entry for each vertex, and for each bone the matrix from the mesh's space to its own.
    std::vector<BoneWeights> weights;
    std::vector<Mat4> bindPoses;
};

// Geometry that stays readable, and reaches the GPU when it is drawn.
//
// In content: "models/file.glb#NodeName", or the file alone for its first mesh.
class Mesh : public Asset {
public:
    static constexpr int kMostBones = 48;
    static constexpr int kAllSubmeshes = -1;

    struct Part {
        const Mesh* mesh = nullptr;
        int submesh = kAllSubmeshes;
        Mat4 matrix;
    };

    // Whether the parts become one submesh or one each.
    enum class Submeshes { Merged, Separate };

    static std::shared_ptr<Mesh> Open(const std::string& path);
    // Leaves out skinning, and vertices that the parts do not use.
    static std::shared_ptr<Mesh> Combine(std::span<const Part> parts, Submeshes submeshes = Submeshes::Merged);
    // From (0, 0) to (1, 1) in x and y, facing −z.
    static const Mesh& UnitQuad();

    explicit Mesh(MeshData data) : _data(std::move(data)) {}

    const MeshData& Data() const { return _data; }
    // Call it anew for each change, so that the bounds and the GPU's copy follow.
    MeshData& Edit();

    int SubmeshCount() const { return std::max(1, static_cast<int>(_data.submeshes.size())); }
    Submesh GetSubmesh(int index) const;
    const Bounds& GetBounds() const;
    // Whether the GPU's copy needs 32-bit indices.
    bool HasWideIndices() const { return _data.vertices.size() > UINT16_MAX; }

    // These need a GL context. Draw follows Bind.
    void Bind() const;
    void Draw(int submesh, int instances) const;

private:
    void Upload() const;

    MeshData _data;
    mutable std::optional<Bounds> _bounds;

    GpuObject _vertexArray{GpuObject::Kind::VertexArray};
    GpuObject _vertexBuffer{GpuObject::Kind::Buffer};
    GpuObject _weightBuffer{GpuObject::Kind::Buffer};
    GpuObject _indexBuffer{GpuObject::Kind::Buffer};
    bool _wasEdited = false;
    mutable bool _isUploaded = false;
};

}  // namespace host
