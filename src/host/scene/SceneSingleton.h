#pragma once

#include "host/scene/Component.h"

namespace host {

// The base of a manager that a scene holds one of. It does not create itself and does not outlive its scene.
template <class T>
class SceneSingleton : public Component {
public:
    // Empty if the scene has none, or it has not been created yet.
    static Ref<T> instance() { return s_instance; }

protected:
    // An override calls this first.
    void OnCreate() override { s_instance = static_cast<T*>(this); }

private:
    static inline Ref<T> s_instance;
};

}  // namespace host
