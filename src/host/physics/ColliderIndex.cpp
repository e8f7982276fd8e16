/*
 * Files running colliders in a bounding volume tree, which region searches and capsule sweeps
 * walk. Beside it runs a list of restless colliders, those placed or invalidated lately, so that a
 * step can catch up with these alone. Placing a collider restarts its countdown, and FinishStep
 * runs it down and clears the change marks.
 */
#include "host/physics/ColliderIndex.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "host/core/Immortal.h"
#include "host/core/ScopeExit.h"
#include "host/physics/BulletMath.h"

namespace host {
namespace {

// A collider leaves the restless list at the 25th FinishStep after its last change.
constexpr int kRestlessSteps = 25;
// A collider that moves is filed with this much room, so that it need not be filed again at every step.
constexpr float kRoomToMove = 0.5f;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
}

}  // namespace

ColliderIndex& ColliderIndex::Get() {
    static Immortal<ColliderIndex> index;
    return *index;
}

ColliderIndex::ColliderIndex() : _tree(std::make_unique<btDbvt>()) {}

ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Remove(Collider& collider) {
    std::erase(_all, &collider);
    // A count above 0 means that the collider is in the restless list, so others need no search
    // there.
    if (std::exchange(collider._restlessSteps, 0) > 0) std::erase(_restless, &collider);
    if (collider._leaf) _tree->remove(std::exchange(collider._leaf, nullptr));
}

void ColliderIndex::Place(Collider& collider, const Bounds& bounds) {
    btDbvtVolume volume = VolumeOf(bounds);
    if (collider._leaf) {
        _tree->update(collider._leaf, volume, kRoomToMove);
    } else {
        collider._leaf = _tree->insert(volume, &collider);
    }
    Watch(collider);
}

void ColliderIndex::Watch(Collider& collider) {
    collider._hasChanged = true;
    // Only a count of 0 adds the collider, which keeps it from being listed twice. It also lets
    // SyncRestless place listed colliders without growing the list it is walking.
    if (std::exchange(collider._restlessSteps, kRestlessSteps) == 0) _restless.push_back(&collider);
}

void ColliderIndex::SyncAll() {
    for (Collider* collider : _all) collider->GetShape();
}

void ColliderIndex::SyncRestless() {
    for (Collider* collider : _restless) collider->GetShape();
}

void ColliderIndex::FinishStep() {
    std::erase_if(_restless, [](Collider* collider) {
        collider->_hasChanged = false;
        return --collider->_restlessSteps == 0;
    });
}

void ColliderIndex::ForEachNear(const Bounds& region, FunctionRef<void(Collider&)> visit) {
    if (!_tree->m_root) return;
    const size_t first = _found.size();
    // Cuts the stack back to where this search began, even if a visitor throws, so an outer search
    // keeps its own results.
    const ScopeExit pop([&] { _found.resize(first); });
    Gather(_tree->m_root, region);
    std::ranges::sort(_found.begin() + first, _found.end(), {}, &Collider::Number);
    // By index, since a search within visit can make _found grow and move its elements.
    for (size_t i = first; i < _found.size(); ++i) visit(*_found[i]);
}

std::optional<Hit> ColliderIndex::Sweep(const Capsule& probe, Vec3 direction, float maxDistance, Filter accepts) {
    std::optional<Hit> first;
    ForEachNear(probe.SweptBounds(direction * maxDistance), [&](Collider& collider) {
        if (!accepts(collider)) return;
        // Later colliders are swept only as far as the nearest hit so far: after a hit at 3 out of
        // 10, the rest are tried up to 3.
        const auto hit = collider.GetShape().Sweep(probe, direction, first ? first->distance : maxDistance);
        if (!hit) return;
        first = hit;
        first->collider = &collider;
    });
    return first;
}

void ColliderIndex::Gather(const btDbvtNode* node, const Bounds& region) {
    if (!Intersect(node->volume, VolumeOf(region))) return;
    if (node->isleaf()) return _found.push_back(static_cast<Collider*>(node->data));
    Gather(node->childs[0], region);
    Gather(node->childs[1], region);
}

}  // namespace host
