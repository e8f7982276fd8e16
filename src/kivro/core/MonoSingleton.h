#pragma once

#include "host/scene/Scene.h"
#include "kivro/core/MonoBase.h"

namespace Kivro {

// The base of a service that exists once and survives scene loads. A second one destroys its own object.
template <class T>
class MonoSingleton : public MonoBase {
public:
    // Finds or creates the service. Empty once the application is quitting, or after the service was destroyed.
    static host::Ref<T> Instance() {
        if (s_applicationIsQuitting || s_isDestroyed) return nullptr;
        if (!s_instance) s_instance = host::Scene::Find<T>();
        Instantiate();
        return s_instance;
    }

    static bool HasInstance() { return bool(s_instance); }
    static bool IsDestroyed() { return s_isDestroyed; }

    static void Instantiate() {
        if (!HasInstance()) s_instance = T::CreateInstance();
    }

    // A service that needs more than a bare object hides this with its own.
    static T& CreateInstance() { return host::SceneObject::Create(host::FullTypeName<T>()).template AddComponent<T>(); }

protected:
    virtual bool _dontDestroyOnLoad() const { return true; }

    // An override calls these first.
    void OnCreate() override {
        if (!s_instance) {
            s_isDestroyed = false;
            s_instance = static_cast<T*>(this);
            if (_dontDestroyOnLoad()) GetObject().KeepAcrossLoads();
        } else if (s_instance.Get() != this) {
            GetObject().Destroy();
        }
    }

    void OnDestroy() override {
        if (s_instance.Get() != this) return;
        s_instance = nullptr;
        s_isDestroyed = true;
    }

    void OnQuit() override {
        s_instance = nullptr;
        s_isDestroyed = true;
        s_applicationIsQuitting = true;
    }

private:
    static inline host::Ref<T> s_instance;
    static inline bool s_applicationIsQuitting = false;
    static inline bool s_isDestroyed = false;
};

}  // namespace Kivro
