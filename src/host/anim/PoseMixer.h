#pragma once

#include <array>
#include <unordered_map>

#include "host/render/Model.h"
#include "host/scene/Transform.h"

namespace host {

// Blends samples of a model's clips and poses the objects below one root with the result.
class PoseMixer {
public:
    // Whatever weight the samples leave over goes to the model's rest pose.
    void Add(const Model& model, const Transform& root, const ModelClip& clip, float time, float weight);
    // Poses every node that any clip has moved so far, and starts the next blend.
    void Apply();

private:
    static constexpr size_t kPropertyCount = 3;

    struct Track {
        Vec4 rest;
        Vec4 sum;
        float weight = 0;
        bool isAnimated = false;
    };

    struct Node {
        std::string_view name;
        Ref<Transform> transform;
        std::array<Track, kPropertyCount> tracks;  // By NodeProperty.
    };

    // The node of each of the clip's channels.
    const std::vector<size_t>& Bind(const Model& model, const Transform& root, const ModelClip& clip);
    static void Accumulate(Track& track, NodeProperty property, Vec4 value, float weight);

    std::vector<Node> _nodes;
    std::unordered_map<const ModelClip*, std::vector<size_t>> _bindings;
};

}  // namespace host
