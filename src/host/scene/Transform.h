#pragma once

#include <string_view>
#include <vector>

#include "host/core/Math.h"
#include "host/scene/Component.h"

namespace host {

// Which placement an object keeps when it gets a new parent.
enum class Keep { World, Local };

// An object's place in the tree and in space. Position, rotation and scale without "Local" are in world space.
class Transform : public Component {
public:
    void Describe(Fields& field) override;  // position, rotation, scale: all local

    Ref<Transform> Parent() const { return _parent; }
    // The object becomes the last child; an empty parent makes it top-level.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::World);
    Transform& Root();
    // True for this transform itself too.
    bool IsWithin(const Transform& ancestor) const;

    // Walk a copy of this list if children may come or go meanwhile. Destroy() alone is safe: it waits.
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    // Raises an Error if there is none.
    Transform& Child(int index) const;
    // Follows a path such as "Arm/Hand", "../Sibling" or "**/Hand" (at any depth), through inactive objects too.
    Ref<Transform> Find(std::string_view path);
    // The first object of this name below this one, depth first.
    Ref<Transform> FindDescendant(std::string_view name) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return host::EulerAngles(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return host::EulerAngles(Rotation()); }
    // The product of the local scales, which is exact unless an ancestor skews this object.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(Euler(angles)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void LookAt(Vec3 target, Vec3 up = kUp);
    // Turns about the object's own axes.
    void Rotate(Vec3 angles) { SetLocalRotation(_localRotation * Euler(angles)); }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 point) const { return host::TransformPoint(LocalToWorld(), point); }
    Vec3 TransformVector(Vec3 vector) const { return LocalToWorld() * Vec4(vector, 0); }
    Vec3 TransformDirection(Vec3 direction) const { return Rotation() * direction; }
    // An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 point) const;
    Vec3 InverseTransformDirection(Vec3 direction) const { return glm::conjugate(Rotation()) * direction; }

    // Differs from an earlier answer if the world placement may have changed since.
    uint32_t Version() const;

protected:
    int ExecutionOrder() const override { return kHostOrder - 1; }

    // For a kind of transform that derives its position from something else.
    void StoreLocalPosition(Vec3 position);
    virtual void OnLocalPositionSet() {}
    // Runs before the new placement is worked out and before the object's activity follows its new parent.
    virtual void OnParentChanged() {}
    // A child came, went or changed its place among its siblings.
    virtual void OnChildrenChanged() {}

private:
    friend class Instancer;
    friend class SceneObject;

    std::vector<Transform*>& Siblings() const;
    // Joins the tree without waking anything.
    void Attach(Transform* parent);
    void Detach();
    void MarkMoved();
    void RefreshWorld() const;

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};

    mutable Mat4 _localToWorld;
    mutable Quat _rotation;
    mutable uint32_t _version = 0;
    mutable bool _isStale = true;  // If so, everything below is stale as well.
};

}  // namespace host
