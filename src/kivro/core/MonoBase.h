#pragma once

#include "host/scene/Component.h"

namespace Kivro {

// A component that hears the frame hub while it is enabled.
class MonoBase : public host::Component {
public:
    host::SceneObject& GameObjectCached() const { return GetObject(); }
    host::Transform& TransformCached() const { return GetTransform(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void FixedTick() {}
};

}  // namespace Kivro
