#pragma once

#include "host/core/Routines.h"
#include "host/scene/SceneObject.h"

namespace host {

class Collider;
struct Collision;

// One behaviour of a scene object. It is running while it is enabled and its object is active. Include Scene.h to use
// it.
//
// The host calls the handlers in execution order, then creation order. It logs an error that one raises, and goes on.
class Component : public Object {
public:
    // The execution order of the host's own components: they are ready before any of the game's is created.
    static constexpr int kHostOrder = -1000;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    std::string Label() const override;

    SceneObject& GetObject() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }
    const std::string& Name() const { return _object->Name(); }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return _isRunning; }

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::Active) const {
        return _object->GetComponentInChildren<T>(include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::Active) const {
        return _object->GetComponentsInChildren<T>(include);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return _object->GetComponentInParent<T>();
    }

    // Runs the routine at once up to its first wait. It ends when the object is deactivated or destroyed, not when only
    // this component is disabled. On an inactive object it does not start. See also StartTask.
    RoutineHandle StartRoutine(Routine routine);
    // Stops the routine that the handle controls, and makes it control the new one.
    void RestartRoutine(RoutineHandle& handle, Routine routine);
    void StopAllRoutines();

    // Takes this component, not its object, away at the end of the frame.
    void DestroyComponent();

    // Physics calls these on the components of a collider's object and of its body's object.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    // Lower runs earlier. It must not change.
    virtual int ExecutionOrder() const { return 0; }

    // Once, when the object is first active, even if this component is disabled. Fields and links are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first of the per-frame handlers.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    // Only after an OnCreate.
    virtual void OnDestroy() {}

    // These reach running components.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    virtual void OnLayerChanged() {}

private:
    friend class Application;
    friend class Instancer;
    friend class SceneObject;
    friend class World;

    enum class Cadence { Physics, Frame, LateFrame };
    static constexpr int kCadenceCount = 3;

    // Override these like the others. They are private so that nobody calls the base versions, which take a component
    // that does not need the step off that step's list.
    virtual void OnPhysicsStep() { _skipsStep[static_cast<int>(Cadence::Physics)] = true; }
    virtual void OnFrame() { _skipsStep[static_cast<int>(Cadence::Frame)] = true; }
    virtual void OnLateFrame() { _skipsStep[static_cast<int>(Cadence::LateFrame)] = true; }

    static bool RunsBefore(const Component* a, const Component* b);
    static void RefreshAll(std::vector<Component*>& components);
    // Calls whichever of OnCreate, OnEnable and OnDisable is due.
    void Refresh();
    void Die();
    void RemoveNow();

    SceneObject* _object = nullptr;
    uint64_t _serial = 0;
    std::unique_ptr<CancelSource> _routines;  // Made for the first routine.

    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _hadFirstFrame = false;
    bool _isDead = false;
    bool _skipsStep[kCadenceCount] = {};
    bool _isListedFor[kCadenceCount] = {};
};

}  // namespace host
