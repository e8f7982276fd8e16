#pragma once

#include "host/scene/Scene.h"

namespace OrvaneCommon {

// A component that knows its latest instance, and makes one when there is none.
template <class T>
class BaseInstance : public host::Component {
public:
    static T& INSTANCE() {
        if (!instance) instance = &host::SceneObject::Create(host::TypeName<T>()).template AddComponent<T>();
        return *instance;
    }

protected:
    void OnCreate() override { instance = static_cast<T*>(this); }

    static inline host::Ref<T> instance;
};

}  // namespace OrvaneCommon
