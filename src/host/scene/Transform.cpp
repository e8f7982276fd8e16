/*
 * Keeps the tree of objects and works out world placement from local placement when it is asked
 * for. A setter stores a local value and marks the subtree stale; the next world read refreshes
 * this transform and the stale ancestors above it. Transforms without a parent are siblings in
 * World's list of roots, so attaching, detaching and ordering work the same at the top level. A
 * stale transform has only stale ones below it, and both marking and refreshing rely on that.
 */
#include "host/scene/Transform.h"

#include "host/scene/World.h"

namespace host {
namespace {

Vec3 DivideOr(Vec3 dividend, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        if (divisor[axis] != 0) fallback[axis] = dividend[axis] / divisor[axis];
    }
    return fallback;
}

}  // namespace

void Transform::Describe(Fields& field) {
    field("position", _localPosition);
    field("rotation", _localRotation);
    field("scale", _localScale);
    // The fields are written without the setters, so nothing else would mark the subtree.
    if (field.IsReading()) MarkMoved();
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    if (GetObject()._isDying) return;
    // A cycle would make the walks up through the parents endless.
    if (parent && parent->IsWithin(*this)) throw Error("{} cannot become its own descendant", GetObject().Path());

    // Read the world placement before Detach, since it depends on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    Detach();
    Attach(parent.Get());
    if (keep == Keep::World) {
        SetPose(position, rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local 3. On an axis where the
        // parent's scale is 0, the local scale stays as it was.
        SetLocalScale(parent ? DivideOr(scale, parent->Scale(), _localScale) : scale);
    }
    GetObject().RefreshActivity();
}

Transform& Transform::Root() {
    return _parent ? _parent->Root() : *this;
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("{} has no child {}", GetObject().Path(), index);
    return *_children[index];
}

Ref<Transform> Transform::Find(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);

    if (step == ".") return Find(rest);
    if (step == "..") return _parent ? _parent->Find(rest) : nullptr;
    if (step == "**") {
        const Ref<Transform> descendant = FindDescendant(rest.substr(0, rest.find('/')));
        return descendant ? descendant->_parent->Find(rest) : nullptr;
    }
    for (Transform* child : _children) {
        if (child->Name() != step) continue;
        // Siblings may share a name, so a dead end in one moves on to the next.
        if (const Ref<Transform> found = child->Find(rest)) return found;
    }
    return nullptr;
}

Ref<Transform> Transform::FindDescendant(std::string_view name) const {
    for (Transform* child : _children) {
        if (child->Name() == name) return child;
        // A child's whole subtree comes before its next sibling, so a deep match under the first
        // child beats the second child itself.
        if (const Ref<Transform> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The index counts the siblings without this one: in A, B, C, D, moving A to 2 gives B, C, A,
    // D. An index out of range ends up at the nearer end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (_parent) _parent->OnChildrenChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

void Transform::SetLocalPosition(Vec3 position) {
    StoreLocalPosition(position);
    OnLocalPositionSet();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation) return;
    // Conjugates serve as inverses elsewhere in this class, which holds only for unit quaternions.
    _localRotation = glm::normalize(rotation);
    MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

Quat Transform::Rotation() const {
    RefreshWorld();
    return _rotation;
}

Vec3 Transform::Scale() const {
    return _parent ? _parent->Scale() * _localScale : _localScale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // Takes the parent's turn off first: for a world yaw of 120 degrees under a parent turned by
    // 90, the local yaw is 30.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    if (const Vec3 direction = target - Position(); !IsZero(direction)) SetRotation(LookRotation(direction, up));
}

const Mat4& Transform::LocalToWorld() const {
    RefreshWorld();
    return _localToWorld;
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    // Undoes the placements from the root down. With a parent at x = 10 scaled by 2 and this at
    // local x = 1, world x = 16 becomes 3 and then 2.
    if (_parent) point = _parent->InverseTransformPoint(point);
    return DivideOr(glm::conjugate(_localRotation) * (point - _localPosition), _localScale, {});
}

uint32_t Transform::Version() const {
    RefreshWorld();
    return _version;
}

void Transform::StoreLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent ? _parent->_children : World::Get().Roots();
}

void Transform::Attach(Transform* parent) {
    _parent = parent;
    // Tells a listed top-level transform from one that has not joined the tree; Detach needs the
    // difference, as neither has a parent.
    GetObject()._isRoot = !parent;
    Siblings().push_back(this);
    MarkMoved();
    OnParentChanged();
    if (parent) parent->OnChildrenChanged();
}

void Transform::Detach() {
    // Must come before _parent is cleared, because Siblings() picks the list by it.
    if (_parent || GetObject()._isRoot) std::erase(Siblings(), this);
    GetObject()._isRoot = false;
    if (Transform* parent = std::exchange(_parent, nullptr)) parent->OnChildrenChanged();
}

void Transform::MarkMoved() {
    // If this is stale already, so is everything below, and the walk can stop.
    if (std::exchange(_isStale, true)) return;
    for (Transform* child : _children) child->MarkMoved();
}

void Transform::RefreshWorld() const {
    if (!_isStale) return;
    _localToWorld = Compose(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    if (_parent) {
        // LocalToWorld() also refreshes the parent, so its _rotation can be read directly on the
        // next line.
        _localToWorld = _parent->LocalToWorld() * _localToWorld;
        _rotation = _parent->_rotation * _rotation;
    }
    _isStale = false;
    // Counts refreshes, not moves: several moves between two reads add one.
    ++_version;
}

}  // namespace host
