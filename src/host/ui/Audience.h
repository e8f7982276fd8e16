#pragma once

#include <vector>

#include "host/core/Error.h"
#include "host/scene/Transform.h"
#include "host/ui/Pointer.h"

namespace host {

// The handlers of one kind, on one object, that an event is meant for.
template <class Handler>
class Audience {
public:
    // The first object from `start` upwards that has a running handler.
    static SceneObject* Find(Ref<Transform> start) {
        for (Ref<Transform> at = start; at; at = at->Parent()) {
            if (std::ranges::any_of(at->GetObject().Components(), Listens)) return &at->GetObject();
        }
        return nullptr;
    }

    static bool Listens(const std::unique_ptr<Component>& component) {
        return component->IsRunning() && dynamic_cast<Handler*>(component.get());
    }

    Audience() = default;
    explicit Audience(Ref<Transform> start) : _object(Find(start)) {
        if (!_object) return;
        for (const auto& component : _object->Components()) {
            if (Listens(component)) _members.emplace_back(*component);
        }
    }

    // Null if there is nobody.
    SceneObject* GetObject() const { return _object.Get(); }
    // Whether there were handlers, and all have since been hidden, disabled or destroyed.
    bool HasLeft() const {
        return !_members.empty() && std::ranges::none_of(_members, [](const Ref<Component>& member) {
            return member && member->IsRunning();
        });
    }

    // Reaches the members that still exist, running or not, and catches their errors.
    template <class Call>
    void Tell(Call call) const {
        for (const Ref<Component>& member : _members) {
            if (member) Guarded(*member, [&] { call(dynamic_cast<Handler&>(*member)); });
        }
    }

    void Tell(void (Handler::*method)(const PointerEvent&), const PointerEvent& event) const {
        Tell([&](Handler& handler) { (handler.*method)(event); });
    }

private:
    Ref<SceneObject> _object;
    std::vector<Ref<Component>> _members;
};

}  // namespace host
