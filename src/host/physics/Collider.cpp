/*
 * Keeps a collider's world shape, its body and its place in the ColliderIndex in line with its
 * transform. The work is lazy: changes only mark the shape as out of date, and the next GetShape
 * rebuilds it, looks for the body again and files the new bounds.
 */
#include "host/physics/Collider.h"

#include "host/physics/ColliderIndex.h"
#include "host/physics/RigidBody.h"

namespace host {
namespace {

// An object that is scaled to nothing keeps a speck of a shape, which the maths can still divide by.
constexpr float kLeastScale = 1e-4f;

Vec3 UsableScale(Vec3 scale) {
    // Works per axis and keeps the sign of larger values: (0, 2, -3) becomes (0.0001, 2, -3).
    return glm::mix(scale, Vec3(kLeastScale), glm::lessThan(glm::abs(scale), Vec3(kLeastScale)));
}

Ref<RigidBody> FindBody(Ref<Transform> transform) {
    for (; transform; transform = transform->Parent()) {
        const Ref<RigidBody> body = transform->GetComponent<RigidBody>();
        // A body that is not running is passed over, and the search goes on among the parents.
        if (body && body->IsRunning()) return body;
    }
    return nullptr;
}

bool Carries(const Collider& carrier, const Collider& load) {
    return carrier.Body() && load.GetTransform().IsWithin(carrier.Body()->GetTransform());
}

}  // namespace

void Collider::Describe(Fields& field) {
    field("isTrigger", _isTrigger);
}

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) Invalidate();
}

const Shape& Collider::GetShape() {
    if (!IsOutOfDate()) return _shape;
    const Transform& transform = GetTransform();
    _shape = LocalShape(UsableScale(transform.Scale()));
    _shape.center = transform.Position() + transform.Rotation() * _shape.center;
    _shape.rotation = transform.Rotation() * _shape.rotation;
    _placedVersion = transform.Version();
    _isInvalid = false;

    // A collider that is not running still gets a shape, but must not enter the index or join a
    // body.
    if (IsRunning()) {
        JoinBody(FindBody(GetTransform()));
        ColliderIndex::Get().Place(*this, _shape.GetBounds());
    }
    return _shape;
}

bool Collider::Meets(const Collider& other) const {
    // _body is tested first, since two colliders without a body would otherwise count as parts of
    // the same one.
    return &GetObject() != &other.GetObject() && !(_body && _body == other._body) &&
           LayerMask::MetBy(GetLayer()).Has(other.GetLayer());
}

bool Collider::Blocks(const Collider& other) const {
    return !_isTrigger && !other._isTrigger && Meets(other) && !Carries(*this, other) && !Carries(other, *this);
}

void Collider::OnCreate() {
    static int lastNumber = 0;
    _number = ++lastNumber;
}

void Collider::OnEnable() {
    ColliderIndex::Get().Add(*this);
    // The transform may not have changed while the collider was disabled. Without this, GetShape
    // would return early and neither find the body nor file the collider.
    Invalidate();
}

void Collider::OnDisable() {
    JoinBody(nullptr);
    ColliderIndex::Get().Remove(*this);
}

void Collider::Invalidate() {
    _isInvalid = true;
    if (IsRunning()) ColliderIndex::Get().Watch(*this);
}

void Collider::JoinBody(Ref<RigidBody> body) {
    if (body == _body) return;
    if (_body) _body->Release(*this);
    _body = body;
    if (_body) _body->Adopt(*this);
}

}  // namespace host
