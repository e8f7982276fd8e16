/*
 * Builds a tree of objects from a blueprint in two passes. The constructor makes the whole tree
 * with its components, and the reading pass then fills in component fields, so a link may point to
 * an object further down the tree. The reading position is shared state: relative links are
 * followed from the object it stands at. Read everything first, then finish with one way of
 * entering or with KeepDormant. Whatever _root still refers to when the instancer goes is
 * destroyed.
 */
#include "host/scene/Instancer.h"

#include "host/scene/Scene.h"

namespace host {
namespace {

// Counts the object itself and all below it: a root with two children, one of which has a child,
// gives 4. Make adds one entry for each, so this has to match its recursion.
size_t CountObjects(const Blueprint& blueprint) {
    size_t count = 1;
    for (const Blueprint& child : blueprint.children) count += CountObjects(child);
    return count;
}

}  // namespace

Instancer::Instancer(const Blueprint& blueprint, Purpose purpose) : _purpose(purpose) {
    _made.reserve(CountObjects(blueprint));  // Entries point at their parents, so they must not move.
    try {
        Make(blueprint, nullptr);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the half-made tree is taken
        // down here.
        if (_root) _root->DestroyNow();
        throw;
    }
}

Instancer::~Instancer() {
    if (_root) _root->DestroyNow();
}

void Instancer::ReadUpTo(float share) {
    // Rounds up: of 10 objects, a share of 0.125 reads 2 and a share of 1 reads all. A share no
    // larger than an earlier one reads nothing more.
    const auto count = static_cast<size_t>(std::ceil(Clamp01(share) * static_cast<float>(_made.size())));
    for (; _reading < count; ++_reading) ReadComponents(_made[_reading]);
}

SceneObject& Instancer::Enter(Ref<Transform> parent, std::optional<Pose> pose) {
    SceneObject& object = KeepDormant();
    object.GetTransform().Attach(parent.Get());
    if (pose) object.GetTransform().SetPose(pose->position, pose->rotation);
    // Comes last, so that handlers woken by it find the object under its parent and in its pose.
    object.RefreshActivity();
    return object;
}

void Instancer::EnterAsScene() {
    std::vector<Component*> components;
    // Walks a copy, because detaching a child changes the list.
    for (Transform* child : std::vector(_root->GetTransform().Children())) {
        child->Detach();
        child->Attach(nullptr);
        child->GetObject().SpreadActivity(components);
    }
    Component::RefreshAll(components);
}

SceneObject& Instancer::KeepDormant() {
    // Emptying _root hands the tree over, since the destructor then leaves it alone. It also means
    // that this can be called only once.
    return *std::exchange(_root, nullptr);
}

void Instancer::Make(const Blueprint& blueprint, const Made* parent) {
    auto transform = blueprint.hasRect ? Types::Create<Transform>("RectTransform", blueprint.transform)
                                       : std::make_unique<Transform>();
    SceneObject& object = SceneObject::CreateDormant(blueprint.name, std::move(transform));
    const Made& made = _made.emplace_back(Made{&blueprint, &object, parent});
    if (parent) {
        object.GetTransform().Attach(&parent->object->GetTransform());
    } else {
        _root = object;
    }

    object._tag = blueprint.tag;
    object._layer = blueprint.layer;
    object._isActiveSelf = blueprint.isActive;
    object._isStatic = blueprint.isStatic;
    ReadValue(blueprint.transform, object.GetTransform());

    for (const Value& fields : blueprint.components.Entries()) {
        const std::string_view key = fields.Key();
        // The type is the key up to its first space, so "Light" and "Light 2" both make a Light.
        // The list of disabled components is matched against the whole key.
        auto component = Types::Create<Component>(key.substr(0, key.find(' ')), fields);
        if (IsA<Transform>(*component)) fields.Fail("an object has its transform already");
        component->_isEnabled = std::ranges::count(blueprint.disabledComponents, key) == 0;
        object.Adopt(std::move(component));
    }
    for (const Blueprint& child : blueprint.children) Make(child, &made);
}

void Instancer::ReadComponents(const Made& made) {
    size_t index = 1;  // After the transform.
    for (const Value& fields : made.blueprint->components.Entries()) {
        // Pairs entries with components by position, relying on Make having adopted them in the
        // same order. Links can be resolved from here on, as all objects exist.
        ReadValue(fields, *made.object->Components()[index++], {.links = this});
    }
}

Object* Instancer::Resolve(const Value& path, TypeTest test, const std::type_info& type) const {
    SceneObject* target = FindTarget(path);
    // A null target passes through as an empty link. A field that wants the object itself is
    // served before its components are searched.
    if (!target || test(*target)) return target;
    Component* component = target->FindComponent(test);
    if (!component) path.Fail("'{}' has no {}", path.AsText(), TypeName(type));
    return component;
}

BoundAction Instancer::ResolveAction(const Value& path, const Value& name) const {
    SceneObject* target = FindTarget(path);
    if (!target) return {};
    BoundAction action = target->FindAction(name.AsText());
    if (!action) name.Fail("'{}' has no action '{}'", path.AsText(), name.AsText());
    return action;
}

SceneObject* Instancer::FindTarget(const Value& path) const {
    // In a prototype, an absolute link gives null instead of an error.
    if (_purpose == Purpose::Prototype && path.AsText().starts_with('/')) return nullptr;
    const Ref<Transform> target = Follow(path);
    if (!target) path.Fail("'{}' leads nowhere from '{}'", path.AsText(), _made[_reading].object->Name());
    return &target->GetObject();
}

Ref<Transform> Instancer::Follow(const Value& link) const {
    const std::string_view path = link.AsText();
    if (path.starts_with('/')) {
        // The new scene is still dormant and no search finds it, so "/A/B" is looked up as "A/B"
        // below its own top object.
        if (_purpose == Purpose::Scene) return _root->GetTransform().Find(path.substr(1));
        const Ref<SceneObject> object = Scene::FindByPath(path);
        return object ? &object->GetTransform() : nullptr;
    }

    // A plain path starts at the object being read. One with '~' climbs to the nearest ancestor,
    // or the object itself, whose rootOf lists the file that the link was written in, or else to
    // the top.
    const Made* start = &_made[_reading];
    if (!path.starts_with('~')) return start->object->GetTransform().Find(path);
    while (start->parent && std::ranges::count(start->blueprint->rootOf, link.Where().file) == 0) start = start->parent;
    // Drops the "~/", so "~/Door" becomes "Door". The minimum keeps a lone "~" from cutting past
    // its end, which would throw.
    return start->object->GetTransform().Find(path.substr(std::min<size_t>(path.size(), 2)));
}

}  // namespace host
