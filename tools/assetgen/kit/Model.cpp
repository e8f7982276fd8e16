/*
 * Builds a model node by node, records clips for it and turns poses back into meshes. Nodes sit in
 * one array and name their parents by index, so Placement finds a node's matrix by walking up to
 * the root. AddClip samples an animation into frames with one transform per node, and Clip::At
 * blends two neighbouring frames into a pose. PosedMesh and Flatten then use such a pose to bring
 * triangles into the model's space.
 */
#include "assetgen/kit/Model.h"

#include <stdexcept>

namespace assetgen {

Pose Clip::At(float time) const {
    const float frame = std::clamp(time / seconds, 0.0f, 1.0f) * (frames.size() - 1);
    // Stops one short of the last frame so that `before + 1` exists. With 31 frames over 1 second,
    // time 1 gives frame 30, before 29 and t 1. This needs at least two frames, and AddClip
    // records no fewer.
    const std::size_t before = std::min(static_cast<std::size_t>(frame), frames.size() - 2);
    const float t = frame - before;

    Pose pose = frames[before];
    for (std::size_t node = 0; node < pose.size(); ++node) {
        const Transform& next = frames[before + 1][node];
        pose[node] = {glm::mix(pose[node].position, next.position, t),
                      glm::slerp(pose[node].rotation, next.rotation, t), glm::mix(pose[node].scale, next.scale, t)};
    }
    return pose;
}

Model::Model(std::string name, Mesh mesh) {
    AddMesh(std::move(name), std::move(mesh));
}

int Model::AddNode(std::string name, Transform rest, int parent) {
    return AddMesh(std::move(name), {}, rest, parent);
}

int Model::AddMesh(std::string name, Mesh mesh, Transform rest, int parent) {
    // Recorded frames hold one transform for each node known at the time, so a later node would
    // have no entry to look up.
    if (!_clips.empty()) throw std::logic_error("node " + name + " was added after a clip");
    _nodes.push_back({std::move(name), parent, rest, std::move(mesh)});
    return static_cast<int>(_nodes.size()) - 1;
}

int Model::AddBone(std::string name, Vec3 position, int parent) {
    // Undoes the parent's rest placement: under an unturned, unscaled parent at height 1, a bone
    // at height 1.5 gets the local height 0.5.
    const Vec3 local = glm::inverse(Placement(parent, RestPose())) * glm::vec4(position, 1);
    const int node = AddNode(std::move(name), {local}, parent);
    _nodes[node].isBone = true;
    return node;
}

int Model::AddSkinnedMesh(std::string name, Mesh mesh) {
    const auto isBone = [this](int node) { return node >= 0 && node < std::ssize(_nodes) && _nodes[node].isBone; };
    mesh.EachVertex([&](Vertex& vertex) {
        Binding& binding = vertex.binding;
        // Folds a one-sided binding onto a single bone before the check below: {3, -1, 0} becomes
        // {3, 3, 0}, so PosedMesh can index both bones without a test.
        if (binding.second < 0 || binding.second == binding.first || binding.blend <= 0) {
            binding = {binding.first, binding.first};
        } else if (binding.blend >= 1) {
            binding = {binding.second, binding.second};
        }
        if (!isBone(binding.first) || !isBone(binding.second)) {
            throw std::logic_error("a vertex of " + name + " is not bound to a bone");
        }
    });
    const int node = AddMesh(std::move(name), std::move(mesh));
    _nodes[node].isSkinned = true;
    return node;
}

void Model::AddClip(std::string name, float seconds, const std::function<void(float, Pose&)>& animate,
                    float framesPerSecond) {
    // At least one step, so even a very short clip has a first and a last frame. Half a second at
    // 30 frames per second gives 15 steps and 16 frames.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds * framesPerSecond)));
    Clip clip{std::move(name), seconds, std::vector<Pose>(steps + 1, RestPose())};
    // Each frame starts from its own copy of the rest pose, so changes do not add up from frame to
    // frame.
    for (int step = 0; step <= steps; ++step) animate(seconds * step / steps, clip.frames[step]);
    _clips.push_back(std::move(clip));
}

int Model::FindNode(const std::string& name) const {
    // Of several nodes with the same name, the one added first is found.
    const auto node = std::ranges::find(_nodes, name, &Node::name);
    if (node == _nodes.end()) throw std::logic_error("no node is called " + name);
    return static_cast<int>(node - _nodes.begin());
}

const Clip& Model::FindClip(const std::string& name) const {
    const auto clip = std::ranges::find(_clips, name, &Clip::name);
    if (clip == _clips.end()) throw std::logic_error("no clip is called " + name);
    return *clip;
}

Pose Model::RestPose() const {
    Pose pose;
    for (const Node& node : _nodes) pose.push_back(node.rest);
    return pose;
}

Mat4 Model::Placement(int node, const Pose& pose) const {
    return node == kNoParent ? Mat4(1) : Placement(_nodes.at(node).parent, pose) * pose[node].Matrix();
}

Mesh Model::PosedMesh(int node, const Pose& pose) const {
    Mesh mesh = _nodes[node].mesh;
    // A rigid mesh is stored in its node's own space. A skinned one is already in the model's
    // space, so its own node's placement plays no part.
    if (!_nodes[node].isSkinned) return mesh.Apply(Placement(node, pose));

    const Pose rest = RestPose();
    std::vector<Mat4> motion;
    motion.reserve(_nodes.size());
    for (int bone = 0; bone < std::ssize(_nodes); ++bone) {
        // Takes a point from its rest place into the bone's space and out again where the pose
        // puts the bone. In the rest pose the two cancel out.
        motion.push_back(Placement(bone, pose) * glm::inverse(Placement(bone, rest)));
    }
    return mesh.EachVertex([&](Vertex& vertex) {
        const glm::vec4 point(vertex.position, 1);
        const auto [first, second, blend] = vertex.binding;
        vertex.position = glm::mix(motion[first] * point, motion[second] * point, blend);
    });
}

Mesh Model::Flatten(const Pose& pose) const {
    Mesh whole;
    for (int node = 0; node < std::ssize(_nodes); ++node) whole.Add(PosedMesh(node, pose));
    return whole;
}

}  // namespace assetgen
