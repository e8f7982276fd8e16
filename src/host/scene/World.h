#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "host/scene/Component.h"

namespace host {

// The host's own side of the scene: it owns every object, runs the components' steps and carries out destruction.
class World {
public:
    static World& Get();

    // For the frame loop.
    void RunFirstFrames();
    void RunPhysicsStep() { Run(Component::Cadence::Physics, &Component::OnPhysicsStep); }
    void RunFrame() { Run(Component::Cadence::Frame, &Component::OnFrame); }
    void RunLateFrame() { Run(Component::Cadence::LateFrame, &Component::OnLateFrame); }
    void FinishDestruction();
    void DestroyEverything();

    // The top-level objects, in order.
    std::vector<Transform*>& Roots() { return _roots; }
    size_t ObjectCount() const { return _objects.size(); }
    // The running components in the order in which they hear a notice.
    std::vector<Ref<Component>> RunningComponents() const;

    // For objects and components.
    SceneObject& Own(std::unique_ptr<SceneObject> object);
    void Schedule(Component& component);
    void Doom(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void Doom(Component& component) { _doomedComponents.emplace_back(component); }
    // Keeps the memory of something destroyed until the frame ends, since its code may still be on the stack.
    void Bury(SceneObject& object);
    void Bury(std::unique_ptr<Object> remains) { _graveyard.push_back(std::move(remains)); }

private:
    struct StepList {
        std::vector<Ref<Component>> members;
        std::vector<Ref<Component>> joining;
    };

    static void SortLiving(std::vector<Ref<Component>>& components);
    void Run(Component::Cadence step, void (Component::*handler)());

    std::unordered_map<int, std::unique_ptr<SceneObject>> _objects;
    std::vector<Transform*> _roots;

    std::vector<Ref<Component>> _awaitingFirstFrame;
    std::array<StepList, Component::kCadenceCount> _steps;

    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::unique_ptr<Object>> _graveyard;
};

}  // namespace host
