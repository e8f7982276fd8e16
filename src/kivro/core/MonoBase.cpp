/*
 * Ties a component's three tick methods to the frame hub's events for as long as it is enabled.
 */
#include "kivro/core/MonoBase.h"

#include "kivro/core/MonoCallback.h"

namespace Kivro {

void MonoBase::OnEnable() {
    const host::Ref<MonoCallback> hub = MonoCallback::Instance();
    if (!hub) return;
    hub->EventUpdate.Add(this, &MonoBase::Tick);
    hub->EventLateUpdate.Add(this, &MonoBase::LateTick);
    hub->EventFixedUpdate.Add(this, &MonoBase::FixedTick);
}

void MonoBase::OnDisable() {
    const host::Ref<MonoCallback> hub = MonoCallback::Instance();
    // Instance() is empty once the application quits or the hub was destroyed, and then nothing is
    // left to unhook from.
    if (!hub) return;
    hub->EventUpdate.Remove(this, &MonoBase::Tick);
    hub->EventLateUpdate.Remove(this, &MonoBase::LateTick);
    hub->EventFixedUpdate.Remove(this, &MonoBase::FixedTick);
}

}  // namespace Kivro
