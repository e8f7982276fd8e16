#pragma once

// The one header that game code needs for colliders, bodies and queries.

#include <span>

#include "host/physics/RigidBody.h"

namespace host {

// Whether a query sees triggers.
enum class Triggers { Include, Ignore };

// Questions about the colliders in the scene, and the physics part of a frame.
//
// No query allocates. Those that fill a buffer answer with the part that they filled, and drop what does not fit.
class Physics {
public:
    // A ray does not hit a collider that it starts in. The direction may be of any length.
    static std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                      LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Include);
    // One hit for each collider, nearest first. A sphere that starts in one and moves further in hits it at distance 0.
    static std::span<Hit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, std::span<Hit> hits,
                                     LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Include);

    // In the order of the colliders' creation. The pointers are good until the end of the frame.
    static std::span<Collider*> OverlapSphere(Vec3 center, float radius, std::span<Collider*> found,
                                              LayerMask layers = LayerMask::All(),
                                              Triggers triggers = Triggers::Include);
    static std::span<Collider*> OverlapCapsule(const Capsule& capsule, std::span<Collider*> found,
                                               LayerMask layers = LayerMask::All(),
                                               Triggers triggers = Triggers::Include, Ref<Transform> ignoredTree = {});

    // Queries see new and moving colliders at once, but one that had long stood still only from the next step or this.
    static void SyncTransforms();

    // For the frame loop. During a step transforms hold the simulated poses, and after ShowPoses the blended ones.
    static void BeginStep();
    static void FinishStep();
    static void ShowPoses();
};

}  // namespace host
