#pragma once

#include "assetgen/characters/Stance.h"
#include "assetgen/kit/Model.h"

namespace assetgen {

// Where the joints of the right half stand at rest.
inline constexpr Vec3 kHips{0, 0.66f, 0};
inline constexpr Vec3 kChest{0, 0.84f, 0};
inline constexpr Vec3 kNeck{0, 1.2f, 0};
inline constexpr Vec3 kShoulder{0.25f, 1.09f, 0};
inline constexpr Vec3 kElbow{0.37f, 0.86f, 0};
inline constexpr Vec3 kPalm{0.505f, 0.601f, 0};
inline constexpr Vec3 kHipJoint{0.125f, 0.62f, 0};
inline constexpr Vec3 kKnee{0.125f, 0.37f, 0};
inline constexpr Vec3 kAnkle{0.125f, 0.12f, 0};

// The head is modelled round its centre, and the face's features are placed from there.
inline constexpr Vec3 kHeadCentre{0, 1.46f, 0.02f};
inline constexpr float kFacePlane = 0.27f;
inline constexpr Vec3 kEye{0.118f, -0.005f, kFacePlane + 0.006f};
inline constexpr Vec3 kBrow{0.122f, 0.088f, kFacePlane + 0.012f};
inline constexpr Vec3 kMouth{0, -0.135f, kFacePlane + 0.008f};

// The one skeleton that every outfit is skinned to, and the solver that bends it into a stance.
class Rig {
public:
    // Three bones from the trunk outwards.
    struct Limb {
        int upper;
        int lower;
        int end;
    };

    // Adds the bones to a model, which must outlive the rig.
    explicit Rig(Model& model);

    // Changes the rest pose into the stance.
    void Strike(const Stance& stance, Pose& pose) const;

    int hips;
    int chest;
    int head;
    int hat;
    int eyes;
    int mouth;
    std::array<int, 2> brows;
    std::array<Limb, 2> arms;
    std::array<Limb, 2> legs;
    int rodSocket;

private:
    void PoseFace(const Face& face, Pose& pose) const;
    void PoseArm(const Stance& stance, Side side, Pose& pose) const;
    void PoseLeg(const Stance& stance, Side side, Pose& pose) const;
    // Bends a limb so that its end comes as near the target as it can, with the middle joint towards `bulge`.
    void Reach(const Limb& limb, Vec3 target, Vec3 bulge, Vec3 restBulge, Pose& pose) const;
    // Sets a bone's rotation in the model's space.
    void Orient(int bone, Quat rotation, Pose& pose) const;
    Quat Orientation(int bone, const Pose& pose) const;

    const Model& _model;
};

}  // namespace assetgen
