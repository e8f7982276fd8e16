#pragma once

#include "host/render/Material.h"
#include "host/render/Mesh.h"

namespace host {

// Where a camera stands and what it sees.
struct Viewpoint {
    Vec3 position;
    Quat rotation;
    Mat4 worldToClip;
};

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

// What the renderers hand to one camera.
class DrawList {
public:
    struct Entry {
        DrawItem item;
        float distance;
        int order;
    };

    void Begin(const Viewpoint& viewpoint);
    const Viewpoint& GetViewpoint() const { return _viewpoint; }

    // The items that follow are sorted as if they were this far from the camera.
    void SetDistance(float distance) { _distance = distance; }
    // Ignores an item with no material or no triangles.
    void Add(const DrawItem& item);

    std::span<Entry> Entries() { return _entries; }

private:
    Viewpoint _viewpoint;
    float _distance = 0;
    std::vector<Entry> _entries;
};

}  // namespace host
