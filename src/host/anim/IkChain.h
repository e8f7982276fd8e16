#pragma once

#include "host/scene/Transform.h"

namespace host {

// Inverse kinematics: after the animators, bends a chain of bones so that its last one reaches for a target.
// An animator must pose the bones afresh each frame.
class IkChain : public Component {
public:
    void Describe(Fields& field) override;

    // From 0, the animated pose, to 1, on the target or as near as the chain reaches.
    float positionWeight = 0;

private:
    friend class Animator;

    int ExecutionOrder() const override { return kHostOrder; }
    void OnEnable() override;
    void OnDisable() override;

    void Solve() const;

    std::vector<Ref<Transform>> _bones;  // From the shoulder to the hand.
    Ref<Transform> _target;
};

}  // namespace host
