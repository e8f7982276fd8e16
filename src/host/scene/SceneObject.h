#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/core/Ref.h"
#include "host/scene/Layer.h"

namespace host {

class Component;
class Transform;

// Whether a search looks at inactive objects too.
enum class Include { Active, Inactive };

// A named thing in the scene: a transform, which places it in the tree, and the components that give it behaviour.
// The scene owns it. Include Scene.h to use it.
class SceneObject final : public Object {
public:
    // Makes an empty, active object. The UI asks for a RectTransform.
    template <class TransformType = Transform>
    static SceneObject& Create(std::string name, Ref<Transform> parent = {}) {
        SceneObject& object = CreateDormant(std::move(name), std::make_unique<TransformType>());
        object.Enter(parent);
        return object;
    }

    ~SceneObject() override;

    void Describe(Fields& field) override;  // The actions SetActive and Destroy.
    std::string Label() const override { return Path(); }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // "/Root/Child/Name".
    std::string Path() const;
    // Never used for another object of this run.
    int InstanceId() const { return _instanceId; }

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);
    // A promise that the object will not move.
    bool IsStatic() const { return _isStatic; }
    void SetStatic(bool isStatic) { _isStatic = isStatic; }

    // An object is active when it and all its ancestors are switched on.
    bool IsActive() const { return _isActive; }
    bool IsActiveSelf() const { return _isActiveSelf; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }

    // `setUp` fills in the component's fields before its OnCreate, which runs at once on an active object.
    template <class T, class SetUp>
    T& AddComponent(SetUp setUp) {
        auto component = std::make_unique<T>();
        T& added = *component;
        Adopt(std::move(component));
        setUp(added);
        Awaken(added);
        return added;
    }

    template <class T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(FindComponent(IsA<T>));
    }

    template <class T>
    T& GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    // On this object or, depth first, below it.
    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::Active) const {
        return static_cast<T*>(FindComponentInChildren(IsA<T>, include));
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::Active) const {
        std::vector<Component*> found;
        CollectComponents(IsA<T>, include, found);
        return RefsTo<T>(found);
    }

    // On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return static_cast<T*>(FindComponentInParent(IsA<T>));
    }

    // The transform comes first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Calls `handler(component)` on each running component, catching errors. The handler may change the object.
    template <class Handler>
    void Notify(Handler handler) {
        NotifyRunning([](void* state, Component& component) { (*static_cast<Handler*>(state))(component); }, &handler);
    }

    // The first action of this name that the object or one of its components lists.
    BoundAction FindAction(std::string_view name);

    // The object and all below it go at the end of this frame, or of the frame in which the game time has passed.
    void Destroy();
    void DestroyAfter(float seconds);
    // For the rare caller that cannot wait. References empty at once; the memory stays until the frame ends.
    void DestroyNow();
    bool IsBeingDestroyed() const { return _isDoomed; }

    // A top-level object marked so survives scene loads, with all below it.
    void KeepAcrossLoads() { _isPersistent = true; }
    bool IsPersistent() const { return _isPersistent; }

private:
    friend class Component;
    friend class Instancer;
    friend class Scene;
    friend class Transform;
    friend class World;

    SceneObject() = default;

    template <class T>
    static std::vector<Ref<T>> RefsTo(const std::vector<Component*>& components) {
        std::vector<Ref<T>> refs;
        refs.reserve(components.size());
        for (Component* component : components) refs.push_back(static_cast<T*>(component));
        return refs;
    }

    // A dormant object exists but is not in the scene: it is inactive and no search finds it.
    static SceneObject& CreateDormant(std::string name, std::unique_ptr<Transform> transform);
    void Enter(Ref<Transform> parent);

    void Adopt(std::unique_ptr<Component> component);
    static void Awaken(Component& component);
    void Remove(Component& component);

    Component* FindComponent(TypeTest test) const;
    Component* FindComponentInChildren(TypeTest test, Include include) const;
    Component* FindComponentInParent(TypeTest test) const;
    void CollectComponents(TypeTest test, Include include, std::vector<Component*>& found) const;
    void NotifyRunning(void (*call)(void*, Component&), void* state);

    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkDying(std::vector<SceneObject*>& dying);

    std::string _name;
    std::string _tag;
    Layer _layer;
    int _instanceId = 0;

    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isStatic = false;
    bool _isPersistent = false;
    bool _isRoot = false;
    bool _isDoomed = false;
    bool _isDying = false;

    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace host
