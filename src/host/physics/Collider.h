#pragma once

#include "host/physics/Shape.h"
#include "host/scene/Transform.h"

struct btDbvtNode;

namespace host {

class CharacterMotor;
class RigidBody;

// What a collision handler is told about the other side.
struct Collision {
    Collider& collider;
    // The object of that collider's body or, if it has none, its own.
    SceneObject& object;
};

// The solid or, as a trigger, the sensing volume of an object. It follows the object's placement, scale and layer, and
// belongs to the nearest RigidBody on or above the object.
class Collider : public Component {
public:
    void Describe(Fields& field) override;  // isTrigger

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    Layer GetLayer() const { return GetObject().GetLayer(); }
    Ref<RigidBody> Body() const { return _body; }

    const Shape& GetShape();
    Bounds GetBounds() { return GetShape().GetBounds(); }
    // The point itself if it is inside or on the surface. A mesh has no inside.
    Vec3 ClosestPoint(Vec3 point) { return GetShape().ClosestPoint(point); }

    // Whether the two may touch: the layer matrix allows it, and they are not parts of one body.
    bool Meets(const Collider& other) const;
    // Whether they also stop each other. A body is not stopped by what it carries.
    bool Blocks(const Collider& other) const;
    // Counts up as colliders are created, which gives contacts and query results their order.
    int Number() const { return _number; }

protected:
    int ExecutionOrder() const override { return kHostOrder; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override { Invalidate(); }

    // The shape for an object of this scale that stands unturned at the origin.
    virtual Shape LocalShape(Vec3 scale) const = 0;
    // To be called when that shape changes.
    void Invalidate();

private:
    friend class CharacterMotor;
    friend class ColliderIndex;
    friend class Contacts;
    friend class RigidBody;

    bool IsOutOfDate() const { return _isInvalid || _placedVersion != GetTransform().Version(); }
    void JoinBody(Ref<RigidBody> body);

    bool _isTrigger = false;

    int _number = 0;
    Shape _shape;
    uint32_t _placedVersion = 0;
    bool _isInvalid = true;
    Ref<RigidBody> _body;
    Ref<CharacterMotor> _motor;

    btDbvtNode* _leaf = nullptr;
    int _restlessSteps = 0;
    bool _hasChanged = false;  // Since contacts were last looked for.
};

}  // namespace host
