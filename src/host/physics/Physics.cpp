/*
 * Answers scene queries from the collider index and runs the physics step in order. FinishStep
 * syncs all colliders, moves the motors, then the bodies, and updates the contacts last, when
 * everything has its final place. The index is synced between these stages, because each reads
 * collider shapes that the one before may have moved. BeginStep comes first and returns to the
 * simulated poses; ShowPoses blends them for display afterwards.
 */
#include "host/physics/Physics.h"

#include "host/core/Time.h"
#include "host/physics/CharacterMotor.h"
#include "host/physics/ColliderIndex.h"
#include "host/physics/Contacts.h"
#include "host/physics/Dynamics.h"
#include "host/scene/RunningList.h"

namespace host {
namespace {

// Stands in for an endless ray, which has no bounds to search.
constexpr float kLongestCast = 1e4f;

auto Matching(LayerMask layers, Triggers triggers) {
    return [=](const Collider& collider) {
        return layers.Has(collider.GetLayer()) && (triggers == Triggers::Include || !collider.IsTrigger());
    };
}

// Queries go through here so that restless colliders are brought up to date before each search.
ColliderIndex& SyncedIndex() {
    ColliderIndex::Get().SyncRestless();
    return ColliderIndex::Get();
}

}  // namespace

std::optional<Hit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                                    Triggers triggers) {
    return SyncedIndex().Sweep(Capsule::Sphere(origin, 0), Normalized(direction), std::min(maxDistance, kLongestCast),
                               Matching(layers, triggers));
}

std::span<Hit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, std::span<Hit> hits,
                                   LayerMask layers, Triggers triggers) {
    const Capsule sphere = Capsule::Sphere(origin, radius);
    direction = Normalized(direction);
    maxDistance = std::min(maxDistance, kLongestCast);
    size_t count = 0;
    SyncedIndex().ForEachNear(sphere.SweptBounds(direction * maxDistance), [&](Collider& collider) {
        if (!Matching(layers, triggers)(collider)) return;
        std::optional<Hit> hit = collider.GetShape().Sweep(sphere, direction, maxDistance);
        if (!hit) return;
        hit->collider = &collider;
        // Passes the farther hit down the buffer, and off its end if it is full.
        for (Hit& kept : hits.first(count)) {
            // With 2 and 5 in the buffer, a new hit at 3 swaps with the 5, which is then appended
            // if there is room and dropped if not. Equal distances keep the order in which they
            // were found.
            if (hit->distance < kept.distance) std::swap(kept, *hit);
        }
        if (count < hits.size()) hits[count++] = *hit;
    });
    return hits.first(count);
}

std::span<Collider*> Physics::OverlapSphere(Vec3 center, float radius, std::span<Collider*> found, LayerMask layers,
                                            Triggers triggers) {
    return OverlapCapsule(Capsule::Sphere(center, radius), found, layers, triggers);
}

std::span<Collider*> Physics::OverlapCapsule(const Capsule& capsule, std::span<Collider*> found, LayerMask layers,
                                             Triggers triggers, Ref<Transform> ignoredTree) {
    size_t count = 0;
    SyncedIndex().ForEachNear(capsule.GetBounds(), [&](Collider& collider) {
        // The callback has no way to end the search, so a full buffer lets the rest pass.
        if (count == found.size() || !Matching(layers, triggers)(collider)) return;
        if (ignoredTree && collider.GetTransform().IsWithin(*ignoredTree)) return;
        if (collider.GetShape().GapTo(capsule, 0)) found[count++] = &collider;
    });
    return found.first(count);
}

void Physics::SyncTransforms() {
    ColliderIndex::Get().SyncAll();
}

void Physics::BeginStep() {
    RunningList<RigidBody>::Get().ForEach([](RigidBody& body) { body.BeginStep(); });
    RunningList<CharacterMotor>::Get().ForEach([](CharacterMotor& motor) { motor.BeginStep(); });
}

void Physics::FinishStep() {
    SyncTransforms();
    RunningList<CharacterMotor>::Get().ForEach([](CharacterMotor& motor) { Guarded(motor, [&] { motor.Step(); }); });

    // Puts a body back at its simulated pose if a parent has carried it along, and takes in any
    // placement set directly on its transform, before the solver reads either.
    RunningList<RigidBody>::Get().ForEach([](RigidBody& body) { body.Show(1); });
    ColliderIndex::Get().SyncRestless();
    Dynamics::Get().Step();

    // The solver has just moved the bodies, and the contacts must be judged by where their
    // colliders are now.
    ColliderIndex::Get().SyncRestless();
    Contacts::Get().Update();
}

void Physics::ShowPoses() {
    // A motor may be a body's parent, and a body that is shown last stays put whatever its parent did.
    RunningList<CharacterMotor>::Get().ForEach([](CharacterMotor& motor) { motor.Show(Time::PhysicsBlend()); });
    RunningList<RigidBody>::Get().ForEach([](RigidBody& body) { body.Show(Time::PhysicsBlend()); });
}

}  // namespace host
