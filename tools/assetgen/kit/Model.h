#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assetgen/kit/Mesh.h"

namespace assetgen {

inline constexpr int kNoParent = -1;

struct Node {
    std::string name;
    int parent = kNoParent;
    Transform rest;  // Within the parent.
    Mesh mesh;
    bool isBone = false;
    bool isSkinned = false;
};

// Where every node of a model stands within its parent, by node number.
using Pose = std::vector<Transform>;

// An animation: evenly spaced poses from time 0 to `seconds`, both included.
struct Clip {
    std::string name;
    float seconds = 0;
    std::vector<Pose> frames;

    Pose At(float time) const;
};

// A tree of named nodes with their meshes, one skeleton and the clips that move them: the content of one .glb file.
// Nodes are known by the numbers that the Add methods return, and keep the order in which they were added.
class Model {
public:
    Model() = default;
    // A model of one rigid mesh.
    Model(std::string name, Mesh mesh);

    // Building. Add every node before the first clip.
    int AddNode(std::string name, Transform rest = {}, int parent = kNoParent);
    int AddMesh(std::string name, Mesh mesh, Transform rest = {}, int parent = kNoParent);
    // `position` is in the model's space, as are the skinned meshes that are bound to the bone.
    int AddBone(std::string name, Vec3 position, int parent = kNoParent);
    int AddSkinnedMesh(std::string name, Mesh mesh);
    // Records a clip. `animate` is handed each frame's time in seconds, and the rest pose to change.
    void AddClip(std::string name, float seconds, const std::function<void(float, Pose&)>& animate,
                 float framesPerSecond = 30);

    const std::vector<Node>& Nodes() const { return _nodes; }
    const std::vector<Clip>& Clips() const { return _clips; }
    int FindNode(const std::string& name) const;
    const Clip& FindClip(const std::string& name) const;

    // Posing.
    Pose RestPose() const;
    // From a node's own space to the model's.
    Mat4 Placement(int node, const Pose& pose) const;
    // One node's mesh, or all of them together, posed and in the model's space.
    Mesh PosedMesh(int node, const Pose& pose) const;
    Mesh Flatten(const Pose& pose) const;
    Mesh Flatten() const { return Flatten(RestPose()); }

private:
    std::vector<Node> _nodes;
    std::vector<Clip> _clips;
};

}  // namespace assetgen
