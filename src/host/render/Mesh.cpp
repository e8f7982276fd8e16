/*
 * Keeps triangles in main memory, builds them from models, parts or quads, and copies them to the
 * GPU when they are bound. Edit marks the bounds and the GPU's copy as stale, so the next
 * GetBounds measures again and the next Bind uploads again. Bind selects the vertex array that
 * Draw reads. Upload and Draw both take the index width from HasWideIndices, so the number of
 * vertices must not change between them.
 */
#include "host/render/Mesh.h"

#include "host/core/Immortal.h"
#include "host/render/DrawStats.h"
#include "host/render/Model.h"
#include "host/render/VertexLayout.h"

namespace host {
namespace {

void AppendPart(const Mesh::Part& part, MeshData& combined) {
    constexpr uint32_t kUnused = UINT32_MAX;
    const MeshData& source = part.mesh->Data();
    const Submesh range = part.mesh->GetSubmesh(part.submesh);
    // The inverse transpose keeps normals at right angles to their surface when the matrix scales
    // the axes unevenly.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.matrix)));
    const bool isMirrored = glm::determinant(glm::mat3(part.matrix)) < 0;

    // Maps a source vertex to its place in the combined mesh. A vertex is copied at its first use,
    // so triangles of one part go on sharing it, and unused ones are left out.
    std::vector<uint32_t> moved(source.vertices.size(), kUnused);
    for (uint32_t triangle = range.first; triangle + 2 < range.first + range.count; triangle += 3) {
        // A mirroring matrix turns triangles over, so the last two corners swap: 0, 1, 2 is read
        // as 0, 2, 1.
        for (uint32_t corner : {0, isMirrored ? 2 : 1, isMirrored ? 1 : 2}) {
            const uint32_t index = source.indices[triangle + corner];
            if (moved[index] == kUnused) {
                moved[index] = combined.vertices.size();
                Vertex& vertex = combined.vertices.emplace_back(source.vertices[index]);
                vertex.position = TransformPoint(part.matrix, vertex.position);
                vertex.normal = Normalized(normalMatrix * vertex.normal);
            }
            combined.indices.push_back(moved[index]);
        }
    }
}

template <class T>
void Fill(GLenum target, const GpuObject& buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer.Get());
    glBufferData(target, items.size() * sizeof(T), items.data(), usage);
}

}  // namespace

void MeshData::Clear() {
    vertices.clear();
    indices.clear();
    submeshes.clear();
    weights.clear();
    bindPoses.clear();
}

// Splits the quad along the line from a to c. With 4 vertices already there, the triangles are 4,
// 5, 6 and 4, 6, 7.
void MeshData::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

std::shared_ptr<Mesh> Mesh::Open(const std::string& path) {
    const size_t mark = path.find('#');
    const auto model = Assets::Load<Model>(path.substr(0, mark));
    // Without a mark the name is empty, which asks the model for its first mesh.
    return model->GetMesh(mark == std::string::npos ? "" : path.substr(mark + 1));
}

std::shared_ptr<Mesh> Mesh::Combine(std::span<const Part> parts, Submeshes submeshes) {
    MeshData combined;
    for (const Part& part : parts) {
        const auto first = static_cast<uint32_t>(combined.indices.size());
        AppendPart(part, combined);
        const auto count = static_cast<uint32_t>(combined.indices.size()) - first;
        // A part without triangles still gets its submesh, with a count of 0, so that submesh i
        // remains part i.
        if (submeshes == Submeshes::Separate) combined.submeshes.push_back({first, count});
    }
    return std::make_shared<Mesh>(std::move(combined));
}

const Mesh& Mesh::UnitQuad() {
    static Immortal<std::optional<Mesh>> quad;
    if (!*quad) {
        const auto corner = [](float x, float y) { return Vertex{{x, y, 0}, -kForward, kWhite, {x, y}}; };
        MeshData data;
        data.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
        quad->emplace(std::move(data));
    }
    return **quad;
}

MeshData& Mesh::Edit() {
    _bounds.reset();
    // Stays set for good, so later uploads tell GL to expect changes.
    _wasEdited = true;
    _isUploaded = false;
    return _data;
}

Submesh Mesh::GetSubmesh(int index) const {
    if (index < kAllSubmeshes || index >= SubmeshCount()) throw Error("{} has no submesh {}", Label(), index);
    // A mesh without a submesh list counts as having one, so index 0 also gives the whole run.
    if (index == kAllSubmeshes || _data.submeshes.empty()) return {0, static_cast<uint32_t>(_data.indices.size())};
    return _data.submeshes[index];
}

const Bounds& Mesh::GetBounds() const {
    if (_bounds) return *_bounds;
    // Starts from a real vertex, since starting from zero would stretch the box of a distant mesh
    // to the origin. An empty mesh gets a box of no size at the origin.
    Vec3 min = _data.vertices.empty() ? Vec3() : _data.vertices.front().position;
    Vec3 max = min;
    for (const Vertex& vertex : _data.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return _bounds.emplace(Bounds::Between(min, max));
}

void Mesh::Bind() const {
    // Bound before the upload, because the vertex array records the attributes and the index
    // buffer that Upload sets.
    glBindVertexArray(_vertexArray.Get());
    if (!std::exchange(_isUploaded, true)) Upload();
}

void Mesh::Upload() const {
    const GLenum usage = _wasEdited ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    Fill(GL_ARRAY_BUFFER, _vertexBuffer, _data.vertices, usage);
    attribute::Feed<Vertex>(attribute::kPosition, 3, offsetof(Vertex, position));
    attribute::Feed<Vertex>(attribute::kNormal, 3, offsetof(Vertex, normal));
    attribute::Feed<Vertex>(attribute::kColor, 4, offsetof(Vertex, color));
    attribute::Feed<Vertex>(attribute::kUv, 2, offsetof(Vertex, uv));

    if (!_data.weights.empty()) {
        // Fill binds the weight buffer in place of the vertex buffer, so the fields of Vertex must
        // be fed before this.
        Fill(GL_ARRAY_BUFFER, _weightBuffer, _data.weights, usage);
        attribute::Feed<BoneWeights>(attribute::kBones, 4, offsetof(BoneWeights, bones), GL_UNSIGNED_BYTE);
        attribute::Feed<BoneWeights>(attribute::kWeights, 4, offsetof(BoneWeights, weights));
    }

    if (HasWideIndices()) return Fill(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _data.indices, usage);
    // With at most 65,535 vertices the highest index is 65,534, which fits 16 bits and halves the
    // buffer. The list is shared by all meshes to reuse its memory.
    static Immortal<std::vector<uint16_t>> narrow;
    narrow->assign(_data.indices.begin(), _data.indices.end());
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, *narrow, usage);
}

void Mesh::Draw(int submesh, int instances) const {
    const Submesh range = GetSubmesh(submesh);
    // The offset is in bytes: a submesh that starts at index 36 begins at byte 72 with narrow
    // indices and at 144 with wide ones.
    const size_t offset = range.first * (HasWideIndices() ? sizeof(uint32_t) : sizeof(uint16_t));
    glDrawElementsInstanced(GL_TRIANGLES, range.count, HasWideIndices() ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                            // GL takes the offset into the bound index buffer as a pointer.
                            reinterpret_cast<const void*>(offset), instances);  // NOLINT(performance-no-int-to-ptr)
    // Counts triangles over all instances: 36 indices drawn 10 times are 120.
    DrawStats::Running().AddCall(range.count / 3 * instances);
}

}  // namespace host
