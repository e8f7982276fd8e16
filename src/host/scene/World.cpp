/*
 * Drives components through their frames and buries what is destroyed. Schedule puts a component
 * in line for its first frame and, once that has run, on the list of each step it does not skip.
 * Run calls one such list in RunsBefore order. Destruction is only noted by Doom and carried out
 * by FinishDestruction, while buried memory waits in the graveyard. Handlers can change these
 * lists at any time, so the loops work on lists that have been taken out or that Schedule does not
 * touch.
 */
#include "host/scene/World.h"

#include "host/core/Immortal.h"
#include "host/scene/Transform.h"

namespace host {

World& World::Get() {
    static Immortal<World> world;
    return *world;
}

void World::RunFirstFrames() {
    // What a first frame creates gets its own in the same step.
    while (!_awaitingFirstFrame.empty()) {
        // Taking the list out lets handlers add to _awaitingFirstFrame without disturbing this
        // loop.
        auto batch = std::exchange(_awaitingFirstFrame, {});
        SortLiving(batch);
        for (const Ref<Component>& entry : batch) {
            // A component can be in line twice, or have stopped since it was scheduled.
            if (!entry || !entry->_isRunning || entry->_hadFirstFrame) continue;
            Component& component = *entry;
            // Set before the handler, so that a Schedule call from inside it goes to the step
            // lists and not back in line here.
            component._hadFirstFrame = true;
            Guarded(component, [&] { component.OnFirstFrame(); });
            if (component._isRunning) Schedule(component);
        }
    }
}

void World::FinishDestruction() {
    // Handlers and destructors may doom more, so go on until nothing is left.
    do {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) component->RemoveNow();
        }
        for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
            if (object) object->DestroyNow();
        }
        Routines::Sweep();
        // Destructors that run here may bury more; that lands in the emptied member and is seen by
        // the loop's condition.
        std::exchange(_graveyard, {}).clear();
    } while (!_doomedComponents.empty() || !_doomedObjects.empty() || !_graveyard.empty());
}

// Ends only because DestroyNow takes the object out of _roots. Starting at the back spares moving
// the other roots.
void World::DestroyEverything() {
    while (!_roots.empty()) _roots.back()->GetObject().DestroyNow();
    FinishDestruction();
}

std::vector<Ref<Component>> World::RunningComponents() const {
    std::vector<Component*> all;
    for (const Transform* root : _roots) root->GetObject().CollectComponents(IsA<Component>, Include::Active, all);
    std::erase_if(all, [](const Component* component) { return !component->IsRunning(); });
    std::ranges::sort(all, Component::RunsBefore);
    return {all.begin(), all.end()};
}

SceneObject& World::Own(std::unique_ptr<SceneObject> object) {
    const int id = object->InstanceId();
    return *(_objects[id] = std::move(object));
}

void World::Schedule(Component& component) {
    if (!component._hadFirstFrame) {
        _awaitingFirstFrame.emplace_back(component);
        return;
    }
    for (int step = 0; step < Component::kCadenceCount; ++step) {
        // The mark goes up on listing, so a second call before the next Run adds nothing.
        if (component._skipsStep[step] || std::exchange(component._isListedFor[step], true)) continue;
        _steps[step].joining.emplace_back(component);
    }
}

void World::Bury(SceneObject& object) {
    // An object that is no longer owned gives an empty node, so burying it again does nothing.
    if (auto entry = _objects.extract(object.InstanceId())) Bury(std::move(entry.mapped()));
}

void World::SortLiving(std::vector<Ref<Component>>& components) {
    std::erase(components, nullptr);
    std::ranges::sort(components, Component::RunsBefore, &Ref<Component>::Get);
}

void World::Run(Component::Cadence step, void (Component::*handler)()) {
    const auto index = static_cast<int>(step);
    StepList& list = _steps[index];
    if (!list.joining.empty()) {
        // Newcomers join only here, so a component scheduled by a handler below waits for the next
        // run of this step.
        list.members.insert(list.members.end(), list.joining.begin(), list.joining.end());
        list.joining.clear();
        SortLiving(list.members);
    }

    for (const Ref<Component>& member : list.members) {
        Component* component = member.Get();
        if (component && component->_isRunning) Guarded(*component, [&] { (component->*handler)(); });
    }

    std::erase_if(list.members, [index](const Ref<Component>& member) {
        if (!member) return true;
        // Clearing the mark of a component that leaves the list allows Schedule to add it again
        // later.
        member->_isListedFor[index] = member->_isRunning && !member->_skipsStep[index];
        return !member->_isListedFor[index];
    });
}

}  // namespace host
