/*
 * Bends a chain of bones so that its last one meets a goal. A chain is in the running list only
 * while it is enabled, and Solve starts from the pose that the bones have when it is called.
 */
#include "host/anim/IkChain.h"

#include "host/scene/RunningList.h"

namespace host {

void IkChain::Describe(Fields& field) {
    field("bones", _bones);
    field.Check(_bones.size() >= 2, "bones", "must list at least two");
    field("target", _target);
    field("positionWeight", positionWeight);
}

void IkChain::OnEnable() {
    RunningList<IkChain>::Get().Add(*this);
}

void IkChain::OnDisable() {
    RunningList<IkChain>::Get().Remove(*this);
}

// Cyclic coordinate descent: each joint in turn, from the hand inwards, swings the hand towards the goal.
void IkChain::Solve() const {
    constexpr int kMostPasses = 12;
    constexpr float kCloseEnough = 0.002f;
    if (positionWeight <= 0 || !_target || std::ranges::count(_bones, nullptr) > 0) return;

    const Transform& hand = *_bones.back();
    // Fixed before any joint turns. At a weight of 0.5 it lies midway between the posed hand and
    // the target.
    const Vec3 goal = Lerp(hand.Position(), _target->Position(), positionWeight);
    for (int pass = 0; pass < kMostPasses && glm::distance(hand.Position(), goal) > kCloseEnough; ++pass) {
        // Starts at the bone before the hand: of three bones, 1 turns and then 0. The hand's
        // position is read again for each joint, as the last swing has moved it.
        for (size_t i = _bones.size() - 1; i-- > 0;) {
            Transform& joint = *_bones[i];
            const Quat swing = FromToRotation(hand.Position() - joint.Position(), goal - joint.Position());
            joint.SetRotation(swing * joint.Rotation());
        }
    }
}

}  // namespace host
