/*
 * Manages an object's components, its activity and its end. An object is created dormant, owned by
 * the world, and becomes active only once it has a place in the tree. A change of activity first
 * settles the flags of the whole subtree and collects the affected components, and only then lets
 * their handlers run. Destroy merely queues the object with the world, while DestroyNow takes the
 * subtree down at once. Handlers may change components and tree at any of these points, so lists
 * are gathered anew or walked by serial number.
 */
#include "host/scene/SceneObject.h"

#include "host/scene/Transform.h"
#include "host/scene/World.h"

namespace host {
namespace {

Routine DestroyLater(SceneObject* object, float seconds) {
    co_await Seconds(seconds);
    object->Destroy();
}

}  // namespace

SceneObject::~SceneObject() = default;

void SceneObject::Describe(Fields& field) {
    field.Action("SetActive", this, &SceneObject::SetActive);
    field.Action("Destroy", this, &SceneObject::Destroy);
}

std::string SceneObject::Path() const {
    const Ref<Transform> parent = _transform->Parent();
    return (parent ? parent->GetObject().Path() : "") + "/" + _name;
}

void SceneObject::SetLayer(Layer layer) {
    // Setting the same layer again notifies nobody. Handlers already see the new layer.
    if (std::exchange(_layer, layer) == layer) return;
    Notify([](Component& component) { component.OnLayerChanged(); });
}

void SceneObject::SetActive(bool active) {
    // Under an inactive parent only this flag changes: the object stays inactive and no handler
    // runs.
    _isActiveSelf = active;
    RefreshActivity();
}

// Components are asked first, so an action of theirs hides one of the same name on the object
// itself.
BoundAction SceneObject::FindAction(std::string_view name) {
    for (const auto& component : _components) {
        if (BoundAction action = host::FindAction(*component, name)) return action;
    }
    return host::FindAction(*this, name);
}

void SceneObject::Destroy() {
    // The flag lets an object be queued only once, and makes this do nothing for one that
    // DestroyNow is already taking down.
    if (!std::exchange(_isDoomed, true)) World::Get().Doom(*this);
}

void SceneObject::DestroyAfter(float seconds) {
    if (seconds <= 0) return Destroy();
    StartTask(*this, DestroyLater(this, seconds));
}

void SceneObject::DestroyNow() {
    // Ends the recursion when a handler destroys this object again, or a descendant that has been
    // marked by then.
    if (_isDying) return;
    _isDoomed = _isDying = true;
    // With _isDying set, the subtree turns inactive, so its components are refreshed as inactive
    // before any of them dies.
    RefreshActivity();

    // All hear OnDestroy while all can still be reached.
    std::vector<SceneObject*> dying;
    MarkDying(dying);
    std::vector<Component*> components;
    // Components on objects that are switched off have to die too.
    CollectComponents(IsA<Component>, Include::Inactive, components);
    std::ranges::sort(components, Component::RunsBefore);
    for (Component* component : components) component->Die();

    // A handler may have hung something new in the tree.
    dying.clear();
    MarkDying(dying);
    _transform->Detach();
    for (SceneObject* object : dying) {
        // References are emptied before the world takes the object for burial, so nobody reaches
        // it through one afterwards.
        for (const auto& component : object->_components) component->Expire();
        object->Expire();
        World::Get().Bury(*object);
    }
}

SceneObject& SceneObject::CreateDormant(std::string name, std::unique_ptr<Transform> transform) {
    static int lastInstanceId = 0;
    std::unique_ptr<SceneObject> object(new SceneObject());
    object->_name = std::move(name);
    object->_instanceId = ++lastInstanceId;
    object->_transform = transform.get();
    // Adopted before any other component, which keeps the transform at index 0. The plain pointer
    // was taken above because the move empties this one.
    object->Adopt(std::move(transform));
    return World::Get().Own(std::move(object));
}

void SceneObject::Enter(Ref<Transform> parent) {
    _transform->SetParent(parent, Keep::Local);
}

void SceneObject::Adopt(std::unique_ptr<Component> component) {
    static uint64_t lastSerial = 0;
    component->_object = this;
    // Serials grow across all objects and new components go to the end, so each object's list
    // stays sorted by serial. NotifyRunning depends on that.
    component->_serial = ++lastSerial;
    _components.push_back(std::move(component));
}

void SceneObject::Awaken(Component& component) {
    component.Refresh();
}

void SceneObject::Remove(Component& component) {
    const auto found = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    // The world takes over the component before its emptied slot is erased. The component must
    // belong to this object, as the search result is used unchecked.
    World::Get().Bury(std::move(*found));
    _components.erase(found);
}

Component* SceneObject::FindComponent(TypeTest test) const {
    for (const auto& component : _components) {
        if (test(*component)) return component.get();
    }
    return nullptr;
}

Component* SceneObject::FindComponentInChildren(TypeTest test, Include include) const {
    if (Component* component = FindComponent(test)) return component;
    for (const Transform* child : _transform->Children()) {
        // Tests the child's own switch, not its actual activity, so a search that starts at an
        // inactive object still finds what is switched on below it.
        if (include == Include::Active && !child->GetObject()._isActiveSelf) continue;
        if (Component* component = child->GetObject().FindComponentInChildren(test, include)) return component;
    }
    return nullptr;
}

Component* SceneObject::FindComponentInParent(TypeTest test) const {
    if (Component* component = FindComponent(test)) return component;
    const Ref<Transform> parent = _transform->Parent();
    return parent ? parent->GetObject().FindComponentInParent(test) : nullptr;
}

void SceneObject::CollectComponents(TypeTest test, Include include, std::vector<Component*>& found) const {
    for (const auto& component : _components) {
        if (test(*component)) found.push_back(component.get());
    }
    for (const Transform* child : _transform->Children()) {
        if (include == Include::Active && !child->GetObject()._isActiveSelf) continue;
        child->GetObject().CollectComponents(test, include, found);
    }
}

void SceneObject::NotifyRunning(void (*call)(void*, Component&), void* state) {
    // Components are kept in the order of their serials, which stays a true guide while handlers add and remove some.
    const uint64_t newest = _components.back()->_serial;
    for (uint64_t done = 0;;) {
        const auto next =
            std::ranges::find_if(_components, [done](const auto& other) { return other->_serial > done; });
        if (next == _components.end() || (*next)->_serial > newest) return;
        Component& component = **next;
        done = component._serial;
        // Asked only when its turn comes, so a component that an earlier handler stopped is passed
        // over.
        if (component.IsRunning()) Guarded(component, [&] { call(state, component); });
    }
}

void SceneObject::RefreshActivity() {
    // Every flag in the tree is settled before the first handler runs.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    Component::RefreshAll(affected);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const Transform* parent = _transform->_parent;
    // Without a parent, only a root counts as being in the scene. This is what keeps a dormant
    // object inactive although its own switch is on.
    const bool active = _isActiveSelf && !_isDying && (parent ? parent->GetObject()._isActive : _isRoot);
    // If the flag has not changed, nothing below can change because of it, so the walk stops here.
    if (std::exchange(_isActive, active) == active) return;
    for (const auto& component : _components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const Transform* child : _transform->Children()) child->GetObject().SpreadActivity(affected);
}

// Can run twice over the same tree: the second time it also catches objects that handlers have
// added.
void SceneObject::MarkDying(std::vector<SceneObject*>& dying) {
    _isDoomed = _isDying = true;
    dying.push_back(this);
    for (const Transform* child : _transform->Children()) child->GetObject().MarkDying(dying);
}

}  // namespace host
