#pragma once

#include <memory>
#include <vector>

#include "host/physics/Collider.h"

struct btDbvt;

namespace host {

// Knows where the running colliders are, and which of them have changed.
class ColliderIndex {
public:
    using Filter = FunctionRef<bool(Collider&)>;

    static ColliderIndex& Get();

    ColliderIndex();
    ~ColliderIndex();

    // For colliders.
    void Add(Collider& collider) { _all.push_back(&collider); }
    void Remove(Collider& collider);
    void Place(Collider& collider, const Bounds& bounds);
    void Watch(Collider& collider);

    // Catches up with every transform, or only with those of the colliders that are new or have moved lately.
    void SyncAll();
    void SyncRestless();
    // Those colliders. Each step without a change brings one nearer to being left alone.
    const std::vector<Collider*>& Restless() const { return _restless; }
    void FinishStep();

    // The colliders whose bounds reach into the region, in the order of their creation.
    void ForEachNear(const Bounds& region, FunctionRef<void(Collider&)> visit);
    std::optional<Hit> Sweep(const Capsule& probe, Vec3 direction, float maxDistance, Filter accepts);

private:
    void Gather(const btDbvtNode* node, const Bounds& region);

    std::unique_ptr<btDbvt> _tree;
    std::vector<Collider*> _all;
    std::vector<Collider*> _restless;
    std::vector<Collider*> _found;  // A stack, since a visitor may search again.
};

}  // namespace host
