#pragma once

#include <mutex>
#include <string>

#include "host/scene/Scene.h"

namespace OrvaneCommon {

// The one T of the scene, made on first use if there is none; there is none once an instance has been destroyed, as
// that happens when the game quits.
template <class T>
class Singleton : public host::Component {
public:
    static host::Ref<T> Instance() {
        if (applicationIsQuitting) return nullptr;
        const std::lock_guard guard(lock);
        if (!instance) instance = host::Scene::Find<T>();
        if (!instance) {
            host::SceneObject& object = host::SceneObject::Create("(Singleton) " + host::FullTypeName<T>());
            object.KeepAcrossLoads();
            T& made = object.AddComponent<T>();
            instance = &made;
            made.Init();
        }
        return instance;
    }

    virtual void Init() {}

protected:
    void OnDestroy() override { applicationIsQuitting = true; }

    static inline host::Ref<T> instance;
    // Recursive, as the instance's own creation may ask for it.
    static inline std::recursive_mutex lock;
    static inline bool applicationIsQuitting = false;
};

}  // namespace OrvaneCommon
