/*
 * Builds the angler's skeleton in a model and turns a Stance into the bone rotations, positions
 * and scales of a Pose. Strike settles the trunk, head and face first, because the limbs are
 * solved against the placements those leave behind. Each limb then goes through Reach, which works
 * in the model's space, and Orient converts the result for the bone's parent. Strike adds to
 * positions, so it needs a fresh rest pose each time.
 */
#include "assetgen/characters/Rig.h"

#include <fmt/core.h>

#include <stdexcept>

namespace assetgen {
namespace {

// At rest the upper arm measures 0.259 and the forearm 0.292, 0.551 in all, so this is just about
// the full stretch of an arm that has not grown.
constexpr float kArmLength = 0.55f;

// The rotation of a bone that runs along `direction` and hinges about `axis`.
Quat Frame(Vec3 direction, Vec3 axis) {
    const Vec3 z = glm::normalize(direction);
    const Vec3 x = glm::normalize(axis);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace

Rig::Rig(Model& model) : _model(model) {
    hips = model.AddBone("Hips", kHips);
    chest = model.AddBone("Chest", kChest, hips);
    head = model.AddBone("Head", kNeck, chest);
    hat = model.AddBone("Hat", kHeadCentre, head);
    eyes = model.AddBone("Eyes", kHeadCentre + Vec3(0, kEye.y, kEye.z), head);
    mouth = model.AddBone("Mouth", kHeadCentre + kMouth, head);
    for (Side side : kSides) {
        const auto add = [&](std::string name, Vec3 position, int parent) {
            return model.AddBone(name + (side == kLeftSide ? "L" : "R"), On(side, position), parent);
        };
        brows[side] = add("Brow", kHeadCentre + kBrow, head);
        arms[side].upper = add("UpperArm", kShoulder, chest);
        arms[side].lower = add("Forearm", kElbow, arms[side].upper);
        arms[side].end = add("Hand", kPalm, arms[side].lower);
        legs[side].upper = add("Thigh", kHipJoint, hips);
        legs[side].lower = add("Shin", kKnee, legs[side].upper);
        legs[side].end = add("Foot", kAnkle, legs[side].lower);
    }
    rodSocket = model.AddNode("RodSocket", {}, arms[kRightSide].end);
}

void Rig::Strike(const Stance& stance, Pose& pose) const {
    pose[hips].position += stance.shift;
    pose[hips].rotation = Euler(stance.hips);
    pose[chest].rotation = Euler(stance.chest);
    pose[head].rotation = Euler(stance.head);
    pose[hat].position.y += stance.hatLift;
    PoseFace(stance.face, pose);
    // The right arm goes first, since the left may have to find the rod in its hand.
    for (Side side : {kRightSide, kLeftSide}) {
        PoseArm(stance, side, pose);
        PoseLeg(stance, side, pose);
    }
}

void Rig::PoseFace(const Face& face, Pose& pose) const {
    constexpr float kThinnest = 0.15f;
    pose[eyes].scale.y = std::max(face.eyes, kThinnest);
    pose[mouth].scale.y = std::max(std::abs(face.mouth), kThinnest);
    if (face.mouth < 0) pose[mouth].rotation = Euler({0, 0, 180});
    for (Side side : kSides) {
        pose[brows[side]].rotation = Euler({0, 0, side == kLeftSide ? -face.scowl : face.scowl});
        pose[brows[side]].position.y += (face.eyes - 1) * 0.025f;
    }
}

void Rig::PoseArm(const Stance& stance, Side side, Pose& pose) const {
    const Limb& arm = arms[side];
    pose[arm.upper].scale = Vec3(1 + stance.armGrowth);
    pose[arm.upper].position += On(side, {0.12f, 0.12f, 0}) * stance.armGrowth;
    if (side == kLeftSide) pose[arm.upper].position += Vec3(0.03f, 0, 0.09f) * stance.leftShoulderRoll;

    Vec3 target = stance.hands[side].place;
    if (stance.hands[side].space == Hand::Space::Carried) {
        // Carried places are written as for the body at rest, so the chest's rest position comes
        // off first: (0.39, 0.59, 0.06) becomes (0.39, -0.25, 0.06) from the chest.
        target = _model.Placement(chest, pose) * glm::vec4(target - kChest, 1);
    } else if (stance.hands[side].space == Hand::Space::OnCrank) {
        target = _model.Placement(rodSocket, pose) * glm::vec4(target, 1);
        const float distance = glm::distance(target, Vec3(_model.Placement(arm.upper, pose)[3]));
        // Reach would quietly stop short of a crank beyond the arm and leave the hand turning in
        // the air, so the stance is refused instead.
        if (distance > kArmLength) throw std::logic_error(fmt::format("the crank is {:.2f} m away", distance));
    }
    Reach(arm, target, Orientation(chest, pose) * On(side, {0.7f, -0.45f, -0.55f}), -kForward, pose);
    if (side == kRightSide && stance.rod) {
        Orient(arm.end, Euler(*stance.rod), pose);
        pose[arm.end].scale /= pose[arm.upper].scale;  // The rod must not grow with the arm.
    }
}

void Rig::PoseLeg(const Stance& stance, Side side, Pose& pose) const {
    const Foot& foot = stance.feet[side];
    // Ankles are given in the model's space, so the feet stay planted while the hips shift or
    // turn.
    Reach(legs[side], foot.ankle, Orientation(hips, pose) * On(side, {0.12f, 0.35f, 1}), kForward, pose);
    Orient(legs[side].end, Euler(Vec3(foot.pitch, side == kLeftSide ? -8 : 8, 0)), pose);
}

void Rig::Reach(const Limb& limb, Vec3 target, Vec3 bulge, Vec3 restBulge, Pose& pose) const {
    const Vec3 restUpper = pose[limb.lower].position;
    const Vec3 restLower = pose[limb.end].position;
    const float upper = glm::length(restUpper) * pose[limb.upper].scale.x;
    const float lower = glm::length(restLower) * pose[limb.upper].scale.x;

    const Vec3 toTarget = target - Vec3(_model.Placement(limb.upper, pose)[3]);
    const Vec3 heading = glm::normalize(toTarget);
    // Kept short of full stretch so that the joint still bends and the root below stays real. With
    // the hips at rest, the default ankle is 0.5006 from its hip joint and is brought in to
    // 0.4995.
    const float distance = std::clamp(glm::length(toTarget), 0.1f, (upper + lower) * 0.999f);
    // The law of cosines gives how far along the heading the joint lies. With two bones of 0.25
    // and a distance of 0.4, it is 0.2 along and 0.15 out to the side.
    const float along = (upper * upper - lower * lower + distance * distance) / (2 * distance);
    const Vec3 hinge = glm::normalize(glm::cross(heading, bulge));
    const Vec3 joint = heading * along + glm::cross(hinge, heading) * std::sqrt(upper * upper - along * along);

    // Carries a bone's rest direction and rest hinge to the new ones together, which also fixes
    // its twist about its own length.
    const auto turn = [&](Vec3 from, Vec3 to) {
        return Frame(to, hinge) * glm::inverse(Frame(from, glm::cross(from, restBulge)));
    };
    Orient(limb.upper, turn(restUpper, joint), pose);
    Orient(limb.lower, turn(restLower, heading * distance - joint), pose);
}

void Rig::Orient(int bone, Quat rotation, Pose& pose) const {
    // The parents must be settled first: under a parent turned by 30 degrees, a bone meant to end
    // at 50 about the same axis is given 20.
    pose[bone].rotation = glm::inverse(Orientation(_model.Nodes()[bone].parent, pose)) * rotation;
}

Quat Rig::Orientation(int bone, const Pose& pose) const {
    return bone == kNoParent ? Quat(1, 0, 0, 0) : Orientation(_model.Nodes()[bone].parent, pose) * pose[bone].rotation;
}

}  // namespace assetgen
