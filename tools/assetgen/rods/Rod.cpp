/*
 * Turns a rod design into a skinned model with its clips, and renders the shop's picture of it.
 * The constructor makes the bones first, since the skin is bound to them by index and the clips
 * pose them. The parts along the shaft blend between neighbouring bones, while the handle, reel
 * and crank each follow one bone stiffly. Both the clips and the picture curve the rod through
 * Bend.
 */
#include "assetgen/rods/Rod.h"

#include "assetgen/kit/Kit.h"
#include "assetgen/rods/RodMotion.h"

namespace assetgen {
namespace {

constexpr int kJoints = 5;
// Bends are degrees over the whole shaft. Clips that follow one another share these values at
// their ends: CastRod starts at rest and ends at the waiting bend, round which IdleFishing sways.
constexpr float kRestBend = 6;
constexpr float kWaitingBend = 16;
constexpr float kFightingBend = 88;

// Lays a shape that was made round the y axis across the rod, its top to the left.
Mesh Crosswise(Mesh mesh, Vec3 at) {
    return mesh.Rotate({0, 0, 90}).Move(at);
}

// Made for a tip that is already posed, so the line hangs straight down however the rod bends.
Mesh LineAndBobber(Vec3 tip) {
    const Vec3 bobber = tip - kUp * 0.62f;
    return Tube({tip, bobber}, {0.004f}, 4, kCream)
        .Add(Ellipsoid(Vec3(0.075f), 10, 6, {kWhite, kWhite, kWhite, kCoral}).Move(bobber))
        .Add(Cylinder(0.016f, 0.12f, 5, kSun).Move(bobber));
}

}  // namespace

// Keeps a reference to the design, which must therefore outlive the rod.
Rod::Rod(const RodDesign& design, float shaftLength) : _design(design), _shaft{shaftLength} {
    AddBones();
    // Each group is bound before it joins the skin, so that the stiff parts do not get the shaft's
    // blended weights.
    Mesh skin = Pole().Add(Guides()).Add(design.ornaments(_shaft)).Bind([this](Vec3 at) { return BindingAt(at); });
    skin.Add(Handle().Add(Reel()).Bind(_chain[0])).Add(Crank().Bind(_crank));
    model.AddSkinnedMesh("Mesh", skin);
    AddClips();
}

Image Rod::Picture(const RodDesign& design) {
    const Rod rod(design, 1.15f);
    Pose pose = rod.model.RestPose();
    pose[rod._chain[0]].rotation = Euler({-56, 0, 0});
    // Bend leaves the handle's bone alone, so the lift of 56 degrees set above stays.
    rod.Bend(pose, {42, 0});
    // The fourth column of the placement matrix is the tip's position.
    const Vec3 tip = rod.model.Placement(rod.model.FindNode("Tip"), pose)[3];
    // The crank is on the left, but the picture reads best with the tip to the right.
    const Mesh mesh = rod.model.Flatten(pose).Add(LineAndBobber(tip)).Scale({-1, 1, 1});
    return Render(mesh, {.angles = {8, -104, 0}, .outline = 3});
}

// The game finds the tip by always taking the first child, so the chain comes before everything else.
void Rod::AddBones() {
    _chain.push_back(model.AddBone("Handle", Vec3(0)));
    for (int joint = 0; joint < kJoints; ++joint) {
        // The joints sit at 0, 0.2, 0.4, 0.6 and 0.8 of the shaft. The tip has a node of its own
        // at 1.
        const Vec3 position = _shaft.At(static_cast<float>(joint) / kJoints);
        _chain.push_back(model.AddBone("Shaft" + std::to_string(joint), position, _chain.back()));
    }
    model.AddBone("Tip", _shaft.At(1), _chain.back());
    _crank = model.AddBone("Crank", kReelCentre, _chain[0]);
    // Hangs from the crank, so it circles with it. Crank ends its handle at the same offset, and
    // the two must stay together.
    model.AddNode("Grip", {kGripFromReel}, _crank);
}

void Rod::AddClips() {
    // The pose function refers to the arguments of this call, so it must not be used after addBend
    // returns.
    const auto addBend = [this](const char* name, float seconds, const std::function<float(float)>& bend) {
        model.AddClip(
            name, seconds,
            [&](float time, Pose& pose) {
                Bend(pose, {bend(time), 0});
            },
            60);
    };
    addBend("Idle", 2, [](float time) { return kRestBend + 2 * Wave(time / 2); });
    addBend("IdleFishing", kWaitSeconds, [](float time) { return kWaitingBend + 4 * Wave(2 * time / kWaitSeconds); });
    // A negative bend curves the tip upwards: the rod loads to -72 at 0.44 s, whips down to 58 and
    // swings out.
    addBend("CastRod", kCastSeconds,
            Curve<>{{0, kRestBend},
                    {0.14f, 34},
                    {0.32f, -26},
                    {0.44f, -72},
                    {0.56f, 58},
                    {0.68f, -18},
                    {0.8f, 28},
                    {0.9f, 10},
                    {kCastSeconds, kWaitingBend}});
    addBend("Pull", 1.2f,
            Curve<>{{0, kFightingBend},
                    {0.1f, -55},
                    {0.22f, 44},
                    {0.36f, -28},
                    {0.52f, 24},
                    {0.7f, -6},
                    {0.92f, 11},
                    {1.2f, kRestBend}});
    addBend("ReelHook", kLandSeconds,
            Curve<>{{0, kFightingBend},
                    {0.16f, 125},
                    {0.38f, -38},
                    {0.54f, 30},
                    {0.72f, -10},
                    {0.92f, 13},
                    {kLandSeconds, kRestBend}});
    // The waves run 1, 5 and 2 whole times in the clip, so its end meets its start. The downward
    // bend stays within 88 ± 25 degrees.
    const auto fight = [this](float time, Pose& pose) {
        const float turn = time / kStrainSeconds;
        Bend(pose, {kFightingBend + 18 * Wave(turn) + 7 * Wave(5 * turn), 14 * Wave(2 * turn)});
        pose[_crank].rotation = CrankTurn(time);
    };
    model.AddClip("Nudge", kStrainSeconds, fight, 60);
}

void Rod::Bend(Pose& pose, Vec2 degrees) const {
    // The shares add up to 1, so the turns inherited down the chain come to the full bend at the
    // tip. At 88 degrees the first joint turns by 7 and the last by 24.
    constexpr float kShares[kJoints] = {0.08f, 0.16f, 0.22f, 0.27f, 0.27f};  // The thin end gives most.
    for (int joint = 0; joint < kJoints; ++joint)
        pose[_chain[joint + 1]].rotation = Euler({degrees * kShares[joint], 0});
}

Binding Rod::BindingAt(Vec3 point) const {
    // The half shifts the blend so that a joint gets equal parts of the bones on both sides, and
    // the middle of a segment follows its own bone alone. Half way along, 2.5 + 0.5 = 3 gives
    // Shaft2 only; at 0.4, 2.5 gives Shaft1 and Shaft2 half each.
    const float link = std::clamp((point.z - Shaft::kStart) / _shaft.length * kJoints + 0.5f, 0.0f, float{kJoints});
    // At the tip the link is 5, and without this limit the second bone would lie past the chain's
    // end.
    const int first = std::min(static_cast<int>(link), kJoints - 1);
    return {_chain[first], _chain[first + 1], link - first};
}

Mesh Rod::Pole() const {
    Points path;
    std::vector<float> radii;
    for (int ring = 0; ring <= Shaft::kSegments; ++ring) {
        const float share = static_cast<float>(ring) / Shaft::kSegments;
        // Three whole waves, so a crooked pole still starts and ends on the straight line that the
        // bones and ornaments use.
        path.push_back(_shaft.At(share) + kUp * _design.crookedness * Wave(share * 3));
        radii.push_back(Shaft::Radius(share));
    }
    return Tube(path, radii, 5, _design.shaft);
}

Mesh Rod::Handle() const {
    const Points path{kForward * -0.27f, kForward * -0.2f, kForward * 0.19f, _shaft.At(0.01f)};
    return Tube(path, {0.054f, 0.046f, 0.052f, 0.04f}, 6, {_design.trim, _design.handle, _design.trim});
}

Mesh Rod::Guides() const {
    Mesh guides;
    for (float share : {0.45f, 0.8f}) {
        const float radius = glm::mix(0.052f, 0.03f, share);
        // Hung by only 0.55 of its radius, the ring's upper edge sinks into the shaft. It is flat,
        // so it needs back faces to show from both sides.
        guides.Add(
            Crosswise(Lathe({{radius, 0}, {radius * 0.5f, 0}}, 4, _design.trim).Rotate({0, 45, 0}).AddBackFaces(),
                      _shaft.At(share) - kUp * (Shaft::Radius(share) + radius * 0.55f)));
    }
    return guides;
}

Mesh Rod::Reel() const {
    const Outline drum{{0, -0.055f}, {0.115f, -0.04f}, {0.115f, 0.04f}, {0.07f, 0.06f}, {0, 0.065f}};
    return Crosswise(Lathe(drum, 8, {_design.reel, Shade(_design.reel, 0.85f), _design.reel, _design.trim}),
                     kReelCentre);
}

Mesh Rod::Crank() const {
    const Vec3 grip = kReelCentre + kGripFromReel;
    const Vec3 elbow = grip + kRight * 0.06f;
    // The arm starts inside the drum and ends within the thicker handle, which hides its open
    // ends.
    return Tube({kReelCentre - kRight * 0.05f, elbow}, {0.018f}, 3, _design.trim, Ends::Open)
        .Add(Tube({elbow, grip}, {0.026f, 0.038f}, 5, _design.handle));
}

}  // namespace assetgen
