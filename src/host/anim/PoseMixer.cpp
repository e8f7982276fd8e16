/*
 * Blends clips by adding up weighted samples in one track for each property of a node. Add samples
 * a clip's channels into the tracks; Apply fills the missing weight from the rest pose, poses the
 * transforms and clears the sums for the next round. Nodes and bindings are made when a clip is
 * first added and then kept, so one mixer has to stay with one root, and its clips must stay at
 * the same address.
 */
#include "host/anim/PoseMixer.h"

namespace host {
namespace {

// A quaternion and its negative are the same rotation, but only those on one side can be averaged.
Vec4 OnTheSideOf(Vec4 reference, Vec4 value, NodeProperty property) {
    return property == NodeProperty::Rotation && glm::dot(reference, value) < 0 ? -value : value;
}

Vec4 Sample(const ModelChannel& channel, float time) {
    // The first key after the time, which needs the times in ascending order. For keys at 0, 1 and
    // 2 and a time of 1.5, next is 2 and the result is halfway between the last two. Outside the
    // keys, the nearest end value holds.
    const auto next = static_cast<size_t>(std::ranges::upper_bound(channel.times, time) - channel.times.begin());
    if (next == 0) return channel.values.front();
    if (next == channel.times.size()) return channel.values.back();
    const Vec4 from = channel.values[next - 1];
    const Vec4 to = OnTheSideOf(from, channel.values[next], channel.property);
    return LerpUnclamped(from, to, InverseLerp(channel.times[next - 1], channel.times[next], time));
}

void Show(Transform& transform, NodeProperty property, Vec4 value) {
    switch (property) {
        case NodeProperty::Position: return transform.SetLocalPosition(value);
        // The vector holds x, y, z, w, but the quaternion is built with w first.
        case NodeProperty::Rotation: return transform.SetLocalRotation({value.w, value.x, value.y, value.z});
        case NodeProperty::Scale: return transform.SetLocalScale(value);
    }
}

}  // namespace

void PoseMixer::Add(const Model& model, const Transform& root, const ModelClip& clip, float time, float weight) {
    const std::vector<size_t>& nodes = Bind(model, root, clip);
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Bind adds one node for each channel in the clip's order, so the same index fits both
        // lists.
        const ModelChannel& channel = clip.channels[i];
        Track& track = _nodes[nodes[i]].tracks[static_cast<size_t>(channel.property)];
        Accumulate(track, channel.property, Sample(channel, time), weight);
    }
}

void PoseMixer::Apply() {
    for (Node& node : _nodes) {
        for (size_t index = 0; index < kPropertyCount; ++index) {
            Track& track = node.tracks[index];
            // A property that no clip has moved is not written, so a value set elsewhere survives.
            if (!track.isAnimated) continue;
            const auto property = static_cast<NodeProperty>(index);
            // Samples that weigh 0.75 together get 0.25 of the rest pose. With no sample since the
            // last call, the node returns to its rest pose entirely.
            Accumulate(track, property, track.rest, 1 - track.weight);
            // There may be no object for the node. Its track is still cleared below, or the sums
            // would carry over.
            if (node.transform) Show(*node.transform, property, track.sum);
            track.sum = {};
            track.weight = 0;
        }
    }
}

const std::vector<size_t>& PoseMixer::Bind(const Model& model, const Transform& root, const ModelClip& clip) {
    const auto [binding, isNew] = _bindings.try_emplace(&clip);
    if (!isNew) return binding->second;

    for (const ModelChannel& channel : clip.channels) {
        const auto index = static_cast<size_t>(std::ranges::find(_nodes, channel.node, &Node::name) - _nodes.begin());
        if (index == _nodes.size()) {
            // Relies on the channel naming a node of this model. The new node keeps only a view of
            // that name.
            const ModelNode& rest = *std::ranges::find(model.nodes, channel.node, &ModelNode::name);
            const Vec4 rotation(rest.rotation.x, rest.rotation.y, rest.rotation.z, rest.rotation.w);
            _nodes.push_back({rest.name,
                              root.FindDescendant(rest.name),
                              {Track{Vec4(rest.position, 0)}, Track{rotation}, Track{Vec4(rest.scale, 0)}}});
        }
        _nodes[index].tracks[static_cast<size_t>(channel.property)].isAnimated = true;
        binding->second.push_back(index);
    }
    return binding->second;
}

void PoseMixer::Accumulate(Track& track, NodeProperty property, Vec4 value, float weight) {
    // The first sample meets a sum of zero, so its dot product is 0 and it keeps its sign. Later
    // rotations are turned to the side of the sum so far.
    track.sum += OnTheSideOf(track.sum, value, property) * weight;
    track.weight += weight;
}

}  // namespace host
