#pragma once

#include "host/scene/Component.h"

namespace Kivro {

// The base of the framework's components that take no part in the frame hub.
class MonoCached : public host::Component {
public:
    // The host already keeps both at hand, so there is nothing left to cache.
    host::SceneObject& gameObjectCached() const { return GetObject(); }
    host::Transform& transformCached() const { return GetTransform(); }
};

}  // namespace Kivro
