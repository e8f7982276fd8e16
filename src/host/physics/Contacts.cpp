/*
 * Works out which colliders touch after a step and tells both sides when a touch begins or ends.
 * FindPairs keeps the pairs in which nothing changed and tests the changed colliders against their
 * neighbours. Update then compares the sorted result with the previous one, so that Announce
 * reports only the differences.
 */
#include "host/physics/Contacts.h"

#include <algorithm>

#include "host/core/Immortal.h"
#include "host/physics/CharacterMotor.h"
#include "host/physics/ColliderIndex.h"
#include "host/physics/RigidBody.h"

namespace host {
namespace {

// Solids come to rest a little apart.
constexpr float kSolidReach = 0.04f;

}  // namespace

Contacts& Contacts::Get() {
    static Immortal<Contacts> contacts;
    return *contacts;
}

void Contacts::Update() {
    // Must come before FinishStep, which clears the change marks that this search goes by.
    FindPairs();
    ColliderIndex::Get().FinishStep();
    _before.swap(_touching);
    _touching.swap(_found);
    _found.clear();
    Announce(_before, _touching, /*begins=*/false);
    Announce(_touching, _before, /*begins=*/true);
}

Contacts::Pair Contacts::Pair::Of(Collider& a, Collider& b) {
    // The lower number goes first, so 7 with 3 and 3 with 7 share one key.
    if (a.Number() > b.Number()) return Of(b, a);
    return {a, b, {a.Number(), b.Number(), a.IsTrigger() || b.IsTrigger()}};
}

bool Contacts::Touch(Collider& a, Collider& b) {
    if (a.IsTrigger() || b.IsTrigger()) return a.Meets(b) && a.GetShape().IsWithin(0, b.GetShape());

    const auto bumps = [](Collider& mover, Collider& obstacle) {
        // Where there is a motor, it alone decides whether this side bumps, whatever body the
        // collider has.
        if (mover._motor) return mover._motor->IsRunning() && mover._motor->IsStoppedBy(obstacle);
        return mover._body && mover._body->IsSimulated() && mover.Blocks(obstacle);
    };
    return (bumps(a, b) || bumps(b, a)) && a.GetShape().IsWithin(kSolidReach, b.GetShape());
}

bool Contacts::IsUndisturbed(const Pair& pair) {
    // A collider that was destroyed or disabled fails here, so its pair drops out and its end is
    // announced.
    const auto isStill = [](const Ref<Collider>& side) { return side && side->IsRunning() && !side->_hasChanged; };
    return isStill(pair.first) && isStill(pair.second);
}

void Contacts::Tell(Ref<Collider> listener, Ref<Collider> other, bool isTrigger, bool begins) {
    if (!listener) return;
    const Ref<RigidBody> body = listener->Body();
    // A body at rest has to wake when a solid contact changes, for instance when its support is
    // gone.
    if (body && !isTrigger) body->WakeUp();

    const auto deliver = [&](Component& component) {
        // Checked at each delivery, since an earlier handler may have destroyed the other
        // collider.
        if (!other) return;
        if (isTrigger) return begins ? component.OnTriggerEnter(*other) : component.OnTriggerExit(*other);
        const Collision collision{*other, other->Body() ? other->Body()->GetObject() : other->GetObject()};
        begins ? component.OnCollisionEnter(collision) : component.OnCollisionExit(collision);
    };
    SceneObject& object = listener->GetObject();
    object.Notify(deliver);
    if (body && &body->GetObject() != &object) body->GetObject().Notify(deliver);
}

void Contacts::FindPairs() {
    ColliderIndex& index = ColliderIndex::Get();
    std::ranges::copy_if(_touching, std::back_inserter(_found), IsUndisturbed);
    // By position, since looking at a neighbour can add it to the list.
    for (size_t i = 0; i < index.Restless().size(); ++i) {
        Collider& collider = *index.Restless()[i];
        if (!collider._hasChanged) continue;
        Bounds region = collider.GetBounds();
        region.extents += kSolidReach;
        index.ForEachNear(region, [&](Collider& other) {
            // If 3 and 7 have both changed, the pair is tested at 3 and skipped at 7. Equal
            // numbers rule out the collider itself.
            const bool isTheOthersTurn = other._hasChanged && other.Number() <= collider.Number();
            if (!isTheOthersTurn && Touch(collider, other)) _found.push_back(Pair::Of(collider, other));
        });
    }
    // A pair can be found twice: testing 7 against an outdated 3 marks 3 as changed, and its own
    // turn then finds 7 again. Sorting brings such copies together and gives Announce the order it
    // relies on.
    std::ranges::sort(_found, {}, &Pair::key);
    const auto isSamePair = [](const Pair& one, const Pair& other) { return one.key == other.key; };
    _found.erase(std::unique(_found.begin(), _found.end(), isSamePair), _found.end());
}

void Contacts::Announce(const std::vector<Pair>& pairs, const std::vector<Pair>& except, bool begins) {
    // Both lists are sorted by key, so one pass is enough: with 1-2 and 3-4 in pairs and 3-4 in
    // except, only 1-2 is told.
    auto excepted = except.begin();
    for (const Pair& pair : pairs) {
        while (excepted != except.end() && excepted->key < pair.key) ++excepted;
        if (excepted != except.end() && excepted->key == pair.key) continue;
        Tell(pair.first, pair.second, std::get<bool>(pair.key), begins);
        Tell(pair.second, pair.first, std::get<bool>(pair.key), begins);
    }
}

}  // namespace host
