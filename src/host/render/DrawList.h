#pragma once

#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/render/Viewpoint.h"

namespace host {

// One submesh to draw. What it points at must stay as it is until the camera has finished.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    const PropertyBlock* block = nullptr;

    // Items that differ only in these two are drawn together.
    Mat4 matrix;
    Color tint;

    // For a skinned mesh: from the mesh's space to the world's, for each bone.
    std::span<const Mat4> bones;
};

// What the renderers hand to one camera, and the order and batches to draw it in.
class DrawList {
public:
    struct Instance {
        Mat4 matrix;
        Color tint;
    };

    // Like items, for one draw call.
    struct Batch {
        const DrawItem* item;
        int firstInstance;
        int instanceCount;
        bool isMirrored;
        float distance;  // That of the first instance.
    };

    void Begin(const Viewpoint& viewpoint);
    const Viewpoint& GetViewpoint() const { return _viewpoint; }

    // The items that follow are sorted as if they were this far from the camera.
    void SetDistance(float distance) { _distance = distance; }
    // Ignores an item with no material or no triangles.
    void Add(const DrawItem& item);

    // Sorts by queue, then opaque batches from front to back and transparent items from back to front.
    void Finish();
    std::span<const Batch> Batches() const { return _batches; }
    std::span<const Instance> Instances() const { return _instances; }

private:
    struct Entry {
        DrawItem item;
        float distance;
        bool isMirrored;
    };

    static bool GoesBefore(const Entry* a, const Entry* b);
    static bool CanJoin(const Batch& batch, const Entry& entry);

    Viewpoint _viewpoint;
    float _distance = 0;
    std::vector<Entry> _entries;
    std::vector<const Entry*> _sorted;
    std::vector<Batch> _batches;
    std::vector<Instance> _instances;
};

}  // namespace host
