#include "host/scene/Component.h"

#include "host/core/Log.h"
#include "host/scene/Transform.h"
#include "host/scene/World.h"

namespace host {

std::string Component::Label() const {
    return _object ? fmt::format("{} ({})", _object->Path(), Object::Label()) : Object::Label();
}

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    // Before its OnCreate, the switch is only noted: the tree may still be under construction.
    if (_isCreated) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActive() || _isDead) {
        Log::Warning("{}: a routine cannot start on an inactive object", Label());
        return {};
    }
    if (!_routines) _routines = std::make_unique<CancelSource>();
    return Routines::Start(std::move(routine), *this, *_routines);
}

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    RoutineHandle started = StartRoutine(std::move(routine));
    // Before its first wait the new routine may itself have been replaced through this handle.
    if (handle.IsRunning()) return started.Stop();
    handle = std::move(started);
}

void Component::StopAllRoutines() {
    if (_routines) _routines->Cancel();
}

void Component::DestroyComponent() {
    if (this == &GetTransform()) throw Error("an object cannot lose its transform");
    World::Get().Doom(*this);
}

bool Component::RunsBefore(const Component* a, const Component* b) {
    return std::pair(a->ExecutionOrder(), a->_serial) < std::pair(b->ExecutionOrder(), b->_serial);
}

void Component::RefreshAll(std::vector<Component*>& components) {
    // Plain pointers do here: whatever a handler destroys stays in memory until the frame ends.
    std::ranges::sort(components, RunsBefore);
    for (Component* component : components) component->Refresh();
}

void Component::Refresh() {
    if (!_isCreated && !_isDead && _object->IsActive()) {
        _isCreated = true;
        Guarded(*this, [this] { OnCreate(); });
    }
    const bool running = _isCreated && !_isDead && _isEnabled && _object->IsActive();
    if (std::exchange(_isRunning, running) == running) return;
    if (running) World::Get().Schedule(*this);
    Guarded(*this, [&] { running ? OnEnable() : OnDisable(); });
}

void Component::Die() {
    if (std::exchange(_isDead, true)) return;
    StopAllRoutines();
    Refresh();
    if (_isCreated) Guarded(*this, [this] { OnDestroy(); });
}

void Component::RemoveNow() {
    Die();
    Expire();
    _object->Remove(*this);
}

}  // namespace host
