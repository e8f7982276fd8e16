#pragma once

#include "host/render/Mesh.h"

namespace host {

enum class NodeProperty { Position, Rotation, Scale };

// The keys of one property of one node, in its parent's space. Values run straight from key to key.
struct ModelChannel {
    std::string node;
    NodeProperty property = NodeProperty::Position;
    std::vector<float> times;
    // One for each time: (x, y, z, 0), or a quaternion as (x, y, z, w).
    std::vector<Vec4> values;
};

struct ModelClip {
    std::string name;
    float length = 0;
    std::vector<ModelChannel> channels;
};

// Nodes refer to each other by their places in the model's list.
struct ModelNode {
    static constexpr int kNoParent = -1;

    std::string name;
    int parent = kNoParent;
    std::vector<int> children;

    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    std::shared_ptr<Mesh> mesh;
    std::vector<std::string> materials;  // A name for each submesh.
    std::vector<int> bones;
};

// The contents of a .glb file, in the game's space. Node names are made unique by a number: "Rock", "Rock 2".
class Model : public Asset {
public:
    static std::shared_ptr<Model> Open(const std::string& path);
    // The model as a Template: an object whose children are the root nodes, with renderers for their meshes.
    static Value ImportTemplate(const std::string& path);

    // That of the named node or, for an empty name, the first. Raises an Error if there is none.
    std::shared_ptr<Mesh> GetMesh(std::string_view node) const;
    // Null if there is none.
    const ModelClip* FindClip(std::string_view name) const;

    std::vector<ModelNode> nodes;
    std::vector<int> roots;
    std::vector<ModelClip> clips;

private:
    Value DescribeNodes(const std::vector<int>& indices) const;
    Value DescribeRenderer(const ModelNode& node) const;
    std::string LinkBetween(const ModelNode& from, const ModelNode& to) const;
    const ModelNode* ParentOf(const ModelNode& node) const;
};

}  // namespace host
