#pragma once

#include <mutex>
#include <string>

#include "host/scene/Template.h"
#include "orvane/common/EventBehaviour.h"
#include "orvane/common/PrefabAttribute.h"

namespace OrvaneCommon {

// The one instance of T: an object of the scene named like T, else a copy of T's template on the popup canvas, else a
// new empty object. It survives scene loads.
template <class T>
class SingletonPrefab : public EventBehaviour {
public:
    static T& INSTANCE() {
        const std::lock_guard lock(_lock);
        if (!_instance) _instance = &Make();
        return *_instance;
    }

    static bool IsAwake() { return bool(_instance); }

    // The instance, placed under `parent` when one is given.
    static T& Load(host::Ref<host::Transform> parent = {}) {
        T& instance = INSTANCE();
        instance.SetParent(parent);
        return instance;
    }

    void SetParent(host::Ref<host::Transform> parent) {
        if (parent) GetTransform().SetParent(parent, host::Keep::Local);
    }

    virtual void Reset() {}

protected:
    static inline host::Ref<T> _instance;
    // Recursive, as the instance's own creation may ask for it.
    static inline std::recursive_mutex _lock;

private:
    static constexpr std::string_view kPopupCanvas = "PopupCanvas";
    static constexpr std::string_view kCanvas = "Canvas";

    static T& Make() {
        const std::string name = host::TypeName<T>();
        host::Ref<host::SceneObject> object = host::Scene::FindByName(name);
        if (!object) object = FromTemplate();
        if (!object) object = &host::SceneObject::Create(name);
        object->KeepAcrossLoads();
        object->SetName(name);
        return object->template GetOrAddComponent<T>();
    }

    static host::Ref<host::SceneObject> FromTemplate() {
        if constexpr (HasPrefabAttribute<T>) {
            const std::string path =
                T::kPrefab.name.empty() ? "templates/" + host::TypeName<T>() + ".yaml" : std::string(T::kPrefab.name);
            try {
                host::Ref<host::SceneObject> canvas = host::Scene::FindByName(kPopupCanvas);
                if (!canvas) canvas = host::Scene::FindByName(kCanvas);
                const auto prefab = host::Assets::Load<host::Template>(path);
                host::SceneObject& copy = prefab->Instantiate(canvas ? &canvas->GetTransform() : nullptr);
                if (canvas) {
                    copy.GetTransform().SetLocalScale(host::Vec3(1));
                    copy.GetTransform().SetLocalPosition(host::Vec3(0));
                    copy.GetTransform().SetSiblingIndex(T::kPrefab.siblingIndex);
                }
                return &copy;
            } catch (const host::Error& error) {
                host::Log::Error("{} cannot be made from {}: {}", host::TypeName<T>(), path, error.what());
            }
        }
        return nullptr;
    }
};

}  // namespace OrvaneCommon
